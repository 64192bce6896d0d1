/*
 * Lets the user give a copied control-numbers row a new receiver. AttachControls fills three edits
 * from the row and binds them to its key fields, so typing changes the row itself. OnOK then has
 * ConfirmCopyKey judge the row, and a refusal leaves the dialog open with the typed values still
 * in place.
 */
#include "partner/CopyCntlNumDlg.h"

#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "editor/CtlMessages.h"
#include "objmgr/EDIObManager.h"
#include "partner/ConfirmCopyKey.h"

#include <array>

namespace {
constexpr int kNicknameEdit = 1790;
constexpr int kReceiverIdEdit = 1788;
constexpr int kQualifierEdit = 1781;
constexpr int kNicknameField = 0;
constexpr int kQualifierField = 1;
constexpr int kReceiverIdField = 2;
constexpr std::array<int, 3> kKeyFields = {kNicknameField, kReceiverIdField, kQualifierField};
} // namespace

CCopyCntlNumDlg::CCopyCntlNumDlg() : CCopyRowDialog(kTemplateId) {}

int CCopyCntlNumDlg::Ask(CEDIObject& object, CEDIObRow& row) {
    CCopyCntlNumDlg dialog;
    return dialog.Run(object, row);
}

BOOL CCopyCntlNumDlg::AttachControls() {
    // OnOK reads nothing back from the edits, so it relies on write-through to have the typed key
    // in the row by then.
    const DWORD style = kCtlUpperCase | kCtlWriteThrough;
    const struct {
        CCtlBoundEdit& edit;
        int control;
        int field;
    } bindings[] = {{m_nickname, kNicknameEdit, kNicknameField},
                    {m_receiverId, kReceiverIdEdit, kReceiverIdField},
                    {m_qualifier, kQualifierEdit, kQualifierField}};
    for (const auto& binding : bindings) {
        std::string text;
        // Attaching comes first, since the edit is used as a window below. A value that cannot be
        // converted to text fails the whole set-up, which ends the dialog.
        if (!binding.edit.Attach(binding.control, this, style) ||
            !ConvertTypedValue(tcTrimmedText, &text, m_pRow->GetColumnType(binding.field),
                               m_pRow->GetValue(binding.field)))
            return FALSE;
        binding.edit.SetWindowText(text);
        binding.edit.AddBinding(m_pDocument, m_pObject, m_pRow, binding.field, TRUE, TRUE);
    }
    // The copy stays with the same partner.
    if (!m_nickname.SetReadOnly(TRUE))
        return FALSE;
    CenterWindow();
    return TRUE;
}

void CCopyCntlNumDlg::OnOK() {
    const BOOL confirmed = ConfirmCopyKey(*m_pObject, *m_pRow, [this] {
        // Runs after the key was found free and before ValidateRow. All three key columns are
        // marked, even the nickname, which the user cannot change here.
        for (int field : kKeyFields)
            m_pRow->SetColumnModified(field, TRUE);
        return TRUE;
    });
    if (confirmed)
        EndDialog(IDOK);
}
