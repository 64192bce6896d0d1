// The presence rules: rule 3 (the value must exist as a record of one of the row's child relations) and
// rule 12 (the same, except for a list of predefined values that need no record).
#pragma once

#include "core/rules/Rule.h"

#include <span>
#include <string_view>

class CRuleExists : public CRule {
    DECLARE_DYNAMIC(CRuleExists)

public:
    static constexpr LONG kTextNotFound = 16051;
    static constexpr LONG kValueNotFound = 16052;
    static constexpr int kEndOfRelations = -1;

    // The relation numbers, ended by kEndOfRelations or by the end of the list.
    explicit CRuleExists(std::span<const int> relations) : m_relations(relations) {}

    BOOL CheckValue(CEDIObRow* row, int field, int valueType, void* value) override;
    void ReportError(CEDIObRow* row, int field) override;

protected:
    // Looks for the value in the relations; a relation that cannot be opened refuses without message.
    BOOL CheckRelations(CEDIObRow* row, int valueType, const std::string& text);

private:
    std::span<const int> m_relations;
    std::string m_refusedText;
};

class CRulePredefExists : public CRuleExists {
    DECLARE_DYNAMIC(CRulePredefExists)

public:
    CRulePredefExists(std::span<const std::string_view> predefined, std::span<const int> relations)
        : CRuleExists(relations), m_predefined(predefined) {}

    BOOL CheckValue(CEDIObRow* row, int field, int valueType, void* value) override;

private:
    std::span<const std::string_view> m_predefined;
};
