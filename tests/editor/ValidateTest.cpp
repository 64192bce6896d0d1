// The validator: building it from a rule list, running the rules in order and reporting the refusal.

#include "FakeRuleHost.h"

#include "core/ObjectRegistry.h"
#include "core/TypedValue.h"
#include "core/rules/Rule.h"
#include "core/rules/RuleFactory.h"
#include "core/rules/Validate.h"
#include "platform/base/Seams.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks how rule descriptors become a working validator. CreateRule turns a rule number into an
// object, CValidate::AddRules does so for a list up to its end marker, and ValidateValue runs the
// rules in order until one refuses. The refusing rule's message id is kept for ReportFailure,
// which shows it in a box, and -1 stands for no failure. The tests also cover the registry's own
// rule lists and who deletes a rule object.
TEST(ValidateTest, EveryRuleNumberCreatesItsClass) {
    // The position is the rule number: 6 is CRuleLength, and the null at 8 marks a number inside
    // the range that has no class.
    const char* const kClasses[] = {"CRuleCaps",
                                    "CRuleCharList",
                                    "CRuleNotCharList",
                                    "CRuleExists",
                                    "CRuleInString",
                                    "CRuleFirstChar",
                                    "CRuleLength",
                                    "CRuleLengthMandatory",
                                    nullptr,
                                    "CRuleNumeric",
                                    "CRuleNumOpt",
                                    "CRuleNumStarOpt",
                                    "CRulePredefExists",
                                    "CRuleRadio",
                                    "CRuleRange",
                                    "CRuleRangeOpt",
                                    "CRulePredefined",
                                    "CRuleMask",
                                    "CRuleADFIDMask",
                                    "CRuleADF_SpecialMaxUse_Range",
                                    "CRuleADF_RecordID_LengthMandatory",
                                    "CRuleADF_FieldLen_Range",
                                    "CRuleBlnk"};
    const RuleDesc parameter{0};
    // The table needs an entry for each number up to kHighestRuleNumber; raising that constant
    // without adding a name here would read past the end.
    for (int number = 0; number <= kHighestRuleNumber; ++number) {
        const auto rule = CreateRule(number, parameter);
        if (!kClasses[number]) {
            EXPECT_EQ(rule, nullptr) << number;
            continue;
        }
        ASSERT_NE(rule, nullptr) << number;
        EXPECT_STREQ(rule->GetRuntimeClass()->m_lpszClassName, kClasses[number]);
    }
    // 23 is the end marker of rule lists, so it creates no rule, and neither does a number below
    // zero.
    EXPECT_EQ(CreateRule(23, parameter), nullptr);
    EXPECT_EQ(CreateRule(-1, parameter), nullptr);
}

TEST(ValidateTest, ListsStopAtTheEndMarkerAndFailOnANumberWithoutRule) {
    FakeRuleHost host;
    host.maximumLength = 3;
    struct ListCase {
        std::vector<RuleDesc> rules;
        BOOL built;
    };
    // An empty list builds. In the second list 99 would fail, but reading stops at 23 before
    // reaching it. 8 and 24 both fail, which shows that 23 alone ends a list and other numbers
    // without a rule are errors.
    const ListCase cases[] = {
        {{}, TRUE},
        {{{6}, {23}, {99}}, TRUE},
        {{{6}, {8}}, FALSE},
        {{{6}, {24}}, FALSE},
    };
    for (const ListCase& c : cases) {
        CValidate validate;
        EXPECT_EQ(validate.AddRules(c.rules), c.built) << c.rules.size();
    }
    CValidate validate;
    const RuleDesc rules[] = {{6}, {23}, {99}};
    ASSERT_TRUE(validate.AddRules(rules));
    // Four characters against the maximum of 3, so rule 6 has to refuse.
    std::string value = "ABCD";
    EXPECT_FALSE(validate.ValidateValue(nullptr, 1, tcText, &value)) << "the rule before the end marker runs";
}

TEST(ValidateTest, EveryRuleListOfTheRegistryBuildsAValidator) {
    for (const ObjectRegistryEntry& entry : ObjectRegistry())
        for (const FieldMapEntry& field : entry.desc->fields) {
            CValidate validate;
            // A field whose list holds a number without a rule fails here, and the output names
            // its object type and keyword.
            EXPECT_TRUE(validate.AddRules(field.field.rules))
                << entry.objectType << " " << field.field.keyword.keyword;
        }
}

TEST(ValidateTest, OnlyTheFirstRefusalIsRememberedAndReportedOnce) {
    FakeRuleHost host;
    host.maximumLength = 3;
    ScriptedMessageBoxes boxes;
    CValidate validate;
    // Order matters: "ABCD" fails rule 4 because C and D are not in "AB", and rule 6 because 4 is
    // more than 3. Rule 4 comes first, so its 16061 is the id kept.
    const RuleDesc rules[] = {{4, "AB"}, {6}};
    ASSERT_TRUE(validate.AddRules(rules));
    std::string value = "ABCD"; // refused by both rules
    EXPECT_FALSE(validate.ValidateValue(nullptr, 1, tcText, &value));
    EXPECT_EQ(validate.GetFailureMessageId(), 16061);
    validate.ReportFailure(nullptr, 1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "16061 - An invalid character was specified in the \"Name\" field.");

    // Passes both rules, with letters from "AB" and a length of 2. The accepted value also resets
    // the remembered id, so the next ReportFailure adds no box.
    std::string accepted = "AB";
    EXPECT_TRUE(validate.ValidateValue(nullptr, 1, tcText, &accepted));
    EXPECT_EQ(validate.GetFailureMessageId(), -1);
    validate.ReportFailure(nullptr, 1);
    EXPECT_EQ(boxes.shown.size(), 1u) << "nothing to report after an accepted value";
}

TEST(ValidateTest, AValidatorWithoutRulesAcceptsEverything) {
    CValidate validate;
    std::string text = "anything";
    int ch = 'g';
    EXPECT_TRUE(validate.ValidateValue(nullptr, 1, tcText, &text));
    EXPECT_TRUE(validate.ValidateKey(nullptr, 1, &text, &ch, 7, 7));
    EXPECT_EQ(validate.GetFailureMessageId(), -1);
}

// Counts destructions in an int owned by the test, which must outlive every rule that refers to
// it.
struct CountedRule : CRule {
    explicit CountedRule(int& destroyed) : m_destroyed(destroyed) {}
    ~CountedRule() override { ++m_destroyed; }
    int& m_destroyed;
};

TEST(ValidateTest, DestroysOnlyTheRulesItOwns) {
    int destroyed = 0;
    // Lives on the stack, so the validator must not delete it; FALSE below says that ownership
    // stays here.
    CountedRule shared(destroyed);
    {
        // The inner scope destroys the validator before the count is read.
        CValidate validate;
        ASSERT_TRUE(validate.AddRuleObject(new CountedRule(destroyed), TRUE));
        ASSERT_TRUE(validate.AddRuleObject(&shared, FALSE));
        ASSERT_TRUE(validate.AddRuleObject(nullptr, FALSE));
        std::string value;
        EXPECT_TRUE(validate.ValidateValue(nullptr, 1, tcText, &value)) << "a missing entry is skipped";
    }
    // Only the rule handed over with TRUE is gone by now; shared is destroyed after this check,
    // when the test returns.
    EXPECT_EQ(destroyed, 1);
}

} // namespace
