/*
 * Keeps a list of rules and runs them in the order they were added, stopping at the first refusal.
 * RunRules records the index of the refusing rule, and ReportFailure and GetFailureMessageId ask
 * that rule for its message, so they describe the latest run. Order matters for the data as well:
 * a mask rule can rewrite the key or value, and later rules then see the new one.
 */
#include "core/rules/Validate.h"

#include "core/rules/Rule.h"
#include "core/rules/RuleFactory.h"
#include "services/RetryLoop.h"

#include <memory>

IMPLEMENT_DYNCREATE(CValidate, CObject)

CValidate::~CValidate() {
    RemoveAll();
}

BOOL CValidate::AddRules(std::span<const RuleDesc> rules) {
    for (const RuleDesc& entry : rules) {
        if (entry.rule == kEndOfRules)
            break;
        // Rules added before a failing entry stay in the list.
        if (!AddRule(entry.rule, entry))
            return FALSE;
    }
    return TRUE;
}

BOOL CValidate::AddRule(int number, const RuleDesc& parameter) {
    std::unique_ptr<CRule> rule;
    if (!RunWithRetry(__FILE__, __LINE__, [&] {
            rule = CreateRule(number, parameter);
            return TRUE;
        }))
        return FALSE;
    // The unique_ptr keeps the rule until the list has taken it, so a failure here deletes it, and
    // the release below prevents a second delete.
    if (!rule || !AddRuleObject(rule.get(), TRUE))
        return FALSE;
    rule.release(); // now owned by the validator
    return TRUE;
}

BOOL CValidate::AddRuleObject(CRule* rule, BOOL owned) {
    return RunWithRetry(__FILE__, __LINE__, [&] {
        m_rules.push_back(rule);
        try {
            m_owned.push_back(owned ? TRUE : FALSE);
        } catch (...) {
            // Both lists must keep the same length, since RemoveAll reads them with one index; the
            // pop also keeps a repeated attempt from listing the rule twice.
            m_rules.pop_back();
            throw;
        }
        return TRUE;
    });
}

template <class Check> BOOL CValidate::RunRules(Check&& check) {
    m_nFailingIndex = -1;
    for (std::size_t i = 0; i < m_rules.size(); ++i) {
        // AddRuleObject does not refuse a null pointer, so null entries are skipped.
        if (m_rules[i] && !check(*m_rules[i])) {
            m_nFailingIndex = static_cast<LONG>(i);
            return FALSE;
        }
    }
    return TRUE;
}

BOOL CValidate::ValidateKey(CEDIObRow* row, int field, std::string* text, int* ch, int selStart, int selEnd) {
    return RunRules([&](CRule& rule) { return rule.CheckKey(row, field, text, ch, selStart, selEnd); });
}

BOOL CValidate::ValidateValue(CEDIObRow* row, int field, int valueType, void* value) {
    return RunRules([&](CRule& rule) { return rule.CheckValue(row, field, valueType, value); });
}

void CValidate::ReportFailure(CEDIObRow* row, int field) {
    if (m_nFailingIndex >= 0)
        m_rules[static_cast<std::size_t>(m_nFailingIndex)]->ReportError(row, field);
}

LONG CValidate::GetFailureMessageId() const {
    return m_nFailingIndex >= 0 ? m_rules[static_cast<std::size_t>(m_nFailingIndex)]->GetMessageId() : -1;
}

void CValidate::RemoveAll() {
    for (std::size_t i = 0; i < m_rules.size(); ++i)
        if (m_owned[i])
            delete m_rules[i];
    m_rules.clear();
    m_owned.clear();
    // An old index would make ReportFailure read past the emptied list.
    m_nFailingIndex = -1;
}
