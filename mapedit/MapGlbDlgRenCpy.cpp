/*
 * Asks for a new name and writes it into the caller's own row. Ask sets up the dialog with Init
 * and runs it; OnInitDialog then ties the edit to the row's display name. OnOK lets TakeName store
 * the text first and looks up the key afterwards, so the look-up works on the row's new key. The
 * dialog closes with IDOK once the key is free or, on a rename, unchanged.
 */
#include "mapedit/MapGlbDlgRenCpy.h"

#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "editor/CtlText.h"
#include "objmgr/EDIObManager.h"
#include "platform/base/StrUtil.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

namespace {
constexpr const char* kModule = "mapglbrencpy";
constexpr UINT kRenameUnchanged = 11901;
constexpr UINT kCopyUnchanged = 11902;
constexpr const char* kCopyCaption = "Copy Object";
constexpr int kDisplayNameField = 0;
constexpr int kVariableNameField = 1;
// The look-up's answer when no global variable has the key.
constexpr int kKeyFree = 2;
} // namespace

CMapGlbDlgRenCpy::CMapGlbDlgRenCpy() : CDialog(kTemplateId, nullptr) {}

BOOL CMapGlbDlgRenCpy::Init(CEDIObManager* manager, CEDIObject* object, CEDIObRow* row, Mode mode) {
    if (object == nullptr || row == nullptr)
        return FALSE;
    m_pManager = manager;
    m_pObject = object;
    m_pRow = row;
    m_mode = mode;
    return TRUE;
}

int CMapGlbDlgRenCpy::Ask(CEDIObject& object, CEDIObRow& row, Mode mode) {
    CMapGlbDlgRenCpy dialog;
    if (!dialog.Init(dynamic_cast<CEDIObManager*>(object.GetManager()), &object, &row, mode))
        return IDCANCEL;
    const INT_PTR result = dialog.DoModal();
    // An IDABORT from OnInitDialog and other unexpected results all reach the caller as IDABORT.
    return result == IDOK || result == IDCANCEL ? int(result) : IDABORT;
}

BOOL CMapGlbDlgRenCpy::OnInitDialog() {
    CDialog::OnInitDialog();
    if (!m_nameEdit.Attach(kNameEdit, this, 0)) {
        EndDialog(IDABORT);
        return TRUE;
    }
    m_nameEdit.SetWindowText(CtlFieldText(m_pRow, kDisplayNameField));
    if (!m_nameEdit.AddBinding(m_pManager, m_pObject, m_pRow, kDisplayNameField, TRUE, TRUE)) {
        EndDialog(IDABORT);
        return TRUE;
    }
    CenterWindow();
    if (m_mode == modeCopy)
        SetWindowText(kCopyCaption);
    return TRUE;
}

// With "Total" stored under "TOTAL", typing "Total" is unchanged and "Sum" stores "Sum" and "SUM".
// Typing "TOTAL" stores the display name on a rename and is unchanged on a copy.
CMapGlbDlgRenCpy::Naming CMapGlbDlgRenCpy::TakeName(const std::string& typed) {
    if (typed == CtlFieldText(m_pRow, kDisplayNameField))
        return Naming::unchanged;
    const std::string key = str::Upper(typed);
    if (key != CtlFieldText(m_pRow, kVariableNameField)) {
        const BOOL stored = m_pRow->SetValue(kDisplayNameField, tcText, &typed, TRUE, TRUE) &&
                            m_pRow->SetValue(kVariableNameField, tcText, &key, TRUE, TRUE);
        return stored ? Naming::changed : Naming::refused;
    }
    // Only the capitalisation differs: a new display name for the same key.
    if (m_mode == modeCopy)
        return Naming::unchanged;
    return m_pRow->SetValue(kDisplayNameField, tcText, &typed, TRUE, TRUE) ? Naming::changed
                                                                           : Naming::refused;
}

// Compares with the row's original key, not with the last text typed. If an earlier OK stored
// "SUM" and the look-up refused it, retyping it as "sum" still counts as a changed key and is
// looked up again.
BOOL CMapGlbDlgRenCpy::IsKeyChanged() const {
    const int type = m_pRow->GetColumnType(kVariableNameField);
    return CompareTypedValues(type, m_pRow->GetValue(kVariableNameField),
                              m_pRow->GetOriginalValue(kVariableNameField), FALSE) != 0;
}

void CMapGlbDlgRenCpy::ReportUnchanged() const {
    const CEDILogicalDB* system = m_pObject->GetLogicalDB();
    GetMessageLog().ReportMessage(kModule, __LINE__, m_mode == modeCopy ? kCopyUnchanged : kRenameUnchanged,
                                  m_pObject->GetKeyText(m_pRow), m_pObject->GetTypeName(),
                                  system ? system->GetSystemName() : std::string());
}

void CMapGlbDlgRenCpy::OnOK() {
    Naming naming = Naming::refused;
    // The lambda returns TRUE even for a refused name, because the outcome travels in naming;
    // RunWithRetry is there for exceptions.
    if (!RunWithRetry(kModule, __LINE__, [&] {
            naming = TakeName(CtlGetWindowText(m_nameEdit));
            return TRUE;
        }))
        return;
    if (naming == Naming::unchanged) {
        ReportUnchanged();
        return;
    }
    if (naming == Naming::refused)
        return;
    // The look-up reports a variable already under the key itself (11652 or 11656).
    if (m_mode == modeCopy) {
        if (m_pObject->OpenByKeyForEdit(m_pRow) == kKeyFree)
            EndDialog(IDOK);
        return;
    }
    // An unchanged key is the variable's own, so it is accepted without a look-up.
    if (!IsKeyChanged() || m_pObject->OpenByKeyForExport(m_pRow) == kKeyFree)
        EndDialog(IDOK);
}
