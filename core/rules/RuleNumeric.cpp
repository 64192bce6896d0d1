/*
 * Adds a digit test to the length checks. Typed text goes through CheckText, and rules 10 and 11
 * use it for values too, by way of CRuleLength::CheckValue, while rule 9 has a CheckValue of its
 * own. The length is tested first, so a text that is both too long and not numeric is refused as
 * too long.
 */
#include "core/rules/RuleNumeric.h"

#include "core/TypedValue.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CRuleNumeric, CRuleLengthMandatory)
IMPLEMENT_DYNCREATE(CRuleNumOpt, CRuleLength)
IMPLEMENT_DYNCREATE(CRuleNumStarOpt, CRuleLength)

bool IsBinaryNumberType(int type) {
    switch (type) {
    case tcFlag:
    case tcDouble:
    case tcSmallInt:
    case tcInteger:
    case tcFloat16:
    case tcFloat17:
        return true;
    default:
        return type >= tcDate && type <= tcDateTimeStampInsert;
    }
}

bool IsAllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

BOOL CRuleNumeric::CheckText(CEDIObRow* row, int field, const std::string& text) {
    if (!CheckMaximum(row, field, text))
        return FALSE;
    return IsAllDigits(text) ? TRUE : Refuse(kRuleNotNumeric);
}

BOOL CRuleNumeric::CheckValue(CEDIObRow* row, int field, int valueType, void* value) {
    // A binary number skips the length checks as well as the digit test.
    if (IsBinaryNumberType(valueType))
        return TRUE;
    std::string text;
    if (!GetValueText(valueType, value, text) || !CheckMandatory(row, field, text))
        return FALSE;
    // The sign is dropped for the digit test only: "-12" passes, but the length checks above
    // counted three characters.
    std::string_view digits = text;
    if (digits.starts_with('-'))
        digits.remove_prefix(1);
    return IsAllDigits(digits) ? TRUE : Refuse(kRuleNotNumeric);
}

BOOL CRuleNumOpt::CheckText(CEDIObRow* row, int field, const std::string& text) {
    if (!CheckMaximum(row, field, text))
        return FALSE;
    return IsAllDigits(text) ? TRUE : Refuse(kRuleNotNumeric);
}

BOOL CRuleNumStarOpt::CheckText(CEDIObRow* row, int field, const std::string& text) {
    if (!CheckMaximum(row, field, text))
        return FALSE;
    return text == "*" || IsAllDigits(text) ? TRUE : Refuse(kRuleNotNumeric);
}
