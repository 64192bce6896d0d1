// The numeric rules: rule 9 (a required number, with a sign allowed in a value), rule 10 (digits or
// nothing) and rule 11 (digits, nothing, or the single "*" that stands for any). While typing, no sign.
#pragma once

#include "core/rules/RuleLength.h"

#include <string_view>

inline constexpr LONG kRuleNotNumeric = 16021;

// TRUE for the type codes that hold a number in binary form (flags, integers, floats and time counts).
bool IsBinaryNumberType(int type);
// TRUE when every character is a digit (also for an empty text).
bool IsAllDigits(std::string_view text);

class CRuleNumeric : public CRuleLengthMandatory {
    DECLARE_DYNCREATE(CRuleNumeric)

public:
    CRuleNumeric() = default;

    BOOL CheckValue(CEDIObRow* row, int field, int valueType, void* value) override;

protected:
    BOOL CheckText(CEDIObRow* row, int field, const std::string& text) override;
};

class CRuleNumOpt : public CRuleLength {
    DECLARE_DYNCREATE(CRuleNumOpt)

public:
    CRuleNumOpt() = default;

protected:
    BOOL CheckText(CEDIObRow* row, int field, const std::string& text) override;
};

class CRuleNumStarOpt : public CRuleLength {
    DECLARE_DYNCREATE(CRuleNumStarOpt)

public:
    CRuleNumStarOpt() = default;

protected:
    BOOL CheckText(CEDIObRow* row, int field, const std::string& text) override;
};
