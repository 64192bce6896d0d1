// CDatabase: one ODBC connection, opened from a data source name or a connection string, with
// transactions, direct execution and the driver information callers ask for.
#pragma once

#include "platform/base/Exceptions.h"
#include "platform/odbc/Odbc.h"

#include <string>
#include <unordered_set>
#include <vector>

class CRecordset;

class CDatabase {
public:
    // Open options of OpenEx. There is no ODBC log-on dialog on Linux: a missing password is the caller's
    // concern, so noOdbcDialog is what every open does and forceOdbcDialog is refused.
    enum DbOpenOptions : DWORD {
        openExclusive = 0x0001,
        openReadOnly = 0x0002,
        useCursorLib = 0x0004,
        noOdbcDialog = 0x0008,
        forceOdbcDialog = 0x0010,
    };

    CDatabase() = default;
    virtual ~CDatabase();
    CDatabase(const CDatabase&) = delete;
    CDatabase& operator=(const CDatabase&) = delete;

    // Connects with the connection string ("ODBC;" in front is optional). Throws CDBException when the
    // driver refuses; TRUE once connected.
    virtual BOOL OpenEx(const std::string& connect, DWORD options = 0);
    // The data source name (may be empty when the connect string names a DSN or a driver) and the rest of
    // the connection string. Exclusive access does not exist in ODBC and throws CNotSupportedException.
    virtual BOOL Open(const std::string& dsn, BOOL exclusive = FALSE, BOOL readOnly = FALSE,
                      const std::string& connect = "ODBC;", BOOL useCursorLibrary = TRUE);
    // Closes every open recordset on the connection, rolls back an open transaction and disconnects.
    virtual void Close();
    BOOL IsOpen() const { return m_hdbc != SQL_NULL_HDBC; }

    // The complete connection string the driver completed, with "ODBC;" in front.
    const std::string& GetConnect() const { return m_strConnect; }
    std::string GetDatabaseName();
    BOOL CanUpdate() const { return m_bUpdatable; }
    BOOL CanTransact() const { return m_bTransactions; }

    // Autocommit is off from BeginTrans until CommitTrans or Rollback. FALSE when the driver refuses or
    // the connection cannot run transactions.
    BOOL BeginTrans();
    BOOL CommitTrans();
    BOOL Rollback();
    BOOL IsInTransaction() const { return m_bInTransaction; }

    // Runs a statement directly; throws CDBException when it fails. A statement that matches no row
    // (SQL_NO_DATA) has succeeded.
    void ExecuteSQL(const std::string& sql);

    // SQLGetInfo for 16-bit, 32-bit and text answers; throws CDBException when the driver refuses.
    SQLUSMALLINT GetInfoShort(SQLUSMALLINT infoType);
    SQLUINTEGER GetInfoLong(SQLUSMALLINT infoType);
    std::string GetInfoString(SQLUSMALLINT infoType);
    SQLUSMALLINT GetCursorCommitBehavior() { return GetInfoShort(SQL_CURSOR_COMMIT_BEHAVIOR); }
    SQLUSMALLINT GetCursorRollbackBehavior() { return GetInfoShort(SQL_CURSOR_ROLLBACK_BEHAVIOR); }

    // Raises the database exception for a failed call on this connection (or on the statement given).
    virtual void ThrowDBException(RETCODE nRetCode, HSTMT hstmt = SQL_NULL_HSTMT);

    // The connection handle, for callers that call ODBC directly.
    HDBC m_hdbc = SQL_NULL_HDBC;
    // Whether the connection can run transactions; set at open from the driver, callers may narrow it.
    BOOL m_bTransactions = FALSE;

private:
    friend class CRecordset;
    void RegisterRecordset(CRecordset* set);
    void UnregisterRecordset(CRecordset* set);
    void FreeConnection();

    std::string m_strConnect;
    BOOL m_bUpdatable = FALSE;
    BOOL m_bInTransaction = FALSE;
    // The open recordsets: a set, so that opening and closing thousands of them costs each the same.
    std::unordered_set<CRecordset*> m_recordsets;
};
