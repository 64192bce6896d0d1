/*
 * Lets the user type a new key for an object and accepts it only when it has changed and the
 * lookup finds it free. Run stores borrowed pointers to the object and row, so both must outlive
 * the modal loop. OnInitDialog then binds one edit per key field to the row, and OnOK judges the
 * row's values, not the texts in the edits. The two subclasses supply the template, the message
 * for an unchanged key and the lookup of the new key.
 */
#include "editor/ObjectNameDlg.h"

#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "editor/CtlMessages.h"
#include "objmgr/EDIObManager.h"
#include "platform/ui/WindowStyles.h"
#include "services/MessageLog.h"

#include <algorithm>
#include <vector>

namespace {
constexpr const char* kSourceName = "Objname";
constexpr UINT kCopyUnchanged = 11902;
constexpr UINT kRenameUnchanged = 11901;
// Label and edit of each key field position.
constexpr std::array<int, CObjectNameDlg::kMaxKeyFields> kLabelIds = {1483, 1485, 1487, 1488, 1489, 1490};
constexpr std::array<int, CObjectNameDlg::kMaxKeyFields> kEditIds = {1491, 1492, 1494, 1495, 1496, 1497};
// Trading partner contacts keep their key as typed; every other kind's keys are upper case.
constexpr int kPartnerContactType = 201;

// GetWindowRect answers in screen coordinates, so the corner is converted to the dialog's client
// area, where the heights in FitHeight are measured.
int BottomOf(CWnd& dialog, CWnd* control) {
    CRect rect;
    control->GetWindowRect(&rect);
    CPoint corner{rect.left, rect.bottom};
    dialog.ScreenToClient(&corner);
    return corner.y;
}
} // namespace

CObjectNameDlg::CObjectNameDlg(UINT templateId, UINT unchangedMessage)
    : CDialog(templateId, nullptr), m_nUnchangedMessage(unchangedMessage) {}

int CObjectNameDlg::Run(CEDIObject& object, CEDIObRow& row) {
    m_pDocument = dynamic_cast<CEDIObManager*>(object.GetManager());
    m_pObject = &object;
    m_pRow = &row;
    const INT_PTR result = DoModal();
    // Any result besides OK and Cancel, such as a failure of DoModal itself, is folded into
    // kNotShown, so callers have three answers to handle.
    return result == IDOK || result == IDCANCEL ? int(result) : kNotShown;
}

BOOL CObjectNameDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    BOOL shown = FALSE;
    // An exception while the fields are set up counts as a failed setup, so it ends the dialog
    // instead of leaving through the window procedure.
    try {
        shown = ShowKeyFields();
    } catch (...) {
        shown = FALSE;
    }
    if (!shown)
        EndDialog(kNotShown);
    return TRUE;
}

BOOL CObjectNameDlg::ShowKeyFields() {
    std::vector<int> fields;
    if (!m_pRow || !m_pObject || !m_pRow->GetKeyFields(fields) || fields.empty() ||
        fields.size() > kMaxKeyFields)
        return FALSE;
    // All six pairs start hidden and the loop below shows only those in use: a two-field key
    // leaves pairs three to six hidden.
    for (std::size_t i = 0; i < kMaxKeyFields; ++i) {
        GetDlgItem(kLabelIds[i])->ShowWindow(SW_HIDE);
        GetDlgItem(kEditIds[i])->ShowWindow(SW_HIDE);
    }
    const DWORD style =
        kCtlWriteThrough | (m_pObject->GetObjectType() == kPartnerContactType ? 0 : kCtlUpperCase);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const int field = fields[i];
        CCtlBoundEdit& edit = m_keyEdits[i];
        if (!edit.Attach(kEditIds[i], this, style))
            return FALSE;
        std::string text;
        if (!ConvertTypedValue(tcText, &text, m_pRow->GetColumnType(field), m_pRow->GetValue(field)))
            return FALSE;
        edit.SetWindowText(text);
        CWnd* label = GetDlgItem(kLabelIds[i]);
        label->SetWindowText(m_pRow->GetFieldCaption(field));
        label->ShowWindow(SW_SHOW);
        edit.ShowWindow(SW_SHOW);
        edit.AddBinding(m_pDocument, m_pObject, m_pRow, field, TRUE, TRUE);
        // Only the user-given part of a key can change.
        if (!m_pObject->IsIdentifierField(field))
            edit.EnableWindow(FALSE);
    }
    FitHeight(int(fields.size()));
    CenterWindow();
    ShowWindow(SW_SHOW);
    return TRUE;
}

// The dialog ends below the last shown edit or the Cancel button, whichever is lower, with the margin the
// template leaves under its sixth edit.
void CObjectNameDlg::FitHeight(int shownRows) {
    CRect client;
    GetClientRect(&client);
    // Measured on the sixth edit even when it is hidden, because a hidden control keeps its
    // position.
    const int margin = client.Height() - BottomOf(*this, GetDlgItem(kEditIds[kMaxKeyFields - 1]));
    const int bottom =
        std::max(BottomOf(*this, GetDlgItem(kEditIds[shownRows - 1])), BottomOf(*this, GetDlgItem(IDCANCEL)));
    CRect window;
    GetWindowRect(&window);
    // Window height less client height is the frame, which must be kept. With a window of 330, a
    // client area of 300, a margin of 20 and the lowest control ending at 120, the new height is
    // 330 - 300 + 120 + 20 = 170.
    MoveWindow(window.left, window.top, window.Width(), window.Height() - client.Height() + bottom + margin);
}

BOOL CObjectNameDlg::IsKeyUnchanged() const {
    std::vector<int> fields;
    m_pRow->GetKeyFields(fields);
    // One differing field is enough to make the key new; fields that are disabled in the dialog
    // are compared as well.
    return std::all_of(fields.begin(), fields.end(), [this](int field) {
        return CompareTypedValues(m_pRow->GetColumnType(field), m_pRow->GetValue(field),
                                  m_pRow->GetOriginalValue(field), FALSE) == 0;
    });
}

void CObjectNameDlg::OnOK() {
    // Checked before the lookup, so the old key gets its own message. Returning without EndDialog
    // keeps the dialog open for another try.
    if (IsKeyUnchanged()) {
        const CEDILogicalDB* system = m_pObject->GetLogicalDB();
        GetMessageLog().ReportMessage(kSourceName, __LINE__, m_nUnchangedMessage,
                                      m_pObject->GetKeyText(m_pRow), m_pObject->GetTypeName(),
                                      system ? system->GetSystemName() : std::string());
        return;
    }
    // Any answer other than 2 also leaves the dialog open, with the typed key still in place.
    if (LookUpNewKey() == 2)
        EndDialog(IDOK);
}

CCopyObjectDlg::CCopyObjectDlg() : CObjectNameDlg(kTemplateId, kCopyUnchanged) {}

int CCopyObjectDlg::Ask(CEDIObject& object, CEDIObRow& row) {
    CCopyObjectDlg dialog;
    return dialog.Run(object, row);
}

int CCopyObjectDlg::LookUpNewKey() {
    return m_pObject->OpenByKeyForEdit(m_pRow);
}

CRenameObjectDlg::CRenameObjectDlg() : CObjectNameDlg(kTemplateId, kRenameUnchanged) {}

int CRenameObjectDlg::Ask(CEDIObject& object, CEDIObRow& row) {
    CRenameObjectDlg dialog;
    return dialog.Run(object, row);
}

int CRenameObjectDlg::LookUpNewKey() {
    return m_pObject->OpenByKeyForExport(m_pRow);
}
