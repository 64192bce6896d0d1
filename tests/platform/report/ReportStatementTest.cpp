// A record selection spliced into a layout's statement, after the outer-join rewrite: the layout's own
// conditions and the selection each keep their parentheses, so an OR in either cannot change what the
// other means, and the layout's sort stays after them.
#include "platform/report/ReportStatement.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Checks the text that report statements turn into, by exact comparison down to the CRLF line
// ends. Each row of a case table runs through RewriteOuterJoin and then SpliceCondition, so the
// splice always works on a statement whose outer join is already rewritten. A separate test covers
// IsSingleSelect, which decides from the text alone whether a statement is one SELECT.
const std::string kSelect = "SELECT EDIMAP.MAPID FROM EDIMAP";

// One table row: the layout's statement, the selection to splice in, and the full text expected.
// The what field is only printed when a comparison fails; it is not part of the test's name.
struct SpliceCase {
    const char* what;
    std::string statement;
    std::string selection;
    std::string expected;
};

class Splice : public ::testing::TestWithParam<SpliceCase> {};

TEST_P(Splice, KeepsBothConditionsAndTheSort) {
    const SpliceCase& c = GetParam();
    EXPECT_EQ(SpliceCondition(RewriteOuterJoin(c.statement), c.selection), c.expected) << c.what;
}

// Where the statement has no WHERE, one is added on the same line after a space, ahead of the CRLF
// that starts ORDER BY. An empty selection adds no parentheses, so "A = 1" stays bare. The five
// characters "{ oj " become "(    ", also five, which keeps later text at its old offset. Tests
// are named by position, Case0 to Case8, so a row put in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Statements, Splice,
    ::testing::Values(
        SpliceCase{"where and order by", kSelect + "\r\nWHERE\r\nA = 1 OR B = 2\r\nORDER BY\r\nEDIMAP.MAPID",
                   "EDIMAP.MAPID = 'M1' OR EDIMAP.MAPID = 'M2'",
                   kSelect + "\r\nWHERE\r\n(A = 1 OR B = 2) AND (EDIMAP.MAPID = 'M1' OR EDIMAP.MAPID = 'M2')"
                             "\r\nORDER BY\r\nEDIMAP.MAPID"},
        SpliceCase{"no where", kSelect, "EDIMAP.MAPID = 'M1'", kSelect + " WHERE (EDIMAP.MAPID = 'M1')"},
        SpliceCase{"no where, order by", kSelect + "\r\nORDER BY\r\nEDIMAP.MAPID", "EDIMAP.MAPID = 'M1'",
                   kSelect + " WHERE (EDIMAP.MAPID = 'M1')\r\nORDER BY\r\nEDIMAP.MAPID"},
        SpliceCase{"where without conditions", kSelect + "\r\nWHERE\r\n", "X = 1",
                   kSelect + "\r\nWHERE\r\n(X = 1)"},
        SpliceCase{"empty selection", kSelect + "\r\nWHERE\r\nA = 1\r\nORDER BY\r\nA", "",
                   kSelect + "\r\nWHERE\r\nA = 1\r\nORDER BY\r\nA"},
        SpliceCase{"outer join, empty selection", "SELECT A.X FROM { oj A LEFT OUTER JOIN B ON A.X = B.X }",
                   "", "SELECT A.X FROM (    A LEFT OUTER JOIN B ON A.X = B.X )"},
        SpliceCase{
            "outer join and selection",
            "SELECT A.X FROM { oj A LEFT OUTER JOIN B ON A.X = B.X }\r\nORDER BY\r\nA.X", "A.X = 1",
            "SELECT A.X FROM (    A LEFT OUTER JOIN B ON A.X = B.X ) WHERE (A.X = 1)\r\nORDER BY\r\nA.X"},
        SpliceCase{
            "only the first outer join is rewritten",
            "SELECT 1 FROM { oj A LEFT OUTER JOIN B ON A.X = B.X }, { oj C LEFT OUTER JOIN D ON C.Y = D.Y }",
            "",
            "SELECT 1 FROM (    A LEFT OUTER JOIN B ON A.X = B.X ), { oj C LEFT OUTER JOIN D ON C.Y = D.Y }"},
        SpliceCase{"a brace before the outer join leaves it", "SELECT '}' FROM { oj A }", "",
                   "SELECT '}' FROM { oj A }"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// A semicolon counts only outside quotes, leading blanks and lower case are accepted, and the
// keyword must end after SELECT, which rules out "SELECTED". A literal left open is refused too.
TEST(ReportStatement, OnlyOneSelectIsAStatementALayoutMayRun) {
    EXPECT_TRUE(IsSingleSelect("SELECT A FROM T WHERE B = ';'"));
    EXPECT_TRUE(IsSingleSelect("  select A from T"));
    EXPECT_FALSE(IsSingleSelect("SELECT A FROM T; DELETE FROM T"));
    EXPECT_FALSE(IsSingleSelect("DELETE FROM T"));
    EXPECT_FALSE(IsSingleSelect("SELECTED FROM T"));
    EXPECT_FALSE(IsSingleSelect("SELECT 'open"));
}
} // namespace
