/*
 * Runs map command texts through CMapCmdProcessor and compares the outcome, and mostly the exact
 * message, with what is expected. The single-line syntax cases go through tables that
 * ExpectValidation walks, while nesting depth, reporting and display form have tests of their own.
 * Every processor here is built without a model, so the cases depend on the text alone. The second
 * constructor argument decides whether a refusal also reaches the message sink or can only be read
 * back through GetMessage.
 */
#include "compile/language/MapCmdProcessor.h"

#include "tests/compile/language/MapCSModelDouble.h"

#include <gtest/gtest.h>

namespace {

// The message is compared as a whole, so its quoting, its punctuation and the spelling of the
// token it found all count.
struct ValidationCase {
    const char* text;
    const char* message; // nullptr: valid
};

// Builds a new processor for each case, because a processor keeps its last message and one case
// could otherwise be judged by the text another left behind. The command text is added to a
// failure to tell which row broke.
void ExpectValidation(std::initializer_list<ValidationCase> cases) {
    for (const ValidationCase& c : cases) {
        CMapCmdProcessor processor(nullptr, 1);
        EXPECT_EQ(processor.ValidateCommandText(c.text), c.message == nullptr) << c.text;
        // Valid rows say nothing about the message, since a successful validation does not reset
        // it.
        if (c.message) {
            EXPECT_EQ(processor.GetMessage(), c.message) << c.text;
        }
    }
}

// Each command line with the message of its refusal, or nullptr when it is valid. Without a model names
// and unknown references pass: only the syntax is checked.
TEST(MapCmdProcessorValidate, CommandsAndTheirMessages) {
    // In these literals "\\1\\\\" is the text \1\\, a reference by number. Keywords are accepted
    // in different case, as MapTo and mapto show. A refusal names the first token that does not
    // fit: in "x == 1" the first "=" is the assignment, so the second one stands where an operand
    // is due.
    ExpectValidation({
        {"\\1\\\\ = 1", nullptr},
        {"Name = 1 + 2 * 3", nullptr},
        {"x EQ (a + -b) % 3", nullptr},
        {"x = - - 1", nullptr},
        {"x = NOT NOT a AND b OR c", nullptr},
        {"x = 1 2", "Expecting operator, found \"2\""},
        {"x = (1 + 2", "Expecting token \")\", found \"<end-of-line>\" instead"},
        {"x = (1 + 2))", "Expecting token \"<end-of-line>\", found \")\" instead"},
        {"x = ", "Expecting operand, found \"<end-of-line>\""},
        {"x = 1 +", "Expecting operand, found \"<end-of-line>\""},
        {"x = * 2", "Expecting operand, found \"*\""},
        {"x == 1", "Expecting operand, found \"=\""},
        {"x = 1 NOT 2", "Expecting binary operator, found \"NOT\""},
        {"x = a (b)", "Expecting operator, found \"(\""},
        {"x = IF", "Unexpected token \"IF\" in expression"},
        {"x 1", "Expecting token \"=\", found \"1\" instead"},
        {"x = 'open", "Incomplete string literal: 'open"},
        {"? = 1", "Unrecognized token: \"?\""},
        {"", "Token \"<end-of-line>\" is not valid to start a command"},
        {"= 1", "Token \"=\" is not valid to start a command"},
        {"'abc' = 1", "Token \"'abc'\" is not valid to start a command"},
        {"Length(x)", "Token \"Length\" is not valid to start a command"},
        {"MapTo (\\1\\\\)", nullptr},
        {"mapto (\\99\\\\, a + 1)", nullptr},
        {"MapTo (THIS)", nullptr},
        {"MapTo (x)", "Command argument must be a target element"},
        {"MapTo \\1\\\\", "Expecting token \"(\", found \"\\1\\\\\" instead"},
        {"MapTo (\\1\\\\ 5", "Expecting token \")\", found \"5\" instead"},
        {"MapTo (\\1\\\\) x", "Expecting token \"<end-of-line>\", found \"x\" instead"},
        {"If (a = 1)", nullptr},
        {"ElseIf (a <> 'x')", nullptr},
        {"Qualify (a > 1 AND b LE 2)", nullptr},
        {"IF a", "Expecting token \"(\", found \"a\" instead"},
        {"If (a = 1) x", "Expecting token \"<end-of-line>\", found \"x\" instead"},
        {"Else", nullptr},
        {"Default", nullptr},
        {"EndIf x", "Expecting token \"<end-of-line>\", found \"x\" instead"},
        {"Error (1, 2, 'msg')", nullptr},
        {"Error (1, 2)", "Expecting token \",\", found \")\" instead"},
        {"SetProperty ('a', b)", nullptr},
        {"MapChain ('x')", nullptr},
        {"MapSwitch ('x', 'y')", "Expecting token \")\", found \",\" instead"},
        {"MapImbed 'x'", "Expecting token \"(\", found \"'x'\" instead"},
    });
}

// A stored text nests only so deep: past the bound the command is refused, however deep it goes, and never
// exhausts the stack; at the bound it is still checked as usual.
TEST(MapCmdProcessorValidate, NestingIsBoundedAtAThousandLevels) {
    // Repeats the opening text and closes it after a single operand: "(" with 2 levels gives "x =
    // ((a))", and "Concat(a, " with 2 levels gives "x = Concat(a, Concat(a, a))".
    auto nested = [](const std::string& open, int levels) {
        std::string text = "x = ";
        for (int i = 0; i < levels; ++i)
            text += open;
        text += "a";
        // One closing parenthesis per level balances the text only because each opening string
        // holds exactly one "(".
        text.append(std::size_t(levels), ')');
        return text;
    };
    const char* tooDeep = "Parentheses and functions nested deeper than 1000 levels";
    // The 1000 and 1001 rows fix the bound from both sides. The far deeper ones must give the same
    // message, for plain parentheses as well as for function calls.
    const struct {
        std::string open;
        int levels;
        const char* message;
    } cases[] = {
        {"(", 1000, nullptr},      {"(", 1001, tooDeep},        {"(", 30000, tooDeep},
        {"Upper(", 1000, nullptr}, {"Upper(", 100000, tooDeep}, {"Concat(a, ", 100000, tooDeep},
    };
    for (const auto& c : cases) {
        // The trace names the opening text and the depth instead of the command, which for Concat
        // runs to over a million characters.
        SCOPED_TRACE(c.open + " x " + std::to_string(c.levels));
        CMapCmdProcessor processor(nullptr, 1);
        EXPECT_EQ(processor.ValidateCommandText(nested(c.open, c.levels)), c.message == nullptr);
        if (c.message)
            EXPECT_EQ(processor.GetMessage(), c.message);
    }
}

TEST(MapCmdProcessorValidate, FunctionCalls) {
    // Argument counts show in the token that is missed: too few arguments ask for ",", too many
    // for ")". SUBSTRING takes two or three, so one argument fails at ")" and a fourth fails at
    // the third comma. FOUND, CREATED and OCCURRENCE refuse a name or literal where an element
    // reference is due.
    ExpectValidation({
        {"x = LENGTH(a)", nullptr},
        {"x = Concat(a, 'b') + Find(a, 'b', 1)", nullptr},
        {"x = DATE() + TIME()", nullptr},
        {"x = SUBSTRING(a, 1)", nullptr},
        {"x = SUBSTRING(a, 1, 2)", nullptr},
        {"x = TRANSLATE(a, b, c)", nullptr},
        {"x = TRANSLATE(a, b, c, TRUE, 'x')", nullptr},
        {"x = ISEMPTY(a) AND VALIDATE(a, 'N')", nullptr},
        {"x = CHAR(1 + 2)", nullptr},
        {"x = CREATED(\\1\\\\)", nullptr},
        {"x = occur()", nullptr},
        {"x = OCCURRENCE(\\2\\\\)", nullptr},
        {"x = LENGTH a", "Expecting left parenthesis after function - received \"a\""},
        {"x = LENGTH()", "Expecting operand, found \")\""},
        {"x = LENGTH(a, b)", "Expecting token \")\", found \",\" instead"},
        {"x = DATE(1)", "Expecting token \")\", found \"1\" instead"},
        {"x = SUBSTRING(a)", "Expecting token \",\", found \")\" instead"},
        {"x = SUBSTRING(a, 1, 2, 3)", "Expecting token \")\", found \",\" instead"},
        {"x = TRANSLATE(a, b, c, TRUE, 'x', 1)", "Expecting token \")\", found \",\" instead"},
        {"x = FOUND(a)", "Expecting source element, found \"a\""},
        {"x = CREATED('a')", "Expecting target element, found \"'a'\""},
        {"x = OCCURRENCE(5)", "Expecting source element, found \"5\""},
        {"x = a LENGTH(b)", "Expecting operator, found \"LENGTH\""},
        {"x = UPPER(a", "Expecting token \")\", found \"<end-of-line>\" instead"},
    });
}

TEST(MapCmdProcessorValidate, NotQuietReportsTheErrorAndTheCommand) {
    RecordingMessageSink sink;
    // With 0 as the second argument a refusal is reported, with 1 it is not.
    CMapCmdProcessor processor(nullptr, 0);
    EXPECT_FALSE(processor.ValidateCommandText("x = 1 2   "));
    ASSERT_EQ(sink.reports.size(), 2u);
    EXPECT_EQ(sink.reports[0].id, 16755u);
    EXPECT_EQ(sink.reports[0].text, "Map command error: Expecting operator, found \"2\".");
    EXPECT_EQ(sink.reports[1].id, 16756u);
    // The three trailing blanks of the command are gone before the closing period is added.
    EXPECT_EQ(sink.reports[1].text, "Detected in command: x = 1 2.");
}

TEST(MapCmdProcessorValidate, QuietReportsNothingAndSuccessKeepsTheLastMessage) {
    RecordingMessageSink sink;
    CMapCmdProcessor processor(nullptr, 1);
    EXPECT_FALSE(processor.ValidateCommandText("x = ; 1"));
    EXPECT_TRUE(processor.ValidateCommandText("x = 1"));
    // The message still belongs to the first, refused command, so callers must go by the return
    // value and not by whether a message is present.
    EXPECT_EQ(processor.GetMessage(), "Unrecognized token: \";\"");
    EXPECT_TRUE(sink.reports.empty());
}

TEST(MapCmdProcessorValidate, CompilingNeedsAModel) {
    CMapCmdProcessor processor(nullptr, 1);
    // The same command text passes validation without a model, so the failure comes from compiling
    // and not from the syntax.
    CMapCSTreeNode node(1, 0, "C", "", "\\1\\\\ = 1");
    EXPECT_FALSE(processor.ProcessNode(node, CMapCSSymbol{}));
}

TEST(MapCmdProcessorValidate, DisplayFormWithoutAModel) {
    CMapCmdProcessor processor(nullptr, 1);
    // Only the trailing blanks are dropped; leading and inner ones stay, and the numbered
    // reference stays as it is stored.
    EXPECT_EQ(processor.ToDisplayForm("  \\12\\\\ =  'a'  "), "  \\12\\\\ =  'a'");
    // A text that cannot be split into tokens, here for its open literal, is shown unchanged
    // behind a prefix.
    EXPECT_EQ(processor.ToDisplayForm("x = 'open"), "(Internal format) x = 'open");
}

} // namespace
