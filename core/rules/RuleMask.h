// The mask rules: rule 17 (every character of the text fits its mask position) and rule 18 (the same for
// record ids, whose last character must also fit the mask's last position).
#pragma once

#include "core/TypedValue.h"
#include "core/rules/CompiledMask.h"
#include "core/rules/Rule.h"

#include <string_view>

class CRuleMask : public CRule {
    DECLARE_DYNAMIC(CRuleMask)

public:
    static constexpr LONG kInvalidCharacter = 16056;

    explicit CRuleMask(std::string_view mask) : CRuleMask(mask, tcTrimmedText) {}

    // The typed character must fit the position where it goes; it is rewritten there in the text as well.
    BOOL CheckKey(CEDIObRow* row, int field, std::string* text, int* ch, int selStart, int selEnd) override;
    // The text is rewritten as it matches and stored back into the value.
    BOOL CheckValue(CEDIObRow* row, int field, int valueType, void* value) override;
    void ReportError(CEDIObRow* row, int field) override;

protected:
    CRuleMask(std::string_view mask, int textType) : m_mask(mask), m_nTextType(textType) {}
    virtual BOOL MatchText(std::string& text);

    CompiledMask m_mask;

private:
    int m_nTextType; // the type code the value's text is taken in
};

class CRuleADFIDMask : public CRuleMask {
    DECLARE_DYNAMIC(CRuleADFIDMask)

public:
    explicit CRuleADFIDMask(std::string_view mask) : CRuleMask(mask, tcText) {}

protected:
    BOOL MatchText(std::string& text) override;
};
