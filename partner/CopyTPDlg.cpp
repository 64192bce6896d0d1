#include "partner/CopyTPDlg.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "editor/CtlMessages.h"
#include "editor/CtlText.h"
#include "objmgr/EDIObManager.h"
#include "partner/ConfirmCopyKey.h"
#include "platform/ui/Button.h"
#include "services/RetryLoop.h"

#include <vector>

namespace {
constexpr const char* kModule = "copytp";
constexpr int kNicknameField = 0;

struct EditBinding {
    int control;
    int field;
};
constexpr EditBinding kEdits[] = {{CCopyTPDlg::kNicknameEdit, kNicknameField},
                                  {CCopyTPDlg::kQualifierEdit, 6},
                                  {CCopyTPDlg::kInterchangeIdEdit, 7},
                                  {CCopyTPDlg::kAccountEdit, 4},
                                  {CCopyTPDlg::kUserEdit, 5}};
// The partner's check looks at these whether or not they were typed: the copy must not share them.
constexpr int kCheckedFields[] = {6, 7, 4, 5};

// The relations of the partner that name it, in pairs of the two sides of one kind (send usages, receive
// usages, map rules), with the field of the child that holds its active flag.
struct NamingPair {
    int firstRelation;
    int secondRelation;
    int activeField;
};
constexpr NamingPair kNamingPairs[] = {{5, 6, 10}, {7, 8, 11}, {9, 10, 16}};

int LinkField(const CEDIObject& partner, int relation) {
    return partner.GetRelation(relation).keyMap.front().childField;
}
} // namespace

CCopyTPDlg::CCopyTPDlg() : CCopyRowDialog(kTemplateId) {}

int CCopyTPDlg::Ask(CEDIObject& object, CEDIObRow& row) {
    CCopyTPDlg dialog;
    return dialog.Run(object, row);
}

BOOL CCopyTPDlg::AttachControls() {
    for (std::size_t i = 0; i < std::size(kEdits); ++i) {
        CCtlBoundEdit& edit = m_edits[i];
        if (!edit.Attach(kEdits[i].control, this, kCtlUpperCase | kCtlWriteThrough))
            return FALSE;
        edit.SetWindowText(CtlFieldText(m_pRow, kEdits[i].field));
        if (!edit.AddBinding(m_pDocument, m_pObject, m_pRow, kEdits[i].field, TRUE, TRUE))
            return FALSE;
    }
    CenterWindow();
    return TRUE;
}

BOOL CCopyTPDlg::CopyAssociatedUsages() {
    CEDIObRow* partner = m_pObject->GetCurrentRow();
    if (partner == nullptr)
        return FALSE;
    const std::string oldName = CtlFieldText(partner, kNicknameField);
    const std::string newName = CtlFieldText(m_pRow, kNicknameField);
    const LONG inactive = 0;
    for (const NamingPair& pair : kNamingPairs) {
        const int firstSide = LinkField(*m_pObject, pair.firstRelation);
        const int secondSide = LinkField(*m_pObject, pair.secondRelation);
        for (int relation : {pair.firstRelation, pair.secondRelation}) {
            const bool first = relation == pair.firstRelation;
            CEDIObject* child =
                partner->OpenChild(relation, CEDIObject::opCopy, TRUE, nullptr, nullptr, TRUE);
            if (child == nullptr)
                return FALSE;
            std::vector<CEDIObRow*> rows;
            const BOOL read = RunWithRetry(kModule, __LINE__, [&] { return child->ReadAllRows(rows); });
            child->CloseSet();
            if (!read)
                return FALSE;
            for (CEDIObRow* row : rows) {
                // A row that names the partner on both sides is copied once, through the first relation,
                // with the new nickname on both sides; the copy of the relation's own side comes from the
                // parent key at the save.
                if (CtlFieldText(row, first ? secondSide : firstSide) == oldName) {
                    if (!first) {
                        delete row;
                        continue;
                    }
                    if (!row->SetValue(secondSide, tcText, &newName, FALSE, TRUE))
                        return FALSE;
                }
                if (!row->SetValue(pair.activeField, tcInteger, &inactive, FALSE, TRUE))
                    return FALSE;
            }
        }
    }
    return TRUE;
}

void CCopyTPDlg::OnOK() {
    // The edits stored every change as it was typed.
    const BOOL confirmed = ConfirmCopyKey(*m_pObject, *m_pRow, [this] {
        for (int field : kCheckedFields)
            m_pRow->SetColumnModified(field, TRUE);
        return TRUE;
    });
    if (!confirmed)
        return;
    const auto* box = dynamic_cast<const CButton*>(GetDlgItem(kCopyUsagesBox));
    if (box != nullptr && box->GetCheck() != 0 && !CopyAssociatedUsages())
        return;
    EndDialog(IDOK);
}
