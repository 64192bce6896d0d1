/*
 * Runs a modal dialog over a row owned by the caller. Run must set the three pointers before
 * DoModal, because OnInitDialog hands over to the derived AttachControls, which works on them.
 */
#include "partner/CopyRowDialog.h"

#include "core/EDIObject.h"
#include "objmgr/EDIObManager.h"

CCopyRowDialog::CCopyRowDialog(UINT templateId) : CDialog(templateId, nullptr) {}

int CCopyRowDialog::Run(CEDIObject& object, CEDIObRow& row) {
    m_pDocument = dynamic_cast<CEDIObManager*>(object.GetManager());
    m_pObject = &object;
    m_pRow = &row;
    const INT_PTR result = DoModal();
    // Any other result, such as -1 for a dialog that could not be created, becomes IDABORT.
    return result == IDOK || result == IDCANCEL ? int(result) : IDABORT;
}

BOOL CCopyRowDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    BOOL attached = FALSE;
    try {
        attached = m_pObject != nullptr && m_pRow != nullptr && AttachControls();
    } catch (...) {
        attached = FALSE;
    }
    if (!attached)
        EndDialog(IDABORT);
    return TRUE;
}
