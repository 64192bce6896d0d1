// The host value checks of a mapped element, one check record per row: the message that wins, the fields
// it flags and its value; then the same checks as the composition root installs them behind the literal
// check of the stored objects.
#include "compile/hostedit/EditLiteralValue.h"

#include "core/LiteralCheck.h"
#include "tests/compile/generator/GeneratorTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace csgen::test {
namespace {

// Fills a fixed-width field: blanks to the end, no terminating null, and longer text cut to N
// characters. An empty text leaves the field blank.
template <std::size_t N> void Put(char (&area)[N], const std::string& text) {
    std::memset(area, ' ', N);
    std::memcpy(area, text.data(), std::min(N, text.size()));
}

// The defaults describe a send element with nothing mapped, so a table row can stop after the last
// member it needs. Members are set by position, so their order must match the rows.
struct Element {
    char direction = 'S';
    std::string field;
    std::string literal;
    std::vector<std::pair<std::string, std::string>> accumulators; // name, action
    std::string dataType = "AN";
    // Copied without a length check, so a value must be at least as long as the record's loop id
    // field.
    std::string loopId = "      ";
    char noValueAllowed = 'N';
};

// Turns the readable form into the fixed-width record that the checks take.
LiteralCheckInput MakeRecord(const Element& element) {
    LiteralCheckInput record;
    // Blanks everything first, so members not set below count as not given. The single-character
    // members must be set after this.
    std::memset(&record, ' ', sizeof record);
    Put(record.name, element.field);
    Put(record.dataType, element.dataType);
    // Names take the first four attributes and actions the next four, so the second pair goes to
    // attributes 1 and 5. More than four pairs would let names run into the actions.
    for (std::size_t k = 0; k < element.accumulators.size(); ++k) {
        Put(record.attributes[k], element.accumulators[k].first);
        Put(record.attributes[k + 4], element.accumulators[k].second);
    }
    Put(record.literal, element.literal);
    record.kind = element.direction;
    std::memcpy(record.loopId, element.loopId.data(), sizeof record.loopId);
    record.noValueAllowed = element.noValueAllowed;
    record.yesNoIndicator = 'N';
    return record;
}

// The comparable part of a check result, in plain strings and indices, so that a table row can
// state it directly.
struct Outcome {
    std::string messageId; // blank when accepted
    // In ascending order, as the flags are scanned. In the rows below 0 is the field, 1 and 2 are
    // the first accumulator and its action, 4 is the second action and 9 the literal.
    std::vector<int> flagged;
    std::string value; // the one value, when there is one
};

// Runs the checks once with a fresh environment, result and flag set, so no row sees what another
// left behind. The record is taken by reference because the checks edit it in place.
Outcome Check(LiteralCheckInput& record) {
    Environment environment;
    HostEditResult result = MakeHostEditResult();
    FieldFlags flags{};
    // A refused value is still a completed check: the call answers 0 and leaves the environment's
    // codes at 0, and the refusal shows only in the message id and the flags.
    EXPECT_EQ(EditLiteralValue(result, environment.env, record, flags), 0);
    EXPECT_EQ(environment.env.returnCode, 0);
    EXPECT_EQ(environment.env.reasonCode, 0);
    // The id fills its array without a terminating null, so the length is given explicitly.
    Outcome outcome{std::string(result.messageId, sizeof result.messageId), {}, {}};
    for (std::size_t i = 0; i < flags.size(); ++i)
        if (flags[i] == kFieldInError)
            outcome.flagged.push_back(int(i));
    // With any other count the value stays empty, which the rows expect when the message carries
    // none.
    if (result.valueCount == 1) {
        const std::string values(result.values, sizeof result.values);
        // Cuts the trailing blanks. For an all-blank area the search gives npos, and npos + 1
        // wraps to 0, which yields an empty string.
        outcome.value = values.substr(0, values.find_last_not_of(' ') + 1);
    }
    return outcome;
}

// Six blanks, the full width of a message id, mean that the record was accepted.
const std::string kNone = "      ";
const std::vector<int> kLiteral{9};

// The same literal can be right in one direction and wrong in the other: &SET VLPROLOG passes on
// send and gives TP0431 on receive, while &ISA01 passes on receive and gives TP0260 on send. Each
// row expects a single message even when a record leaves several fields at fault, as when nothing
// is given and fields 0, 1, 2 and 9 are flagged together.
TEST(EditLiteralValueTest, EachRecordGetsItsMessageFlagsAndValue) {
    // Built by count, because a quoted string of null characters would convert to an empty
    // std::string. Null bytes stand for an unknown loop and pass the loop check, whereas blanks
    // mean outside a loop and give TP0442.
    const std::string zeros(6, '\0');
    const struct {
        const char* title;
        Element element;
        // The value is the text at which a check stopped. &IF(A = ) stops at the closing
        // parenthesis, and an unknown &FOO after a condition is reported by name with TP0420.
        // Alone, &FOO gives TP0260 and no value.
        Outcome expected;
    } cases[] = {
        {"lower-case accumulator", {'S', "AMOUNT", "", {{"g1", "A"}}}, {kNone, {}, ""}},
        {"no accumulator name", {'S', "AMOUNT", "", {{"X1", "A"}}}, {"TP0229", {1}, ""}},
        {"blank and letter", {'S', "AMOUNT", "", {{" A", "A"}}}, {"TP0229", {1}, ""}},
        {"bad character", {'S', "AMOUNT", "", {{"G~", "A"}}}, {"TP0019", {1}, ""}},
        {"accumulator without action", {'S', "AMOUNT", "", {{"G1", ""}}}, {"TP0032", {2}, ""}},
        {"action without accumulator", {'S', "AMOUNT", "", {{"", "A"}}}, {"TP0032", {1}, ""}},
        {"two map actions", {'S', "AMOUNT", "", {{"G1", "MA"}, {"G2", "MA"}}}, {"TP0213", {4}, ""}},
        {"map without add on send", {'S', "AMOUNT", "", {{"G1", "M"}}}, {"TP0232", {0}, ""}},
        {"set on send", {'S', "", "&SET MYVAR,1,*"}, {kNone, {}, ""}},
        {"set on receive", {'R', "", "&SET MYVAR,1,*"}, {kNone, {}, ""}},
        {"set part neither digits nor *", {'S', "", "&SET MYVAR,X"}, {"TP0424", kLiteral, ""}},
        {"set three parts", {'S', "", "&SET MYVAR,1,2,3"}, {"TP0424", kLiteral, ""}},
        {"variable beginning with a digit", {'S', "", "&SET 9X"}, {"TP0438", kLiteral, ""}},
        {"variable name too long", {'S', "", "&SET ABCDEFGHIJKLMNOPQ"}, {"TP0422", kLiteral, ""}},
        {"variable without name", {'S', "", "&SAVE"}, {"TP0423", kLiteral, ""}},
        {"variable beginning with P", {'S', "", "&save pvar"}, {"TP0430", kLiteral, ""}},
        {"local set of a global", {'S', "", "&LSET GVAR"}, {"TP0432", kLiteral, ""}},
        {"send special variable on send", {'S', "", "&SET VLPROLOG"}, {kNone, {}, ""}},
        {"send special variable on receive", {'R', "", "&SET VLPROLOG"}, {"TP0431", kLiteral, ""}},
        {"two named variables", {'S', "", "&SET A &SAVE B"}, {"TP0428", kLiteral, ""}},
        {"error level 4", {'S', "", "&ERR(4,100,200,TEXT)"}, {"TP0434", kLiteral, ""}},
        {"error code not digits", {'S', "", "&ERR(1,1X0,200,TEXT)"}, {"TP0435", kLiteral, ""}},
        {"error group without close", {'S', "", "&ERR(1,100,200,TEXT"}, {"TP0437", kLiteral, ""}},
        {"word after the error group", {'S', "", "&ERR(1,100,200,TEXT) X"}, {"TP0433", kLiteral, ""}},
        {"error group", {'S', "", "&ERR(1,100,200,'A, B')"}, {kNone, {}, ""}},
        {"error with a field", {'S', "AMOUNT", "&ERR(1,100,200,TEXT)"}, {"TP0265", {0}, ""}},
        {"bad expression", {'S', "", "&IF(A = )"}, {"TP0266", kLiteral, ")"}},
        {"condition with a value", {'S', "", "&IF(A = 1) 'X'"}, {kNone, {}, ""}},
        {"condition giving nothing", {'S', "", "&IF(A = 1)"}, {"TP0059", {0, 9}, ""}},
        {"condition on a send literal", {'R', "AMOUNT", "&IF(A = 1) &IFDATA"}, {"TP0260", kLiteral, ""}},
        {"condition not first", {'S', "", "&DATE &IF(A = 1)"}, {"TP0421", kLiteral, ""}},
        {"unknown literal after a condition", {'S', "", "&IF(A = 1) &FOO X"}, {"TP0420", kLiteral, "&FOO"}},
        {"envelope literal on receive", {'R', "ISAFLD", "&ISA01"}, {kNone, {}, ""}},
        {"envelope literal on send", {'S', "ISAFLD", "&ISA01"}, {"TP0260", kLiteral, ""}},
        {"unknown literal", {'S', "", "  &FOO"}, {"TP0260", kLiteral, ""}},
        {"send literal on receive", {'R', "AMOUNT", "&IFDATA &SET X"}, {"TP0265", {0}, ""}},
        {"deferred use on receive", {'R', "", "&DEFERRED &USE X"}, {"TP0425", kLiteral, ""}},
        {"deferred use on send", {'S', "", "&DEFERRED &USE X"}, {kNone, {}, ""}},
        {"deferred without use", {'S', "", "&DEFERRED &DATE"}, {"TP0427", kLiteral, ""}},
        {"if-data with use", {'S', "", "&IFDATA &USE X"}, {"TP0441", kLiteral, ""}},
        {"if-no-var without variable", {'S', "", "&IFNOVAR 'X'"}, {"TP0429", kLiteral, ""}},
        {"nothing given, IV on send", {'S', "", "", {}, "IV"}, {kNone, {}, ""}},
        {"nothing given", {'S', "", "", {}, "AN"}, {"TP0059", {0, 1, 2, 9}, ""}},
        {"nothing given, no value allowed", {'R', "", "", {}, "AN", "      ", 'Y'}, {kNone, {}, ""}},
        {"composite without field", {'S', "", "'X'", {}, "CD"}, {"TP0032", {0}, ""}},
        {"loop break outside a loop", {'S', "", "&LOOPBREAK"}, {"TP0442", kLiteral, ""}},
        {"loop break in a loop", {'S', "", "&LOOPBREAK", {}, "AN", "&1LOOP"}, {kNone, {}, ""}},
        {"loop break, no loop known", {'S', "", "&LOOPBREAK", {}, "AN", zeros}, {kNone, {}, ""}},
        {"save on send needs a field", {'S', "", "&SAVE X"}, {"TP0032", {0}, ""}},
        {"receive literal needs a field", {'R', "", "&DATE"}, {"TP0032", {0}, ""}},
        {"receive with a variable and a field", {'R', "AMOUNT", "&SAVE X"}, {"TP0265", {0}, ""}},
    };
    for (const auto& c : cases) {
        // Names the row in failure output, including failures raised inside Check, where the
        // source position is the same for all rows.
        SCOPED_TRACE(c.title);
        // Built anew for each row, since the checks change names and literal in the record.
        LiteralCheckInput record = MakeRecord(c.element);
        const Outcome outcome = Check(record);
        EXPECT_EQ(outcome.messageId, c.expected.messageId);
        EXPECT_EQ(outcome.flagged, c.expected.flagged);
        EXPECT_EQ(outcome.value, c.expected.value);
    }
}

// Names are upper-cased and justified in place; a leading special literal replaces the literal
// left-justified, with its name upper-cased.
TEST(EditLiteralValueTest, TheRecordKeepsTheEditedNamesAndLiteral) {
    LiteralCheckInput record = MakeRecord({'S', "AMOUNT", "   &date", {{"g1", "a"}}});
    EXPECT_EQ(Check(record).messageId, kNone);
    EXPECT_EQ(std::string(record.attributes[0], 2), "G1");
    // The sixth character held the "a" of the unjustified text, so a blank there shows that the
    // rest was cleared after the name moved left.
    EXPECT_EQ(std::string(record.literal, 6), "&DATE ");
}

// The value area takes at most one value of 18 characters, however long the stopping text.
TEST(EditLiteralValueTest, AStoppingTokenGivesAtMost18Characters) {
    // The condition is read up to the word after A, where an operator would have to stand. That
    // word has 31 characters, and the first 18 are kept: the B and 17 digits.
    LiteralCheckInput record = MakeRecord({'S', "", "&IF(A B123456789012345678901234567890)"});
    EXPECT_EQ(Check(record).value, "B12345678901234567");
}

// The composition root installs the host checks behind the stored objects' literal check: the host
// message reaches the message service, and an editor's record (no loop known) never meets the loop check.
TEST(EditLiteralValueTest, TheInstalledLiteralCheckReportsTheHostMessage) {
    // An accepted literal must report nothing and a refused one exactly one message. The
    // blank-named &LOOPBREAK passes here although the table above refuses it for a blank loop id.
    const struct {
        const char* name;
        const char* literal;
        BOOL accepted;
        std::vector<UINT> messages;
    } cases[] = {
        {"FIELD", "&FOO", FALSE, {16122}},
        {"FIELD", "&DATE", TRUE, {}},
        {"", "&LOOPBREAK", TRUE, {}},
        {"FIELD", "&IF(A = )", FALSE, {16124}},
    };
    for (const auto& c : cases) {
        // Must exist before CheckLiteral runs, because the reports reach it without being passed
        // as an argument. A new sink for each case keeps earlier reports out of the comparison.
        RecordingSink sink;
        EXPECT_EQ(CheckLiteral(MakeLiteralRecord("", c.name, "AN", {}, c.literal, 'S')), c.accepted)
            << c.literal;
        std::vector<UINT> messages;
        for (const Report& report : sink.reports)
            messages.push_back(report.messageId);
        EXPECT_EQ(messages, c.messages) << c.literal;
    }
}

// Literals typed at random from the characters the checks care about: every one gets an answer, a host
// message id or none, and nothing is written past the record or the work areas.
TEST(EditLiteralValueTest, AnyLiteralGetsAnAnswer) {
    // Repeated characters are drawn more often, which favours ampersands, parentheses and commas,
    // the marks that structure a literal.
    constexpr std::string_view kAlphabet = "&&&(()) ,,'\"-+*/|!=<>_:;IFSETUSEDATEERR0123456789AZaz";
    // A fixed start value makes the sequence the same in every run, so a failing literal can be
    // reproduced.
    std::uint32_t seed = 76;
    const auto next = [&seed] {
        // Unsigned arithmetic wraps modulo 2^32 by definition. The low bits of such a generator
        // repeat after short periods, so the lowest eight are dropped.
        seed = seed * 1103515245u + 12345u;
        return seed >> 8;
    };
    for (int i = 0; i < 20000; ++i) {
        std::string literal = "&";
        // Gives 0 to 79. The literal already holds its leading ampersand, so lengths 0 and 1 both
        // leave a lone "&".
        const std::size_t length = next() % 80;
        while (literal.size() < length)
            literal += kAlphabet[next() % kAlphabet.size()];
        // The periods 2 and 3 together cover both directions with and without a field: i = 0 is
        // receive with a field, 1 send without, 2 receive without and 3 send with one.
        LiteralCheckInput record = MakeRecord({i % 2 ? 'S' : 'R', i % 3 ? "" : "FIELD", literal});
        // Check also expects zero return and reason codes, so a literal that made the call itself
        // fail would show up here.
        const Outcome outcome = Check(record);
        EXPECT_TRUE(outcome.messageId == kNone || outcome.messageId.starts_with("TP")) << literal;
        EXPECT_LE(outcome.value.size(), 18u) << literal;
    }
}

} // namespace
} // namespace csgen::test
