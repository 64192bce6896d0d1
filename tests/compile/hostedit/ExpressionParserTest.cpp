// The checking parser of the host's expression language: what parses, where a syntax error stops, and
// that the bounded work area ends an expression that needs more than it holds.
#include "compile/hostedit/ExpressionParser.h"

#include <gtest/gtest.h>

#include <string>

namespace csgen {
namespace {

// The rest of the text from where parsing stopped, or "ok" when it parsed.
std::string Parse(const std::string& text, int areaSize = kExpressionAreaSize) {
    ExpressionParser parser;
    InitExpressionParser(parser, areaSize, text.data(), int(text.size()));
    if (ParseExpression(parser) >= 0)
        return "ok";
    return "stop at '" + text.substr(std::size_t(parser.tokenStart)) + "'";
}

TEST(ExpressionParserTest, WellFormedExpressionsParseAndOthersStopAtTheirToken) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"(A = 1)", "ok"},
        {"(A = 1 AND B NE 'X')", "ok"},
        {"((A = 1)", "ok"},
        {"(-3 + A)", "ok"},
        {"(A - -3)", "ok"},
        {"(NOT A | B >= 2.5 & C != \"\")", "ok"},
        {"(&VAR1 TD 'CCYYMMDD')", "ok"},
        {"(A = (B * (C + 1)))", "ok"},
        {"", "ok"},
        {"(A = )", "stop at ')'"},
        {"(= A)", "stop at '= A)'"},
        {"(A B)", "stop at 'B)'"},
        {"(A = 'OPEN)", "stop at ''OPEN)'"},
        {"(a and b)", "stop at 'and b)'"},
        {"(10 / '')", "stop at ')'"},
        {"(MY_VAR = 1)", "stop at '_VAR = 1)'"},
        {"(A NOT B)", "stop at 'NOT B)'"},
        {"(A (B))", "stop at '(B))'"},
        {"()", "stop at ')'"},
        {"(A))", "stop at ')'"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Parse(c.text), c.expected) << c.text;
}

// Literals of up to 80 characters: deep nesting and long operator chains stay within the 2,048-byte area
// or end as syntax errors; a smaller area ends them sooner, never writing past it.
TEST(ExpressionParserTest, TheWorkAreaBoundsNestingAndOperatorChains) {
    const std::string nested = std::string(39, '(') + "A" + std::string(39, ')');
    const std::string negations = "(" + std::string(40, '-') + "1)";
    const std::string tooManyNegations = "(" + std::string(77, '-') + "1)";
    std::string chain = "(1";
    while (chain.size() < 77)
        chain += "+1";
    chain += ")";
    for (const std::string& text : {nested, negations, chain}) {
        EXPECT_LE(text.size(), 80u);
        EXPECT_EQ(Parse(text), "ok") << text;
    }
    EXPECT_NE(Parse(nested, 128), "ok");
    EXPECT_NE(Parse(negations, 512), "ok");
    // 77 pending negations need more nodes than the area holds.
    EXPECT_NE(Parse(tooManyNegations), "ok");
    // Left-to-right reduction keeps a long chain within a small area.
    EXPECT_EQ(Parse(chain, 256), "ok");
    const std::string deep = std::string(600, '(') + "A";
    EXPECT_NE(Parse(deep), "ok");
}

} // namespace
} // namespace csgen
