/*
 * Maps a rule number to a rule object through a constant table of creator functions. CreateRule
 * picks the entry and hands it the RuleDesc; the creator passes on the part its rule class takes:
 * text, values, numbers, nothing, or values and numbers together. The templates give constructors
 * with different arguments one signature, so they fit one table. The position of an entry is its
 * rule number, so entries must not be moved, and a rule added at the end needs a higher
 * kHighestRuleNumber.
 */
#include "core/rules/RuleFactory.h"

#include "core/rules/RuleCaps.h"
#include "core/rules/RuleCharList.h"
#include "core/rules/RuleExists.h"
#include "core/rules/RuleInString.h"
#include "core/rules/RuleLength.h"
#include "core/rules/RuleMask.h"
#include "core/rules/RuleNumeric.h"
#include "core/rules/RuleRadio.h"
#include "core/rules/RuleRange.h"

#include <array>

namespace {

using RuleCreator = std::unique_ptr<CRule> (*)(const RuleDesc& parameter);

template <class Rule> std::unique_ptr<CRule> WithoutParameter(const RuleDesc&) {
    return std::make_unique<Rule>();
}
template <class Rule> std::unique_ptr<CRule> WithText(const RuleDesc& p) {
    // The character-set rules keep only a string_view of this text, so its characters must stay
    // alive as long as the rule.
    return std::make_unique<Rule>(p.text);
}
template <class Rule> std::unique_ptr<CRule> WithValues(const RuleDesc& p) {
    return std::make_unique<Rule>(p.values);
}
template <class Rule> std::unique_ptr<CRule> WithNumbers(const RuleDesc& p) {
    return std::make_unique<Rule>(std::span<const int>(p.numbers));
}
std::unique_ptr<CRule> PredefExists(const RuleDesc& p) {
    return std::make_unique<CRulePredefExists>(p.values, std::span<const int>(p.numbers));
}
// A list gives no count as a zero count, which no radio group has: it means any count.
std::unique_ptr<CRule> Radio(const RuleDesc& p) {
    // A first number of 4 passes its address, and CRuleRadio copies 4 as its count; a first number
    // of 0 passes nullptr, which it stores as kAnyCount.
    return std::make_unique<CRuleRadio>(p.numbers[0] > 0 ? p.numbers.data() : nullptr);
}

// Indexed by rule number.
constexpr std::array<RuleCreator, kHighestRuleNumber + 1> kRuleCreators = {
    WithoutParameter<CRuleCaps>,                         // 0
    WithValues<CRuleCharList>,                           // 1
    WithValues<CRuleNotCharList>,                        // 2
    WithNumbers<CRuleExists>,                            // 3
    WithText<CRuleInString>,                             // 4
    WithText<CRuleFirstChar>,                            // 5
    WithoutParameter<CRuleLength>,                       // 6
    WithoutParameter<CRuleLengthMandatory>,              // 7
    nullptr,                                             // 8: no rule
    WithoutParameter<CRuleNumeric>,                      // 9
    WithoutParameter<CRuleNumOpt>,                       // 10
    WithoutParameter<CRuleNumStarOpt>,                   // 11
    PredefExists,                                        // 12
    Radio,                                               // 13
    WithNumbers<CRuleRange>,                             // 14
    WithNumbers<CRuleRangeOpt>,                          // 15
    WithValues<CRulePredefined>,                         // 16
    WithText<CRuleMask>,                                 // 17
    WithText<CRuleADFIDMask>,                            // 18
    WithNumbers<CRuleADF_SpecialMaxUse_Range>,           // 19
    WithoutParameter<CRuleADF_RecordID_LengthMandatory>, // 20
    WithNumbers<CRuleADF_FieldLen_Range>,                // 21
    WithoutParameter<CRuleBlnk>,                         // 22
};

} // namespace

std::unique_ptr<CRule> CreateRule(int number, const RuleDesc& parameter) {
    // The bounds are tested before the table is read, since -1 cast to size_t would be a huge
    // index. Number 8 is within them and is caught by its null entry.
    if (number < 0 || number > kHighestRuleNumber || !kRuleCreators[static_cast<std::size_t>(number)])
        return nullptr;
    return kRuleCreators[static_cast<std::size_t>(number)](parameter);
}
