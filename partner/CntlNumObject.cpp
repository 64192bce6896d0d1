/*
 * Validates a control-numbers row before it is saved and hands its copying to a dialog.
 * ValidateRow reads both mask fields, judges them against their grammars, and lets the base class
 * see the row only when neither mask failed. AskCopyName passes the dialog's result code back
 * unchanged; the dialog edits the very row it is given.
 */
#include "partner/CntlNumObject.h"

#include "core/EDIObRow.h"
#include "editor/CtlText.h"
#include "partner/ControlNumberMask.h"
#include "partner/CopyCntlNumDlg.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

#include <string>

IMPLEMENT_DYNCREATE(CCntlNumObject, CEDIObject)

namespace {
constexpr const char* kModule = "cntlnum";
constexpr int kGroupMaskField = 5;
constexpr int kTransactionMaskField = 6;
constexpr UINT kBadGroupMask = 16901;
constexpr UINT kBadTransactionMask = 16902;

// The drop-down offers masks with lower-case placeholders the user must replace by digits.
bool HoldsPlaceholder(const std::string& mask) {
    return mask.find_first_of("nm") != std::string::npos;
}
} // namespace

BOOL CCntlNumObject::CanPrint() {
    return FALSE;
}

BOOL CCntlNumObject::ValidateRow(CEDIObRow* row) {
    std::string groupMask;
    std::string transactionMask;
    // Both reads form one retried step. If it gives up, the save is refused before either mask is
    // judged.
    if (!RunWithRetry(kModule, __LINE__, [&] {
            groupMask = CtlFieldText(row, kGroupMaskField);
            transactionMask = CtlFieldText(row, kTransactionMaskField);
            return TRUE;
        }))
        return FALSE;

    bool failed = false;
    if (!IsValidControlNumberMask(groupMask, GroupMaskGrammar())) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kBadGroupMask);
        failed = true;
    }
    // The grammar check also refuses placeholders, so the first test matters once the group mask
    // has failed: group "Q" with transaction "n" reports both errors, while group "Q" with
    // transaction "Q" reports only 16901.
    if (HoldsPlaceholder(transactionMask) ||
        (!failed && !IsValidControlNumberMask(transactionMask, TransactionMaskGrammar()))) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kBadTransactionMask);
        failed = true;
    }
    return !failed && CEDIObject::ValidateRow(row);
}

int CCntlNumObject::AskCopyName(CEDIObRow* newRow) {
    return CCopyCntlNumDlg::Ask(*this, *newRow);
}
