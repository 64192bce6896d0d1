// The key check: the text a key stroke would leave is refused silently or accepted, possibly rewritten
// together with the typed character for the rules after the one that rewrites it.

#include "FakeRuleHost.h"

#include "core/FieldRuleCharSets.h"
#include "core/rules/Validate.h"
#include "platform/base/Seams.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kTypes[] = {"A", "I"};

// One key stroke: the rules, the text it would leave and the outcome.
struct KeyCase {
    const char* what;
    std::vector<RuleDesc> rules;
    std::string text; // after the key stroke
    char32_t typed;   // a character, not a byte
    // Place of the typed character within text: b typed to give "ab" has 1.
    int selStart;     // in characters
    LONG refusal;     // 0: accepted
    // Left empty, the test does not look at the text or the character afterwards.
    std::string textAfter = {};
    char32_t typedAfter = 0;
};

// GoogleTest finds this by argument type and prints the case name instead of the bytes of the
// struct.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.what;
}

// The order of rules in a case matters. With upper-casing before the set ABC, "ab" reaches the set
// as "AB" and passes; the mask UU99 likewise turns "Ab" into "AB" before the set AB12 sees it.
const KeyCase kKeyCases[] = {
    {"upper-casing then list", {{0}, {1, {}, kTypes}}, "a", 'a', 0, 0, "A", 'A'},
    {"upper-casing then character set", {{0}, {4, "ABC"}}, "ab", 'b', 1, 0, "AB", 'B'},
    {"character outside the set", {{6}, {4, "AB"}}, "ABC", 'C', 2, 16061},
    {"length", {{6}}, "123456", '6', 5, 16001},
    {"length ignores the minimum while typing", {{7}}, "", 0, 0, 0},
    {"first character", {{5, kCharSet6}}, "9", '9', 0, 16066},
    {"numeric has no sign while typing", {{9}}, "-", '-', 0, 16021},
    {"numeric digits", {{9}}, "12", '2', 1, 0},
    {"range types digits", {{14, {}, {}, {1, 10, -1, -32768}}}, "99", '9', 1, 0},
    {"optional range letter", {{15, {}, {}, {0, 2, -1, -32768}}}, "1x", 'x', 1, 16021},
    {"star", {{11}}, "*", '*', 0, 0},
    {"two stars", {{11}}, "**", '*', 1, 16021},
    {"leading blank", {{22}}, " ", ' ', 0, 16076},
    {"inner blank", {{22}}, "A B", ' ', 1, 0},
    {"list accepts any key", {{1, {}, kTypes}}, "Q", 'Q', 0, 0},
    {"mask rewrites", {{17, "UU99"}, {4, "AB12"}}, "Ab", 'b', 1, 0, "AB", 'B'},
    {"mask position", {{17, "UU99"}}, "ABx", 'x', 2, 16056},
    {"mask beyond its end", {{17, "UU99"}}, "AB123", '3', 4, 16056},
    // Characters beyond ASCII count as one place each, whatever their bytes.
    {"length of characters", {{6}}, "\u00FC\u00FC\u00FC\u00FC\u00FC", 0xFC, 4, 0},
    {"length of characters exceeded", {{6}}, "\u00FC\u00FC\u00FC\u00FC\u00FC\u00FC", 0xFC, 5, 16001},
    {"upper-casing beyond ASCII", {{0}}, "a\u00FC", 0xFC, 1, 0, "A\u00DC", 0xDC},
    {"mask takes any character where any fits", {{17, "UX"}}, "A\u00FC", 0xFC, 1, 0},
    {"mask letters are ASCII letters", {{17, "UU"}}, "A\u00FC", 0xFC, 1, 16056},
    {"mask rewrites after a character beyond ASCII", {{17, "XU"}}, "\u00FCb", 'b', 1, 0, "\u00FCB", 'B'},
};

class RuleKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(RuleKeyTest, AcceptsRewritesOrRefusesSilently) {
    const KeyCase& c = GetParam();
    FakeRuleHost host;
    // With these limits "123456" is one character too long, while the empty text passes rule 7 in
    // spite of the minimum of 1.
    host.maximumLength = 5;
    host.minimumLength = 1;
    // Catches message boxes, so that the test can prove that none appeared.
    ScriptedMessageBoxes boxes;
    CValidate validate;
    ASSERT_TRUE(validate.AddRules(c.rules));
    std::string text = c.text;
    int ch = static_cast<int>(c.typed);

    // The text already contains the typed character. Text and character go in by pointer because a
    // rule may rewrite both, and the equal positions stand for an empty selection.
    const BOOL accepted = validate.ValidateKey(nullptr, 1, &text, &ch, c.selStart, c.selStart);

    EXPECT_EQ(accepted, c.refusal == 0 ? TRUE : FALSE);
    // A refusal keeps its message number for the caller although nothing is shown or sounded; -1
    // means that there is none.
    EXPECT_EQ(validate.GetFailureMessageId(), c.refusal == 0 ? -1 : c.refusal);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(host.beeps, 0);
    if (!c.textAfter.empty()) {
        EXPECT_EQ(text, c.textAfter);
        EXPECT_EQ(ch, static_cast<int>(c.typedAfter));
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, RuleKeyTest, testing::ValuesIn(kKeyCases));

} // namespace
