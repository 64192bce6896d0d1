// The character-set rules: rule 4 (every character of the text from a set) and rule 5 (the first
// character from a set). The map editor also uses rule 4 on its own, outside a validator.
#pragma once

#include "core/rules/Rule.h"

#include <string_view>

class CRuleInString : public CRule {
    DECLARE_DYNAMIC(CRuleInString)

public:
    static constexpr LONG kInvalidCharacter = 16061;

    explicit CRuleInString(std::string_view allowed) : m_allowed(allowed) {}

    BOOL CheckChar(CEDIObRow* row, int field, std::string* text, int* ch) override;
    BOOL CheckValue(CEDIObRow* row, int field, int valueType, void* value) override;
    void ReportError(CEDIObRow* row, int field) override;

protected:
    virtual BOOL CheckText(const std::string& text);

    std::string_view m_allowed;
};

class CRuleFirstChar : public CRuleInString {
    DECLARE_DYNAMIC(CRuleFirstChar)

public:
    static constexpr LONG kInvalidFirstCharacter = 16066;

    explicit CRuleFirstChar(std::string_view allowedFirst) : CRuleInString(allowedFirst) {}

protected:
    BOOL CheckText(const std::string& text) override;
};
