/*
 * Runs the checked ODBC calls against a temporary SQLite file, covering qualified SQL, bound
 * parameters and the message box shown on failure. The fixture owns the connection, one statement
 * handle and a message log over a fake store, while scripted boxes stand in for the user's
 * answers.
 */
#include "core/OdbcCheck.h"

#include "platform/base/Seams.h"
#include "platform/odbc/Database.h"
#include "services/MessageLog.h"
#include "tests/services/MessageLogFakes.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

class OdbcCheckTest : public ::testing::Test {
protected:
    // The order matters: the statement needs an open connection, and the log needs its store
    // before it opens and is made the global one.
    void SetUp() override {
        database.OpenEx("Driver=SQLite3;Database=" + testenv::MakeTempDir("odbccheck") + "/check.db");
        ASSERT_TRUE(SqlAllocStmtChecked(database, statement));
        log.SetStore(&store);
        ASSERT_TRUE(log.Open());
        SetMessageLog(&log);
    }
    // The global pointer is cleared and the statement freed here because the log and the database
    // are members, destroyed only after this runs.
    void TearDown() override {
        SetMessageLog(nullptr);
        SQLFreeHandle(SQL_HANDLE_STMT, statement);
    }

    // Uses a handle of its own, so the fixture's statement keeps its state and bound parameters.
    // The result stays -1 if no row is fetched.
    int CountRows() {
        HSTMT count = SQL_NULL_HSTMT;
        EXPECT_TRUE(SqlAllocStmtChecked(database, count));
        EXPECT_TRUE(SqlExecDirectChecked(database, "", count, "SELECT COUNT(*) FROM T"));
        SQLINTEGER rows = -1;
        SQLLEN indicator = 0;
        SQLFetch(count);
        SQLGetData(count, 1, SQL_C_LONG, &rows, 0, &indicator);
        SQLFreeHandle(SQL_HANDLE_STMT, count);
        return rows;
    }

    CDatabase database;
    HSTMT statement = SQL_NULL_HSTMT;
    FakeLogStore store;
    CMessageLog log;
};

TEST_F(OdbcCheckTest, QualifiedStatementsWithBoundParameters) {
    ScriptedMessageBoxes boxes;
    ASSERT_TRUE(
        SqlExecDirectChecked(database, "main", statement, "CREATE TABLE &HLQ.T (A INTEGER, B VARCHAR(10))"));
    SQLFreeStmt(statement, SQL_CLOSE);
    ASSERT_TRUE(SqlPrepareChecked(database, "main", statement, "INSERT INTO &HLQ.T VALUES (?, ?)"));
    // Binding stores addresses, so these variables must live until the execute call. The
    // apostrophe needs no doubling because the value is never part of the SQL text.
    SQLINTEGER a = 7;
    char b[] = "O'Neil";
    SQLLEN bLength = SQL_NTS;
    ASSERT_TRUE(SqlSetParamChecked(database, statement, 1, SQL_C_LONG, SQL_INTEGER, 0, 0, &a, nullptr));
    ASSERT_TRUE(SqlSetParamChecked(database, statement, 2, SQL_C_CHAR, SQL_VARCHAR, 10, 0, b, &bLength));
    ASSERT_TRUE(SqlExecuteChecked(database, statement));
    EXPECT_EQ(CountRows(), 1);
    SQLFreeStmt(statement, SQL_RESET_PARAMS);
    ASSERT_TRUE(SqlExecDirectChecked(database, "", statement, "DELETE FROM &HLQ.T WHERE A = 99"));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(OdbcCheckTest, FailuresAreReportedAndRetried) {
    ScriptedMessageBoxes boxes;
    // Retry runs the statement a second time, it fails again, and Cancel ends the loop: two boxes
    // for one call.
    boxes.Answer(IDRETRY);
    boxes.Answer(IDCANCEL);
    EXPECT_FALSE(SqlExecDirectChecked(database, "", statement, "SELECT * FROM &HLQ.NOPE"));
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].text.rfind("12170 - A database error occurred.  ODBC return code is: -1.", 0),
              0u);
    EXPECT_NE(boxes.shown[0].text.find("NOPE"), std::string::npos);
    EXPECT_EQ(store.rows.size(), 1u); // the Cancel answer is logged
}

} // namespace
