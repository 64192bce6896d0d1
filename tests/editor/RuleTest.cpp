// The value check of every rule: accepted and refused values and the exact message a refusal reports.

#include "FakeRuleHost.h"

#include "core/FieldRuleCharSets.h"
#include "core/ReservedWords.h"
#include "core/TypedValue.h"
#include "core/rules/RuleRange.h"
#include "core/rules/Validate.h"
#include "platform/base/Seams.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <vector>

namespace {

// For rule 1, which compares exactly: "a" is refused although "A" is listed.
constexpr std::string_view kTypes[] = {"A", "I"};
// For rule 16, which also compares exactly but names the refused value in its message.
constexpr std::string_view kStandards[] = {"X12", "EDI"};
// For rule 12: ANY passes without a lookup in the child relation, and other texts such as ACME
// have to be found there.
constexpr std::string_view kPredefined[] = {"ANY"};

// Rule 14 with a single pair of bounds; -1, -32768 closes the list of pairs. Range(1, 32000) gives
// 1, 32000, -1, -32768.
RuleDesc Range(int low, int high) {
    return {14, {}, {}, {low, high, -1, -32768}};
}
// Rule 15 takes the same list of pairs as rule 14 but also accepts an empty value.
RuleDesc RangeOpt(int low, int high) {
    return {15, {}, {}, {low, high, -1, -32768}};
}

// One value check. The input is always written as text and converted to valueType first, since
// some rules treat text and binary numbers differently: a missing child record gives 16051 with
// the value for text, but 16052 without it for an integer.
struct ValueCase {
    const char* what;
    std::vector<RuleDesc> rules;
    std::string input;
    const char* message; // nullptr: accepted; "": refused without a message
    // Changes the host before the check; left empty, the case runs with the host's defaults.
    std::function<void(FakeRuleHost&)> setup = {};
    int valueType = tcTrimmedText;
};

// Makes GoogleTest print the case name when a case fails.
void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << c.what;
}

// Makes a setup step that sets the minimum length. The length is captured by value because the
// step is kept in the table long after this call has returned. With a minimum of 1 an empty value
// counts as missing: rule 1 accepts the empty text without it and reports 16081 with it.
auto Minimum(int length) {
    return [length](FakeRuleHost& host) { host.minimumLength = length; };
}
auto Maximum(int length) {
    return [length](FakeRuleHost& host) { host.maximumLength = length; };
}

// The text contains the minimum length, so it fits the cases that set a minimum of 1. The number
// in front is also what the test expects as the failure id.
const char* const kTooShort =
    "16011 - The \"Name\" field is required and must be at least 1 character(s) long.";
// Shared by the number rules and the range rules: a letter in a range field is reported as not
// numeric, before any bounds are named.
const char* const kNotNumeric = "16021 - The \"Name\" field can contain only numeric values.";
// Also expected for 4294967297, which is 2 to the power of 32 plus 1. Cut down to 32 bits it would
// become 1 and pass as a value in the range, so the check must not lose the upper bits.
const char* const kOutOf1To32000 = "16041 - The \"Name\" field must be in the range 1 to 32000.";
const char* const kOutOf1To10 = "16041 - The \"Name\" field must be in the range 1 to 10.";
// Reported by the character set rule, rule 4.
const char* const kBadCharacter = "16061 - An invalid character was specified in the \"Name\" field.";
// The same words as 16061 but a number of their own, used by the mask rules 17 and 18. In a mask
// the slash makes the next character stand for itself: 99/-99 accepts "12-34" and refuses "12+34".
const char* const kBadMaskCharacter = "16056 - An invalid character was specified in the \"Name\" field.";

// The order decides which message the user gets, as the first refusal reports. An empty name stops
// at rule 7 with 16011; "9ABC" passes the lengths and the character set and stops at rule 5 with
// 16066; "while" gets as far as the reserved words and stops with 16087.
const std::vector<RuleDesc> kVariableName = {
    {6}, {7}, {4, kCharSet5}, {5, kCharSet6}, {2, {}, kReservedWords}};

// The first number of each rule is the rule's kind, and the cases are grouped by it. Neighbouring
// cases mostly differ in one thing, so that a failure points to its cause: "5-" against "-5" for
// the place of the sign, or object type 5203 against 5204 for a member that may have 0 as its
// maximum use.
const ValueCase kValueCases[] = {
    // 1: the allowed values, exactly
    {"list value", {{1, {}, kTypes}}, "I", nullptr},
    {"list other", {{1, {}, kTypes}}, "B", "16082 - An invalid value was specified in the \"Name\" field."},
    {"list lower case",
     {{1, {}, kTypes}},
     "a",
     "16082 - An invalid value was specified in the \"Name\" field."},
    {"list empty optional", {{1, {}, kTypes}}, "", nullptr},
    {"list empty required",
     {{1, {}, kTypes}},
     "",
     "16081 - The \"Name\" field must contain a value.",
     Minimum(1)},
    // 2: reserved words, without regard to case
    {"reserved word",
     {{2, {}, kReservedWords}},
     "while",
     "16087 - The value contained in the \"Name\" field is reserved and can not be specified in this field."},
    {"reserved prefix only", {{2, {}, kReservedWords}}, "WHILEX", nullptr},
    {"reserved empty required",
     {{2, {}, kReservedWords}},
     "",
     "16086 - The \"Name\" field must contain a value.",
     Minimum(1)},
    // 3: the value exists in a child relation
    {"exists found",
     {{3, {}, {}, {15, -1}}},
     "ACME",
     nullptr,
     [](FakeRuleHost& host) { host.children[15] = ChildLookup::Found; }},
    {"exists empty text", {{3, {}, {}, {15, -1}}}, "", nullptr},
    {"exists missing text",
     {{3, {}, {}, {15, -1}}},
     "ACME",
     "16051 - The value specified for field \"Name\" does not exist.  The value is \"ACME\"."},
    {"exists missing number",
     {{3, {}, {}, {15, -1}}},
     "7",
     "16052 - The \"Name\" field value does not exist.",
     {},
     tcInteger},
    {"exists child not opened",
     {{3, {}, {}, {15, -1}}},
     "ACME",
     "",
     [](FakeRuleHost& host) { host.children[15] = ChildLookup::NotOpened; }},
    // 4 and 5: character sets
    {"in set", {{4, kCharSet1}}, "AB-9", nullptr},
    {"outside set", {{4, "AB"}}, "AB-", kBadCharacter},
    {"first character",
     {{5, kCharSet6}},
     "9ABC",
     "16066 - The first character in the \"Name\" field is invalid. "},
    {"first character empty", {{5, kCharSet6}}, "", nullptr},
    // 6, 7: lengths
    {"at maximum", {{6}}, "12345", nullptr, Maximum(5)},
    {"over maximum", {{6}}, "123456", "16001 - The \"Name\" field can not exceed 5 characters.", Maximum(5)},
    {"at maximum in characters, over it in bytes",
     {{6}},
     "\u00FC\u00FC\u00FC\u00FC\u00FC",
     nullptr,
     Maximum(5)},
    {"over maximum in characters",
     {{6}},
     "\u00FC\u00FC\u00FC\u00FC\u00FC\u00FC",
     "16001 - The \"Name\" field can not exceed 5 characters.",
     Maximum(5)},
    {"required empty", {{7}}, "", kTooShort, Minimum(1)},
    {"required over maximum",
     {{7}},
     "123456",
     "16001 - The \"Name\" field can not exceed 5 characters.",
     [](FakeRuleHost& host) { host.maximumLength = 5, host.minimumLength = 1; }},
    // 9, 10, 11: numbers
    {"numeric signed", {{9}}, "-5", nullptr},
    {"numeric sign inside", {{9}}, "5-", kNotNumeric},
    {"numeric required", {{9}}, "", kTooShort, Minimum(1)},
    {"numeric binary as is", {{9}}, "-5", nullptr, {}, tcInteger},
    {"numeric optional empty", {{10}}, "", nullptr},
    {"numeric optional letter", {{10}}, "12a", kNotNumeric},
    {"star", {{11}}, "*", nullptr},
    {"two stars", {{11}}, "**", kNotNumeric},
    // 12: predefined values or a child record
    {"predefined", {{12, {}, kPredefined, {15, -1}}}, "ANY", nullptr},
    {"predefined empty", {{12, {}, kPredefined, {15, -1}}}, "", nullptr},
    {"predefined else exists",
     {{12, {}, kPredefined, {15, -1}}},
     "ACME",
     "16051 - The value specified for field \"Name\" does not exist.  The value is \"ACME\"."},
    // 13: radio buttons
    {"radio chosen", {{13, {}, {}, {2, 0}}}, "1", nullptr, {}, tcInteger},
    {"radio none", {{13, {}, {}, {2, 0}}}, "-1", "16071 - You must select a \"Name\" button.", {}, tcInteger},
    {"radio beyond count",
     {{13, {}, {}, {2, 0}}},
     "2",
     "16072 - An invalid value was specified in the \"Name\" field.",
     {},
     tcInteger},
    // 14, 15: ranges
    {"range inside", {Range(1, 32000)}, "32000", nullptr},
    {"range zero", {Range(1, 32000)}, "0", kOutOf1To32000},
    {"range negative", {Range(1, 32000)}, "-5", kOutOf1To32000},
    {"range letter", {Range(1, 32000)}, "12a", kNotNumeric},
    {"range beyond 32 bits", {Range(1, 32000)}, "4294967297", kOutOf1To32000},
    {"range binary", {Range(1, 32000)}, "0", kOutOf1To32000, {}, tcInteger},
    {"optional range empty", {RangeOpt(0, 2)}, "", nullptr},
    {"optional range above",
     {RangeOpt(0, 2)},
     "3",
     "16041 - The \"Name\" field must be in the range 0 to 2."},
    // 16: predefined values, exactly
    {"predefined value", {{16, {}, kStandards}}, "EDI", nullptr},
    {"predefined lower case",
     {{16, {}, kStandards}},
     "edi",
     "16091 - The value \"edi\" is not valid for the \"Name\" field."},
    {"predefined value empty", {{16, {}, kStandards}}, "", nullptr},
    // 17, 18: masks
    {"mask fits", {{17, "UU99"}}, "ab12", nullptr},
    {"mask digit position", {{17, "UU99"}}, "a1", kBadMaskCharacter},
    {"mask too long", {{17, "UU99"}}, "ab123", kBadMaskCharacter},
    {"mask literal position", {{17, "99/-99"}}, "12-34", nullptr},
    {"mask literal mismatch", {{17, "99/-99"}}, "12+34", kBadMaskCharacter},
    {"id mask last position", {{18, "NNN9"}}, "AB1", nullptr},
    {"id mask last position refused", {{18, "NNN9"}}, "ABC", kBadMaskCharacter},
    // 19: maximum use of structure members
    {"member not a structure",
     {{19, {}, {}, {1, 10, -1, -32768}}},
     "0",
     nullptr,
     [](FakeRuleHost& host) { host.objectType = 5203, host.fieldTexts[4] = "FIELD"; }},
    {"member structure",
     {{19, {}, {}, {1, 10, -1, -32768}}},
     "0",
     kOutOf1To10,
     [](FakeRuleHost& host) { host.objectType = 5204, host.fieldTexts[4] = "STRUCT"; }},
    {"other kind",
     {{19, {}, {}, {1, 10, -1, -32768}}},
     "0",
     kOutOf1To10,
     [](FakeRuleHost& host) { host.objectType = 5202, host.fieldTexts[4] = "FIELD"; }},
    // 20: record id, required when its record-ID information has type 0
    {"record id type 0",
     {{20}},
     "",
     kTooShort,
     [](FakeRuleHost& host) { host.minimumLength = 1, host.recordIdInfo = ChildLookup::Found; }},
    {"record id type 1",
     {{20}},
     "",
     nullptr,
     [](FakeRuleHost& host) {
         // Value and minimum are those of the type 0 case; type 1 in the record-ID information is
         // what makes the empty record id acceptable.
         host.minimumLength = 1, host.recordIdInfo = ChildLookup::Found, host.recordIdType = 1;
     }},
    {"record id no information",
     {{20}},
     "",
     nullptr,
     [](FakeRuleHost& host) { host.minimumLength = 1, host.recordIdInfo = ChildLookup::NoRecord; }},
    {"record id importing",
     {{20}},
     "",
     nullptr,
     [](FakeRuleHost& host) {
         // The type is left as in the type 0 case, which refuses the empty value; importing alone
         // lifts the requirement.
         host.minimumLength = 1, host.recordIdInfo = ChildLookup::Found, host.importing = TRUE;
     }},
    // 21: field lengths
    {"time length",
     {{21, {}, {}, {1, 100, -1, -32768}}},
     "6",
     nullptr,
     [](FakeRuleHost& host) { host.fieldTexts[3] = "TM"; },
     tcSmallInt},
    {"time length refused",
     {{21, {}, {}, {1, 100, -1, -32768}}},
     "5",
     "16042 - Invalid numeric range specified for the \"Name\" field.",
     [](FakeRuleHost& host) { host.fieldTexts[3] = "TM"; },
     tcSmallInt},
    {"field length range",
     {{21, {}, {}, {1, 100, -1, -32768}}},
     "0",
     "16041 - The \"Name\" field must be in the range 1 to 100.",
     [](FakeRuleHost& host) { host.fieldTexts[3] = "AN"; }},
    {"field length required",
     {{21, {}, {}, {1, 100, -1, -32768}}},
     "5",
     "16011 - The \"Name\" field is required and must be at least 2 character(s) long.",
     [](FakeRuleHost& host) { host.minimumLength = 2, host.recordIdInfo = ChildLookup::NoRecord; },
     tcSmallInt},
    {"field length information type 1",
     {{21, {}, {}, {1, 100, -1, -32768}}},
     "5",
     nullptr,
     [](FakeRuleHost& host) {
         // The 5 lies within 1 to 100, so the range is not in question. Without a record-ID record
         // the minimum of 2 leads to 16011; information of type 1 lifts that demand.
         host.minimumLength = 2, host.recordIdInfo = ChildLookup::Found, host.recordIdType = 1;
     },
     tcSmallInt},
    {"field length unreadable information",
     {{21, {}, {}, {1, 100, -1, -32768}}},
     "5",
     nullptr,
     [](FakeRuleHost& host) { host.minimumLength = 2; },
     tcSmallInt},
    {"field length importing",
     {{21, {}, {}, {1, 100, -1, -32768}}},
     "5",
     nullptr,
     [](FakeRuleHost& host) {
         // The same host as in the required case, which reports 16011, except that importing is
         // set and the value is then accepted.
         host.minimumLength = 2, host.recordIdInfo = ChildLookup::NoRecord, host.importing = TRUE;
     },
     tcSmallInt},
    // 22: no leading blank
    {"leading blank", {{22}}, " A", "16076 - An invalid character was specified in the \"Name\" field."},
    {"trailing blank", {{22}}, "A ", nullptr},
    {"blank rule empty", {{22}}, "", nullptr},
    // lists of several rules: the first refusal reports
    {"name empty", kVariableName, "", kTooShort, Minimum(1)},
    {"name digit first", kVariableName, "9ABC",
     "16066 - The first character in the \"Name\" field is invalid. ", Minimum(1)},
    {"name reserved", kVariableName, "while",
     "16087 - The value contained in the \"Name\" field is reserved and can not be specified in this field.",
     Minimum(1)},
    {"name accepted", kVariableName, "MY_VAR1", nullptr, Minimum(1)},
    {"length then characters", {{6}, {4, kCharSet1}}, "A~", kBadCharacter},
};

class RuleValueTest : public testing::TestWithParam<ValueCase> {};

// Runs a case through the whole path: convert the input, check it, free it, report. Acceptance,
// refusal with a message and silent refusal are then told apart by the answer, the boxes shown and
// the failure id.
TEST_P(RuleValueTest, AcceptsOrReportsItsMessage) {
    const ValueCase& c = GetParam();
    FakeRuleHost host;
    // Calling an empty std::function throws, so cases without a setup step have to be skipped.
    if (c.setup)
        c.setup(host);
    // Must exist before the report, as it records the boxes that would otherwise open.
    ScriptedMessageBoxes boxes;
    CValidate validate;
    ASSERT_TRUE(validate.AddRules(c.rules));
    void* value = AllocTypedValue(c.valueType, 0);
    // The check expects a value in the storage of its type, so a failed conversion ends the case
    // here.
    ASSERT_TRUE(ConvertTypedValue(c.valueType, value, tcText, &c.input));

    const BOOL accepted = validate.ValidateValue(nullptr, 1, c.valueType, value);
    // The value is gone before the report is made. A message that quotes it, such as 16051 with
    // "ACME", has to use what the rule kept during the check.
    FreeTypedValue(c.valueType, value);
    // Called for accepted values too, which shows that a report without a failure stays silent.
    validate.ReportFailure(nullptr, 1);

    if (!c.message) {
        EXPECT_TRUE(accepted);
        EXPECT_EQ(validate.GetFailureMessageId(), -1);
        EXPECT_TRUE(boxes.shown.empty());
        return;
    }
    EXPECT_FALSE(accepted);
    // A silent refusal leaves the id at -1, just like acceptance; the returned FALSE is the only
    // sign of it.
    if (*c.message == '\0') {
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_EQ(validate.GetFailureMessageId(), -1);
        return;
    }
    // Stops here if no box was shown, because the next line reads the first one.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, c.message);
    // stol reads the digits at the front and stops at the blank, so "16082 - An invalid value..."
    // gives 16082.
    EXPECT_EQ(validate.GetFailureMessageId(), std::stol(c.message));
}

INSTANTIATE_TEST_SUITE_P(Rules, RuleValueTest, testing::ValuesIn(kValueCases));

// Four letters against a maximum of 3, with the editor view on: the refusal stands, but the user
// hears one beep and gets no box.
TEST(RuleTest, AnOverLongValueBeepsInAnOpenEditorInsteadOfReporting) {
    FakeRuleHost host;
    host.maximumLength = 3;
    host.editorView = TRUE;
    ScriptedMessageBoxes boxes;
    CValidate validate;
    const RuleDesc rules[] = {{6}};
    ASSERT_TRUE(validate.AddRules(rules));
    std::string value = "ABCD";
    EXPECT_FALSE(validate.ValidateValue(nullptr, 1, tcTrimmedText, &value));
    validate.ReportFailure(nullptr, 1);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(host.beeps, 1);
}

// A save refused by a stored value longer than the field must say so: a beep alone leaves the user looking
// at an editor where nothing happened.
TEST(RuleTest, AnOverLongValueRefusingASaveIsNamedEvenInAnOpenEditor) {
    FakeRuleHost host;
    host.maximumLength = 3;
    host.editorView = TRUE;
    // The one setting that differs from the test before; it turns the beep into the message box.
    host.saving = TRUE;
    ScriptedMessageBoxes boxes;
    CValidate validate;
    const RuleDesc rules[] = {{6}};
    ASSERT_TRUE(validate.AddRules(rules));
    std::string value = "ABCD";
    EXPECT_FALSE(validate.ValidateValue(nullptr, 1, tcTrimmedText, &value));
    validate.ReportFailure(nullptr, 1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "16001 - The \"Name\" field can not exceed 3 characters.");
    EXPECT_EQ(host.beeps, 0);
}

// The upper-casing rule hands its result to the host to store, and the host's answer becomes the
// result of the check.
TEST(RuleTest, UpperCasingStoresTheTextBackAndAnswersWhatTheStoreAnswers) {
    FakeRuleHost host;
    CValidate validate;
    const RuleDesc rules[] = {{0}};
    ASSERT_TRUE(validate.AddRules(rules));
    std::string value = "abc1";
    EXPECT_TRUE(validate.ValidateValue(nullptr, 1, tcTrimmedText, &value));
    // The stored text is the upper-case form, with the digit left as it was.
    EXPECT_EQ(host.stored, std::vector<std::string>{"ABC1"});

    std::string upper = "ABC1";
    EXPECT_TRUE(validate.ValidateValue(nullptr, 1, tcTrimmedText, &upper));
    EXPECT_EQ(host.stored.size(), 1u) << "an upper-case value is not stored again";

    host.storeAnswer = FALSE;
    // The check needs a lower-case text here, since an upper-case one is not stored and would
    // pass. That value can be used again shows that the rule left the caller's "abc1" alone and
    // gave "ABC1" to the host only.
    EXPECT_FALSE(validate.ValidateValue(nullptr, 1, tcTrimmedText, &value));
    // A failed store has no message of its own, so no failure id is set.
    EXPECT_EQ(validate.GetFailureMessageId(), -1);
}

// Each mask character handles the character at its place: U turns a and b into A and B, L turns C
// and D into c and d, C turns x into X, and M takes the slash unchanged.
TEST(RuleTest, MasksRewriteTheValueAsItMatches) {
    FakeRuleHost host;
    CValidate validate;
    const RuleDesc rules[] = {{17, "UULLCM"}};
    ASSERT_TRUE(validate.AddRules(rules));
    std::string value = "abCDx/";
    EXPECT_TRUE(validate.ValidateValue(nullptr, 1, tcTrimmedText, &value));
    // Unlike upper-casing by rule 0, a mask writes its result into the value that was passed in.
    EXPECT_EQ(value, "ABcdX/");
}

// Uses the rule directly, without CValidate, so the test itself asks for the report after the
// refusal.
TEST(RuleTest, RangesWithSeveralPairsAcceptAnyPairAndReportTheGeneralMessage) {
    FakeRuleHost host;
    ScriptedMessageBoxes boxes;
    // Two pairs, 1 to 5 and 10 to 20, and then the pair that ends the list.
    static constexpr int kRanges[] = {1, 5, 10, 20, -1, -32768};
    CRuleRange rule(kRanges);
    // These are the bounds of both pairs, so the test also fixes that the bounds belong to the
    // range.
    for (const char* inside : {"1", "5", "10", "20"}) {
        std::string value = inside;
        EXPECT_TRUE(rule.CheckValue(nullptr, 1, tcText, &value)) << inside;
    }
    // 7 lies in the gap between the pairs: above 5 and below 10.
    std::string value = "7";
    EXPECT_FALSE(rule.CheckValue(nullptr, 1, tcText, &value));
    rule.ReportError(nullptr, 1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    // With one pair the message is 16041 and names both bounds; with several there is no single
    // range to name, so the general 16042 is used.
    EXPECT_EQ(boxes.shown[0].text, "16042 - Invalid numeric range specified for the \"Name\" field.");
}

// Without a count there is no upper limit, so button 7 passes, whereas in the table a count of 2
// refuses index 2 with 16072.
TEST(RuleTest, ARadioGroupWithoutCountAcceptsAnyButton) {
    CValidate validate;
    const RuleDesc rules[] = {{13}};
    ASSERT_TRUE(validate.AddRules(rules));
    LONG index = 7;
    EXPECT_TRUE(validate.ValidateValue(nullptr, 1, tcInteger, &index));
    // -1 stands for no chosen button, which is refused with or without a count.
    index = -1;
    EXPECT_FALSE(validate.ValidateValue(nullptr, 1, tcInteger, &index));
    EXPECT_EQ(validate.GetFailureMessageId(), 16071);
}

// The list names the relations 3 and 7, then the end marker -1, and a 9 behind the marker that
// must not be reached.
TEST(RuleTest, ExistenceLooksInEachRelationUntilTheEndMarker) {
    FakeRuleHost host;
    // Only relation 7 has the record, so the search has to go on after relation 3 finds nothing.
    host.children[7] = ChildLookup::Found;
    CValidate validate;
    const RuleDesc rules[] = {{3, {}, {}, {3, 7, -1, 9}}};
    ASSERT_TRUE(validate.AddRules(rules));
    std::string value = "ACME";
    EXPECT_TRUE(validate.ValidateValue(nullptr, 1, tcTrimmedText, &value));
    // Checks the order as well as the number of lookups: 3 first, then 7, and no lookup in 9.
    EXPECT_EQ(host.relationsAsked, (std::vector<int>{3, 7}));
}

} // namespace
