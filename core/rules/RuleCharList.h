// The rules over a list of texts: rule 1 (the value must be one of the allowed values), rule 2 (the value
// must not be a reserved word) and rule 16 (a non-empty value must be one of the predefined values). The
// lists belong to the data dictionary; the rules only point at them.
#pragma once

#include "core/rules/Rule.h"

#include <span>
#include <string_view>

class CRuleCharList : public CRule {
    DECLARE_DYNAMIC(CRuleCharList)

public:
    static constexpr LONG kNotInList = 16082;
    static constexpr LONG kEmpty = 16081;

    explicit CRuleCharList(std::span<const std::string_view> allowed) : m_allowed(allowed) {}

    BOOL CheckValue(CEDIObRow* row, int field, int valueType, void* value) override;
    void ReportError(CEDIObRow* row, int field) override;

private:
    std::span<const std::string_view> m_allowed;
};

class CRuleNotCharList : public CRule {
    DECLARE_DYNAMIC(CRuleNotCharList)

public:
    static constexpr LONG kReserved = 16087;
    static constexpr LONG kEmpty = 16086;

    explicit CRuleNotCharList(std::span<const std::string_view> reserved) : m_reserved(reserved) {}

    BOOL CheckValue(CEDIObRow* row, int field, int valueType, void* value) override;
    void ReportError(CEDIObRow* row, int field) override;

private:
    std::span<const std::string_view> m_reserved;
};

class CRulePredefined : public CRule {
    DECLARE_DYNAMIC(CRulePredefined)

public:
    static constexpr LONG kNotPredefined = 16091;

    explicit CRulePredefined(std::span<const std::string_view> values) : m_values(values) {}

    BOOL CheckValue(CEDIObRow* row, int field, int valueType, void* value) override;
    void ReportError(CEDIObRow* row, int field) override;

private:
    std::span<const std::string_view> m_values;
    std::string m_refusedText; // the text of the last refused value, named by the message
};

// TRUE when the text equals one of the values exactly.
bool IsListedValue(std::span<const std::string_view> values, std::string_view text);
