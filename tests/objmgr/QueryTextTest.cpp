// The operator texts of conditions, and what a condition value or a stored SQL text may hold before it
// becomes part of a statement.
#include "core/TypedValue.h"
#include "objmgr/FilterLiteral.h"
#include "objmgr/QueryOperators.h"
#include "objmgr/StoredSqlText.h"

#include <gtest/gtest.h>

namespace {

TEST(QueryOperators, DisplayAndSqlTextsMapBothWays) {
    EXPECT_EQ(QueryOperatorToSql("Between"), " BETWEEN ");
    EXPECT_EQ(QueryOperatorToSql("Is Not Empty"), " IS NOT NULL ");
    EXPECT_EQ(QueryOperatorToSql("between"), "");
    EXPECT_EQ(SqlToQueryOperator(" LIKE "), "Like");
    // A bare text is padded before the look-up, and comes back padded when unknown.
    EXPECT_EQ(SqlToQueryOperator("<>"), "Not Equal To");
    EXPECT_EQ(SqlToQueryOperator("SOUNDS"), " SOUNDS ");
    EXPECT_EQ(SqlToQueryOperator(" like "), " like ");
}

struct LiteralCase {
    const char* value;
    int type;
    const char* sqlOperator;
    const char* literal; // nullptr: refused
};

TEST(FilterLiteral, OnlyOneLiteralOfTheColumnTypePasses) {
    const LiteralCase cases[] = {
        {" 'ABC' ", tcTrimmedText, " = ", "'ABC'"},
        {"'O''Brien'", tcTrimmedText, " = ", "'O''Brien'"},
        {"'O'Brien'", tcTrimmedText, " = ", nullptr},
        {"'x' OR 'a'='a'", tcTrimmedText, " = ", nullptr},
        {"ABC", tcTrimmedText, " = ", nullptr},
        {"'unterminated", tcTrimmedText, " = ", nullptr},
        {"-12", tcInteger, " > ", "-12"},
        {"12 OR 1=1", tcInteger, " > ", nullptr},
        {"5; DROP TABLE TQuery", tcSmallInt, " = ", nullptr},
        {"'5'", tcSmallInt, " = ", nullptr},
        {"1.5e3", tcDouble, " = ", "1.5e3"},
        {".", tcDouble, " = ", nullptr},
        {"0A1F", tcBinary, " = ", "0A1F"},
        {"{ts '2024-01-02 03:04:05.0'}", tcTimestamp, " >= ", "{ts '2024-01-02 03:04:05.0'}"},
        {"{ts '2024' OR 1=1'}", tcTimestamp, " >= ", nullptr},
        {"'20240102'", tcDate8, " = ", "'20240102'"},
        {"'AB%'", tcSmallInt, " LIKE ", "'AB%'"},
        {"('A', 'B,C', 'D''E')", tcTrimmedText, " IN ", "('A', 'B,C', 'D''E')"},
        {"(1,2)", tcInteger, " NOT IN ", "(1,2)"},
        {"(1,2) OR (1=1)", tcInteger, " IN ", nullptr},
        {"('A' OR 1=1)", tcTrimmedText, " IN ", nullptr},
    };
    for (const LiteralCase& c : cases) {
        std::string literal = "unchanged";
        const BOOL accepted = NormalizeFilterLiteral(c.value, c.type, c.sqlOperator, literal);
        EXPECT_EQ(accepted != FALSE, c.literal != nullptr) << c.value;
        EXPECT_EQ(literal, c.literal ? c.literal : "unchanged") << c.value;
    }
}

TEST(StoredSqlText, OnlyOneStatementOrClausePasses) {
    const std::pair<const char*, bool> cases[] = {
        {"SELECT TBLID FROM EDIPSTD WHERE TBLDSC = 'a;b' AND \"x\"\"y\" = 1", true},
        {"(TBLID = 'A') OR (TBLID IN ('B', 'C'))", true},
        {"TBLID = 'A'; DELETE FROM TQuery", false},
        {"TBLID = 'A' -- rest", false},
        {"TBLID = 'A' /* rest */", false},
        {"TBLID = 'A') OR (1=1", false},
        {"TBLID = 'A", false},
        // quoting the check cannot follow is refused: PostgreSQL reads a statement separator in each
        {"TBLDSC = $$'$$; DELETE FROM EDIPSTD; SELECT 1 WHERE 'x' = $$'$$", false},
        {"TBLDSC = E'\\''; DELETE FROM EDIPSTD; SELECT 1 WHERE 'x' = E'\\''", false},
        {"TBLDSC = 'C:\\TEMP'", false},
        {"TBLDSC = 'costs $5'", true},
        {"", true},
    };
    for (const auto& [text, single] : cases)
        EXPECT_EQ(IsSingleSqlText(text) != FALSE, single) << text;
}

} // namespace
