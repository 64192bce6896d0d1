// The special-literal and special-variable tables with their lookups: results, prefix literals, value
// types, removal of a literal with what belongs to it.
#include "compile/generator/SpecialLiterals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace csgen {
namespace {

// What one lookup returned, together with the two things it may change through its pointers: the
// type and the text.
struct Lookup {
    int result;
    int prefix;
    std::string type; // "--" when the lookup left it alone
    std::string text; // after the lookup
};

// Takes the text by value because the lookup upper-cases it in place. The type starts as "--",
// which tells a type left alone from one set to blanks.
Lookup LookUp(std::string text) {
    char type[2] = {'-', '-'};
    int prefix = 0;
    const int result = LookupSpecialLiteral(text.data(), int(text.size()), type, &prefix);
    return {result, prefix, std::string(type, 2), text};
}

// Text that doesn't start with a special literal gives 0, as does "&&X", while an unknown name
// after a single & gives -1. In "&IFDATA &SET X" the result is 39 for the second literal and 30
// moves to the prefix. "&IFDATA &DATE" is no such pair, so 30 stays the result and the prefix is
// 0.
TEST(SpecialLiteralsTest, LookupAnswersTheCodeAfterThePrefixAndUpperCasesTheName) {
    const struct {
        const char* text;
        Lookup expected;
    } cases[] = {
        {"&BAT01", {71, 0, "AN", "&BAT01"}},
        {"&BAT1X", {-1, 0, "--", "&BAT1X"}},
        {"&&X", {0, 0, "--", "&&X"}},
        {"DATE", {0, 0, "--", "DATE"}},
        {"&IFDATA &SET X", {39, 30, "  ", "&IFDATA &SET X"}},
        {"&IFDATA", {30, 0, "  ", "&IFDATA"}},
        {"&IFDATA &DATE", {30, 0, "  ", "&IFDATA &DATE"}},
        {"&deferred &use x", {36, 92, "  ", "&DEFERRED &USE x"}},
        {"&boundary", {103, 0, "  ", "&BOUNDARY"}},
        {"&date rest", {28, 0, "DT", "&DATE rest"}},
        {"&if(a = 1)", {86, 0, "AN", "&IF(a = 1)"}},
        {"&g", {11, 0, "A ", "&G"}},
        {"&GS05", {69, 0, "AN", "&GS05"}},
        {"&T7", {51, 0, "R ", "&T7"}},
        {"&ASSERTX", {-1, 0, "--", "&ASSERTX"}},
        {"&ISA1", {-1, 0, "--", "&ISA1"}},
        {"&FOO", {-1, 0, "--", "&FOO"}},
        {"&", {-1, 0, "--", "&"}},
    };
    for (const auto& c : cases) {
        const Lookup found = LookUp(c.text);
        EXPECT_EQ(found.result, c.expected.result) << c.text;
        EXPECT_EQ(found.prefix, c.expected.prefix) << c.text;
        EXPECT_EQ(found.type, c.expected.type) << c.text;
        EXPECT_EQ(found.text, c.expected.text) << c.text;
    }
}

// Rows are numbered from 0 but the lookup answers from 1, hence code + 1. A '?' in a row's name
// stands for a digit, and both ends of the digit range are tried.
TEST(SpecialLiteralsTest, EveryRowIsFoundByItsOwnName) {
    for (int code = 0; code < kSpecialLiteralCount; ++code) {
        const SpecialLiteral* row = FindSpecialLiteral(code);
        // Stops the test here, as the row is dereferenced below.
        ASSERT_NE(row, nullptr) << code;
        for (const char digit : {'0', '9'}) {
            std::string name(row->name);
            std::replace(name.begin(), name.end(), '?', digit);
            EXPECT_EQ(LookUp(name).result, code + 1) << name;
        }
    }
    EXPECT_EQ(FindSpecialLiteral(kSpecialLiteralCount), nullptr);
}

// Blanks after the literal go with it, but a blank before it stays, as in "'X' &DATE". With remove
// false the answer is still 1 and the text is unchanged; a literal that isn't there answers 0.
TEST(SpecialLiteralsTest, RemovingALiteralTakesItsBlanksAndTheGroupOfAnExpression) {
    const struct {
        const char* text;
        int code;
        bool remove;
        int answer;
        const char* after;
    } cases[] = {
        {"&IF(A = (1))  'X'", literal::kIf, true, 1, "'X'"},
        {"&ASSERT3 (A) &SET B", literal::kAssert, true, 1, "&SET B"},
        {"&SET   NAME", literal::kSet, true, 1, "NAME"},
        {"'X' &DATE", literal::kDate, true, 1, "'X' "},
        {"&ISA07 &DATE", 63, true, 1, "&DATE"},
        {"&SET NAME", literal::kSet, false, 1, "&SET NAME"},
        {"&SET NAME", literal::kLsid, true, 0, "&SET NAME"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        int length = int(text.size());
        EXPECT_EQ(RemoveSpecialLiteral(text.data(), &length, c.code, c.remove), c.answer) << c.text;
        // The call shortens the length, not the string, so what lies past the new length is
        // ignored.
        EXPECT_EQ(text.substr(0, std::size_t(length)), c.after) << c.text;
    }
}

// The count runs from the start of the text: "&IF(A(B))" is 9 and the blank after it makes 10. An
// unclosed group or a text without one counts in full.
TEST(SpecialLiteralsTest, ParenthesisedLengthCountsTheGroupAndItsBlanks) {
    const struct {
        const char* text;
        int length;
    } cases[] = {{"&IF(A(B)) X", 10}, {"&IF(A", 5}, {"NOGROUP", 7}, {"(A)", 3}, {"", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ParenthesisedLength(c.text, int(std::string(c.text).size())), c.length) << c.text;
}

// Each name is asked for both directions, and 0 means it isn't served there. A name one character
// short or long must not match VLPROLOG.
TEST(SpecialLiteralsTest, ASpecialVariableAnswersOnlyOnTheMapsItServes) {
    const struct {
        const char* name;
        int send;
        int receive;
    } cases[] = {
        {"VLPROLOG", 14, 0},  {"VLAPPFILE", 0, 2}, {"VLERRFILTER", 1, 1},
        {"VLVALLEVEL", 8, 8}, {"VLPROLO", 0, 0},   {"VLPROLOGX", 0, 0},
    };
    for (const auto& c : cases) {
        const int length = int(std::string(c.name).size());
        EXPECT_EQ(LookupSpecialVariable(c.name, length, true), c.send) << c.name;
        EXPECT_EQ(LookupSpecialVariable(c.name, length, false), c.receive) << c.name;
    }
}

} // namespace
} // namespace csgen
