/*
 * Gives the wizard's pages their shared calls: reaching the wizard, setting title and buttons on
 * activation, and answering Next with a dialog id to go there or -1 to stay. Wizard() casts the
 * sheet without a check, so a page derived from this class must sit on a CMapCreateWizard.
 */
#include "mapedit/MapCreatePage.h"

#include "mapedit/MapCreateWizard.h"
#include "platform/ui/PropertySheet.h"
#include "services/MessageLog.h"

IMPLEMENT_DYNAMIC(CMapCreatePage, CEDIWizardPage)

namespace {
constexpr const char* kModule = "MapCreatePage.cpp";
} // namespace

CMapCreateWizard& CMapCreatePage::Wizard() const {
    return *static_cast<CMapCreateWizard*>(GetSheet());
}

BOOL CMapCreatePage::Activate(DWORD buttons) {
    // The base is asked first; when it refuses, neither title nor buttons are set here.
    if (!CEDIWizardPage::OnSetActive())
        return FALSE;
    GetSheet()->SetTitle(m_title);
    SetButtons(buttons);
    return TRUE;
}

void CMapCreatePage::SetButtons(DWORD buttons) const {
    GetSheet()->SetWizardButtons(buttons);
}

LRESULT CMapCreatePage::MoveTo(UINT dialogId) {
    CEDIWizardPage::OnWizardNext();
    return LRESULT(dialogId);
}

LRESULT CMapCreatePage::Stay(UINT message) const {
    GetMessageLog().ReportMessage(kModule, __LINE__, message);
    return -1;
}

void CMapCreatePage::FocusControl(int controlId) {
    if (CWnd* control = GetDlgItem(controlId))
        control->SetFocus();
}
