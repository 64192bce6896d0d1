/*
 * Checks and saves a map rule. A row must pass the process-or-partners test, and a save first
 * hands the current row to the shared active-usage switch, described here by a small layout of
 * field numbers. The base class saves only after that switch has succeeded. Both steps stand aside
 * during a whole-table import.
 */
#include "partner/RuleUsageObject.h"

#include "core/EDIObRow.h"
#include "editor/CtlText.h"
#include "partner/ActiveUsageSwitch.h"
#include "partner/CopyRuleUsageDlg.h"
#include "partner/UsageKinds.h"
#include "services/MessageLog.h"

IMPLEMENT_DYNCREATE(CRuleUsageObject, CEDIObject)

namespace {
using namespace usage::rule;
constexpr const char* kModule = "ruleusage";
constexpr UINT kProcessOrPartners = 16821;
constexpr UINT kActiveRuleLocked = 16822;

constexpr int kRuleKeyFields[] = {kMap, kProcess, kSenderNickname, kReceiverNickname};
// Relation 18 filters on the whole combination, usage indicator included.
constexpr ActiveUsageLayout kRuleSwitch{kActive,         kOneRelation,   kActiveRelation,
                                        kActiveRelation, kRuleKeyFields, kActiveRuleLocked};
} // namespace

BOOL CRuleUsageObject::ValidateRow(CEDIObRow* row) {
    // A release migration brings every rule as it was stored.
    if (GetImportsWholeTable())
        return TRUE;
    const bool process = !CtlFieldText(row, kProcess).empty();
    const bool receiver = !CtlFieldText(row, kReceiverNickname).empty();
    const bool sender = !CtlFieldText(row, kSenderNickname).empty();
    // With a process, both nicknames must be empty; without one, both must be filled. A process
    // plus a sender is refused, and so is a receiver alone.
    if (process ? !receiver && !sender : receiver && sender)
        return TRUE;
    GetMessageLog().ReportMessage(kModule, __LINE__, kProcessOrPartners);
    return FALSE;
}

BOOL CRuleUsageObject::DeactivateOtherActiveRule(CEDIObRow* row) {
    return SwitchActiveUsage(*this, row, kRuleSwitch);
}

BOOL CRuleUsageObject::Save(BOOL unlock) {
    // A rule saved under a parent object skips the switch here and goes straight to the base save.
    if (GetParentObject() == nullptr && !GetImportsWholeTable() &&
        !DeactivateOtherActiveRule(GetCurrentRow()))
        return FALSE;
    return CEDIObject::Save(unlock);
}

int CRuleUsageObject::AskCopyName(CEDIObRow* newRow) {
    CCopyRuleUsageDlg dialog;
    dialog.SetObject(newRow);
    return int(dialog.DoModal());
}
