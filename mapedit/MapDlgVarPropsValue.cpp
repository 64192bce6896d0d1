/*
 * Checks a typed initial value against the rule of its data type. Case is settled first, then
 * characters, then length, so a result carries at most one failure.
 */
#include "mapedit/MapDlgVarPropsValue.h"

#include "platform/base/StrUtil.h"
#include "platform/base/Utf8Text.h"

namespace {
struct TypeRule {
    char dataType;
    const char* characters; // nullptr: any
    bool upperCase;
    int lengthPerUnit; // how many characters one unit of the maximum length holds; 0: no limit
};

constexpr TypeRule kRules[] = {
    {'N', "0123456789+-", false, 0},
    {'R', "0123456789+-E.", true, 0},
    // Two hexadecimal digits make one byte.
    {'X', "0123456789ABCDEF", true, 2},
};
constexpr TypeRule kCharacterRule{'C', nullptr, false, 1};
} // namespace

VariableValueResult CheckVariableValue(char dataType, const std::string& text, int maxLength) {
    const TypeRule* rule = &kCharacterRule;
    // A type without a row here, such as 'C', keeps the character rule.
    for (const TypeRule& candidate : kRules)
        if (candidate.dataType == dataType)
            rule = &candidate;
    VariableValueResult result;
    // Upper-casing comes before the character test, so "1e5" passes for 'R' as "1E5".
    result.value = rule->upperCase ? str::Upper(text) : text;
    if (rule->characters != nullptr &&
        result.value.find_first_not_of(rule->characters) != std::string::npos) {
        result.check = VariableValueCheck::InvalidCharacter;
        return result;
    }
    if (rule->lengthPerUnit > 0) {
        // For 'X' with maxLength 4 the limit is 2 * 4 = 8: eight digits pass, nine are TooLong.
        result.limit = rule->lengthPerUnit * maxLength;
        if (int(utf8::CharCount(result.value)) > result.limit)
            result.check = VariableValueCheck::TooLong;
    }
    return result;
}
