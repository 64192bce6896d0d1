/*
 * Checks the helpers that work on SQL as plain text, finding the table a SELECT reads and building
 * the INSERT, UPDATE and DELETE for a row.
 */
#include "platform/odbc/RowStatements.h"

#include <gtest/gtest.h>

TEST(RowStatementsTest, TableNameIsTheNameAfterFrom) {
    struct Case {
        const char* select;
        const char* table;
    };
    // FROMDATE and the quoted 'x FROM y' must not pass for the keyword, and a SELECT without FROM
    // gives an empty name.
    const Case cases[] = {
        {"SELECT A,B FROM QUAL1.EDIPSTD", "QUAL1.EDIPSTD"},
        {"select a from t where x=1", "t"},
        {"Select a From Mixed", "Mixed"},
        {"SELECT FROMDATE,TODATE FROM EDIPSTP WHERE (TPNICKN=?)", "EDIPSTP"},
        {"SELECT 'x FROM y' AS q FROM real_table", "real_table"},
        {"SELECT A FROM\n  T2 ORDER BY A", "T2"},
        {"SELECT 1", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TableNameFromSelect(c.select), c.table) << c.select;
}

TEST(RowStatementsTest, StatementsMarkEveryValueAndKey) {
    EXPECT_EQ(BuildInsertSql("Q.T", {"A", "B", "C"}), "INSERT INTO Q.T (A,B,C) VALUES (?,?,?)");
    // Markers follow binding order, set columns before keys: here B, K1, K2.
    EXPECT_EQ(BuildUpdateSql("T", {"B"}, {"K1", "K2"}), "UPDATE T SET B=? WHERE K1=? AND K2=?");
    EXPECT_EQ(BuildUpdateSql("T", {"A", "B"}, {"K"}), "UPDATE T SET A=?,B=? WHERE K=?");
    EXPECT_EQ(BuildDeleteSql("T", {"K1", "K2"}), "DELETE FROM T WHERE K1=? AND K2=?");
}
