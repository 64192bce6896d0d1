// CRuleUsageObject: a data transformation map rule (kind 222). It is bound either to a process or to a pair
// of trading partners, and only one rule of each combination of syntax, dictionary, document, process,
// partners and usage indicator is active: saving one active switches the other off in the same save.
#pragma once

#include "core/EDIObject.h"

class CRuleUsageObject : public CEDIObject {
    DECLARE_DYNCREATE(CRuleUsageObject)

public:
    // A process and no partners, or both partners and no process (16821); no other field is looked at. Rules
    // a release migration imports arrive as stored, unchecked and without the switch.
    BOOL ValidateRow(CEDIObRow* row) override;
    BOOL Save(BOOL unlock) override;
    // The rule's own copy dialog (433).
    int AskCopyName(CEDIObRow* newRow) override;

private:
    // Every other active rule of the row's combination is set inactive for the save, or 16822 when one is
    // held by another user.
    BOOL DeactivateOtherActiveRule(CEDIObRow* row);
};
