#include "platform/odbc/Database.h"

#include "platform/odbc/DBException.h"

#include "tests/platform/odbc/DriverUnderTest.h"

#include <gtest/gtest.h>

namespace {

class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        VL_SCRATCH_DATABASE_OR_SKIP(m_scratch, kDriverUnderTest);
        m_db.OpenEx(m_scratch->ConnectString(), CDatabase::noOdbcDialog);
        m_db.ExecuteSQL("CREATE TABLE items (id INTEGER NOT NULL PRIMARY KEY, name VARCHAR(20))");
    }

    long Count() {
        HSTMT hstmt = SQL_NULL_HSTMT;
        SQLAllocHandle(SQL_HANDLE_STMT, m_db.m_hdbc, &hstmt);
        SQLExecDirect(hstmt, (SQLCHAR*)"SELECT COUNT(*) FROM items", SQL_NTS);
        SQLINTEGER count = -1;
        SQLFetch(hstmt);
        SQLGetData(hstmt, 1, SQL_C_SLONG, &count, 0, nullptr);
        SQLFreeHandle(SQL_HANDLE_STMT, hstmt);
        return count;
    }

    std::unique_ptr<ScratchDatabase> m_scratch;
    CDatabase m_db;
};

TEST_F(DatabaseTest, OpenReportsTheConnectionAndDriverFacts) {
    EXPECT_TRUE(m_db.IsOpen());
    EXPECT_EQ(m_db.GetConnect().rfind("ODBC;", 0), 0u);
    EXPECT_TRUE(m_db.CanTransact());
    EXPECT_TRUE(m_db.CanUpdate());
    // Commit and rollback behaviour (information 23 and 24) are one of the three ODBC answers.
    EXPECT_LE(m_db.GetCursorCommitBehavior(), SQL_CB_PRESERVE);
    EXPECT_LE(m_db.GetCursorRollbackBehavior(), SQL_CB_PRESERVE);
    EXPECT_EQ(m_db.GetInfoString(SQL_DBMS_NAME), kOnPostgres ? "PostgreSQL" : "SQLite");
    // PostgreSQL names the login; SQLite has none, which is why embedded data sources carry UID.
    EXPECT_EQ(m_db.GetInfoString(SQL_USER_NAME), kOnPostgres ? "vltest" : "");
    EXPECT_FALSE(m_db.GetDatabaseName().empty());
    m_db.Close();
    EXPECT_FALSE(m_db.IsOpen());
}

TEST_F(DatabaseTest, CompleteConnectStringReachesTheSameDatabaseAgain) {
    m_db.ExecuteSQL("INSERT INTO items VALUES (7, 'seven')");
    const std::string connect = m_db.GetConnect();
    m_db.Close();
    // As a reconnect after a lost link does it: no data source name, the complete string.
    ASSERT_TRUE(m_db.Open("", FALSE, FALSE, connect));
    EXPECT_EQ(Count(), 1);
}

TEST_F(DatabaseTest, RollbackLeavesNothingAndCommitKeepsTheRows) {
    ASSERT_TRUE(m_db.BeginTrans());
    m_db.ExecuteSQL("INSERT INTO items VALUES (1, 'gone')");
    EXPECT_EQ(Count(), 1);
    ASSERT_TRUE(m_db.Rollback());
    EXPECT_EQ(Count(), 0);

    ASSERT_TRUE(m_db.BeginTrans());
    m_db.ExecuteSQL("INSERT INTO items VALUES (2, 'kept')");
    ASSERT_TRUE(m_db.CommitTrans());
    EXPECT_FALSE(m_db.IsInTransaction());
    // Autocommit is back on: a later statement needs no commit.
    m_db.ExecuteSQL("INSERT INTO items VALUES (3, 'auto')");
    m_db.Close();
    m_db.OpenEx(m_scratch->ConnectString());
    EXPECT_EQ(Count(), 2);
}

TEST_F(DatabaseTest, CloseRollsBackAnOpenTransaction) {
    ASSERT_TRUE(m_db.BeginTrans());
    m_db.ExecuteSQL("INSERT INTO items VALUES (1, 'half')");
    m_db.Close();
    m_db.OpenEx(m_scratch->ConnectString());
    EXPECT_EQ(Count(), 0);
}

TEST_F(DatabaseTest, FailuresCarryStateNativeCodeAndText) {
    try {
        m_db.ExecuteSQL("SELECT * FROM nosuch_table");
        FAIL() << "no exception";
    } catch (const CDBException& e) {
        EXPECT_EQ(e.m_nRetCode, SQL_ERROR);
        EXPECT_EQ(e.SqlState().size(), 5u);
        EXPECT_NE(e.m_strError.find("nosuch_table"), std::string::npos) << e.m_strError;
        // The origin stays with the codes, so the text reads as the database's own message.
        EXPECT_NE(e.m_strError.front(), '[');
        EXPECT_NE(e.m_strStateNativeOrigin.find("Native:"), std::string::npos);
    }
    EXPECT_THROW(m_db.ExecuteSQL("INSERT INTO items VALUES (1, 'a'), (1, 'b')"), CDBException);
    // A statement that matches nothing has still succeeded.
    EXPECT_NO_THROW(m_db.ExecuteSQL("DELETE FROM items WHERE id = 42"));
}

TEST_F(DatabaseTest, UnknownDriverAndExclusiveOpenAreRefused) {
    CDatabase db;
    try {
        db.OpenEx("Driver=No Such Driver;Database=x;");
        FAIL() << "no exception";
    } catch (const CDBException& e) {
        EXPECT_EQ(e.m_nRetCode, SQL_ERROR);
        EXPECT_NE(e.m_strError.find("No Such Driver"), std::string::npos) << e.m_strError;
    }
    EXPECT_FALSE(db.IsOpen());
    EXPECT_THROW(db.Open("", TRUE, FALSE, m_scratch->ConnectString()), CNotSupportedException);
}

TEST_F(DatabaseTest, ReadOnlyOpenCannotUpdate) {
    CDatabase db;
    ASSERT_TRUE(db.Open("", FALSE, TRUE, "ODBC;" + m_scratch->ConnectString()));
    EXPECT_FALSE(db.CanUpdate());
}

// A server that ends the session (an administrator, a restart) answers the next statement with a state that
// counts as a lost connection, so callers reconnect rather than report. PostgreSQL only (the program's
// SQLite run leaves it out).
TEST_F(DatabaseTest, EndedSessionIsALostConnection) {
    const std::string pid = std::to_string([&] {
        HSTMT hstmt = SQL_NULL_HSTMT;
        SQLAllocHandle(SQL_HANDLE_STMT, m_db.m_hdbc, &hstmt);
        SQLExecDirect(hstmt, (SQLCHAR*)"SELECT pg_backend_pid()", SQL_NTS);
        SQLINTEGER value = 0;
        SQLFetch(hstmt);
        SQLGetData(hstmt, 1, SQL_C_SLONG, &value, 0, nullptr);
        SQLFreeHandle(SQL_HANDLE_STMT, hstmt);
        return value;
    }());
    CDatabase admin;
    admin.OpenEx(m_scratch->ConnectString());
    admin.ExecuteSQL("SELECT pg_terminate_backend(" + pid + ")");
    try {
        m_db.ExecuteSQL("SELECT 1");
        FAIL() << "no exception";
    } catch (const CDBException& e) {
        EXPECT_TRUE(IsConnectionLostState(e.SqlState())) << e.m_strStateNativeOrigin << " " << e.m_strError;
    }
}

} // namespace
