// CValidate: the validator of one field, built from the field's rule list. It runs the rules in list order
// on a key stroke (ValidateKey) or a value (ValidateValue), stops at the first rule that refuses and
// remembers it, so that ReportFailure can let that rule explain the refusal.
#pragma once

#include "core/FieldMap.h"
#include "platform/base/Object.h"
#include "platform/base/Types.h"

#include <span>
#include <string>
#include <vector>

class CEDIObRow;
class CRule;

class CValidate : public CObject {
    DECLARE_DYNCREATE(CValidate)

public:
    // The rule number that ends a rule list.
    static constexpr int kEndOfRules = 23;

    CValidate() = default;
    ~CValidate() override;

    // Adds the rule of each entry up to the end of the list or an entry numbered 23; stops at the first
    // entry that cannot be added and answers FALSE. TRUE for an empty list.
    BOOL AddRules(std::span<const RuleDesc> rules);
    // Creates the rule of that number with the parameter and adds it as owned. FALSE for a number without
    // a rule (8, or above 22) and when the rule cannot be added.
    BOOL AddRule(int number, const RuleDesc& parameter);
    // Appends a rule made elsewhere; an owned rule is destroyed with the validator.
    BOOL AddRuleObject(CRule* rule, BOOL owned);

    // `text` is the field's text after the key stroke and `ch` the typed character; rules may rewrite both
    // for the rules after them. TRUE when no rule refused.
    BOOL ValidateKey(CEDIObRow* row, int field, std::string* text, int* ch, int selStart, int selEnd);
    // TRUE when no rule refused the typed value (of type code valueType).
    BOOL ValidateValue(CEDIObRow* row, int field, int valueType, void* value);
    // Lets the rule that refused last report its message; nothing when none refused.
    void ReportFailure(CEDIObRow* row, int field);
    // The message id of the rule that refused last, -1 when none.
    LONG GetFailureMessageId() const;
    // Destroys the owned rules and empties the validator.
    void RemoveAll();

private:
    template <class Check> BOOL RunRules(Check&& check);

    std::vector<CRule*> m_rules;
    std::vector<LONG> m_owned; // one flag per rule: destroyed with the validator
    LONG m_nFailingIndex = -1;
};
