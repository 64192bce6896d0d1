// The operator texts of conditions, what a condition value or a stored SQL text may hold before it becomes
// part of a statement, and which result columns of a stored SELECT text read a secret.
#include "core/TypedValue.h"
#include "objmgr/FilterLiteral.h"
#include "objmgr/QueryOperators.h"
#include "objmgr/SelectListSecrets.h"
#include "objmgr/StoredSqlText.h"

#include <gtest/gtest.h>

#include <vector>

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

// Which result positions of a stored SELECT read a secret column, by position, in the spellings a user may
// write; a star or a secret read where no position can be told masks every position.
TEST(SelectListSecrets, EveryPositionWhoseExpressionReadsASecretIsMarked) {
    const struct {
        const char* select;
        std::vector<bool> secret; // four positions
    } cases[] = {
        {"SELECT REQID, DESCRIPT, NETID, USERID FROM EDIPSRQ", {false, false, false, false}},
        {"SELECT REQID, NETPASS, NETPASS FROM EDIPSRQ", {false, true, true, false}},
        {"select reqid, q.netpass as d, \"NETPASS\" from EDIPSRQ q", {false, true, true, false}},
        {"SELECT REQID, 'x'||NETPASS, DESCRIPT FROM EDIPSRQ", {false, true, false, false}},
        {"SELECT REQID, (SELECT MAX(SNDPASS) FROM EDIPSAP), DESCRIPT FROM EDIPSRQ",
         {false, true, false, false}},
        {"SELECT DISTINCT REQID, COALESCE(ISA02, ''), BG02 FROM EDIPSRQ", {false, true, true, false}},
        {"SELECT EDIFKEY, UNB12, UNG13, UNB11 FROM EDIPSEE", {false, true, true, false}},
        // Literals and comments name nothing; a condition's secret shows nowhere.
        {"SELECT REQID, 'NETPASS', DESCRIPT /* NETPASS */ FROM EDIPSRQ WHERE NETPASS <> ''",
         {false, false, false, false}},
        // Every part of a UNION fills the same positions.
        {"SELECT REQID, DESCRIPT FROM EDIPSRQ UNION SELECT REQID, APPASSWD FROM EDIPSAP",
         {false, true, false, false}},
        // What a star, a derived table or a WITH part brings cannot be placed.
        {"SELECT * FROM EDIPSRQ", {true, true, true, true}},
        {"SELECT REQID, T.* FROM EDIPSRQ T", {true, true, true, true}},
        {"SELECT * FROM EDIPSTD", {false, false, false, false}},
        {"SELECT REQID, P FROM (SELECT REQID, NETPASS AS P FROM EDIPSRQ) T", {true, true, true, true}},
        {"WITH T AS (SELECT STX10 AS P FROM EDIPSTE) SELECT P FROM T", {true, true, true, true}},
        {"SELECT COUNT(*), DESCRIPT FROM EDIPSRQ", {false, false, false, false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SecretSelectPositions(c.select, 4), c.secret) << c.select;
}

} // namespace
