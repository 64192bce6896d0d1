#include "platform/odbc/Database.h"

#include "platform/base/StrUtil.h"
#include "platform/odbc/ConnectValue.h"
#include "platform/odbc/DBException.h"
#include "platform/odbc/DataSources.h"
#include "platform/odbc/Recordset.h"

#include <algorithm>

namespace {
constexpr SQLULEN kLoginTimeoutSeconds = 15;
// The PostgreSQL driver's level of rollback on errors, set on every connection whatever the data source
// says: 0, the driver leaves a failed statement's transaction to the client. At its default (2) it sends a
// SAVEPOINT before every statement of a transaction, and each of those that writes holds a lock on the
// server until the commit: a transaction of a few thousand rows fills the server's lock table at its
// default size. Where a failed statement must leave the transaction usable, the client sets its own
// savepoint around it. Other drivers do not know the attribute and pass it by.
constexpr const char* kRollbackLevel = "Protocol=7.4-0";

// True when the connection string has a DRIVER= or a non-empty DSN= attribute.
bool NamesDataSourceOrDriver(const std::string& connect) {
    for (const std::string& attribute : str::Split(connect, ';')) {
        const std::string key = str::Upper(str::Trim(attribute.substr(0, attribute.find('='))));
        const bool hasValue =
            attribute.find('=') != std::string::npos && attribute.find('=') + 1 < attribute.size();
        if ((key == "DRIVER" || key == "DSN") && hasValue)
            return true;
    }
    return false;
}

// The value of the connection string's DSN= attribute, or empty.
std::string DataSourceOf(const std::string& connect) {
    for (const std::string& attribute : str::Split(connect, ';')) {
        const std::size_t equals = attribute.find('=');
        if (equals != std::string::npos && str::Upper(str::Trim(attribute.substr(0, equals))) == "DSN")
            return str::Trim(attribute.substr(equals + 1));
    }
    return {};
}

// The driver manager says only that some data source was not found; the user needs to know which one and
// where it was looked for, since the file it reads need not be the one a setup wrote.
void NameMissingDataSource(CDBException& e, const std::string& connect) {
    const std::string dsn = DataSourceOf(connect);
    if (e.SqlState() != "IM002" || dsn.empty())
        return;
    e.m_strError += "\nThe data source \"" + dsn + "\" is in neither " + UserDataSourceFile() +
                    " (user data sources) nor " + SystemDataSourceFile() + " (system data sources).";
}

std::string WithoutOdbcPrefix(const std::string& connect) {
    return str::StartsWith(connect, "ODBC;") ? connect.substr(5) : connect;
}

// The connection string with the rollback level last, where it overrides one the string or its data source
// gives. A string kept from an earlier connect has it already.
std::string WithRollbackLevel(std::string connect) {
    if (str::EndsWith(connect, kRollbackLevel))
        return connect;
    if (!connect.empty() && connect.back() != ';')
        connect += ';';
    return connect + kRollbackLevel;
}
} // namespace

CDatabase::~CDatabase() {
    Close();
}

BOOL CDatabase::Open(const std::string& dsn, BOOL exclusive, BOOL readOnly, const std::string& connect,
                     BOOL useCursorLibrary) {
    // A name that could end its entry would let whoever wrote it add settings to the connection.
    if (!IsConnectValue(dsn))
        throw CDBException(SQL_ERROR, "HY024", 0,
                           "The data source name \"" + dsn + "\" cannot be used in a connection string.");
    std::string full = WithoutOdbcPrefix(connect);
    if (!dsn.empty())
        full = "DSN=" + dsn + ";" + full;
    DWORD options = noOdbcDialog;
    if (exclusive)
        options |= openExclusive;
    if (readOnly)
        options |= openReadOnly;
    if (useCursorLibrary)
        options |= useCursorLib;
    return OpenEx(full, options);
}

BOOL CDatabase::OpenEx(const std::string& connect, DWORD options) {
    if (options & (openExclusive | forceOdbcDialog))
        throw CNotSupportedException();
    if (IsOpen())
        Close();
    SQLRETURN rc = SQLAllocHandle(SQL_HANDLE_DBC, AfxGetHENV(), &m_hdbc);
    if (!SQL_SUCCEEDED(rc)) {
        m_hdbc = SQL_NULL_HDBC;
        AfxThrowDBException(rc, nullptr, SQL_NULL_HSTMT);
    }
    SQLSetConnectAttr(m_hdbc, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(kLoginTimeoutSeconds), 0);
    if (options & openReadOnly)
        SQLSetConnectAttr(m_hdbc, SQL_ATTR_ACCESS_MODE, reinterpret_cast<SQLPOINTER>(SQL_MODE_READ_ONLY), 0);

    const std::string in = WithRollbackLevel(WithoutOdbcPrefix(connect));
    std::string out(4096, '\0');
    SQLSMALLINT outLength = 0;
    rc = SQLDriverConnect(m_hdbc, nullptr, reinterpret_cast<SQLCHAR*>(const_cast<char*>(in.c_str())), SQL_NTS,
                          reinterpret_cast<SQLCHAR*>(out.data()), SQLSMALLINT(out.size()), &outLength,
                          SQL_DRIVER_NOPROMPT);
    if (rc == SQL_NO_DATA) {
        FreeConnection();
        return FALSE;
    }
    if (!SQL_SUCCEEDED(rc)) {
        CDBException e = MakeDBException(rc, this, SQL_NULL_HSTMT);
        NameMissingDataSource(e, in);
        FreeConnection();
        throw e;
    }
    // The completed string is kept so that a reconnect finds the same database, unless it cannot do that:
    // cut off for want of room, or naming neither a data source nor a driver (SQLite drops the driver).
    const bool complete = outLength > 0 && outLength < SQLSMALLINT(out.size());
    out.resize(complete ? std::size_t(outLength) : 0);
    m_strConnect = "ODBC;" + (complete && NamesDataSourceOrDriver(out) ? out : in);

    try {
        m_bTransactions = GetInfoShort(SQL_TXN_CAPABLE) != SQL_TC_NONE;
        m_bUpdatable = !(options & openReadOnly) && GetInfoString(SQL_DATA_SOURCE_READ_ONLY) != "Y";
    } catch (...) {
        FreeConnection();
        throw;
    }
    return TRUE;
}

void CDatabase::Close() {
    // Their statements must go before the connection does.
    while (!m_recordsets.empty()) {
        CRecordset* set = *m_recordsets.begin();
        m_recordsets.erase(m_recordsets.begin());
        set->Close();
    }
    if (!IsOpen())
        return;
    if (m_bInTransaction)
        Rollback();
    FreeConnection();
}

void CDatabase::FreeConnection() {
    SQLDisconnect(m_hdbc);
    SQLFreeHandle(SQL_HANDLE_DBC, m_hdbc);
    m_hdbc = SQL_NULL_HDBC;
    m_strConnect.clear();
    m_bTransactions = FALSE;
    m_bUpdatable = FALSE;
    m_bInTransaction = FALSE;
}

std::string CDatabase::GetDatabaseName() {
    return GetInfoString(SQL_DATABASE_NAME);
}

BOOL CDatabase::BeginTrans() {
    if (!IsOpen() || !m_bTransactions || m_bInTransaction)
        return FALSE;
    SQLRETURN rc = SQLSetConnectAttr(m_hdbc, SQL_ATTR_AUTOCOMMIT,
                                     reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), SQL_IS_UINTEGER);
    m_bInTransaction = SQL_SUCCEEDED(rc);
    return m_bInTransaction;
}

BOOL CDatabase::CommitTrans() {
    if (!m_bInTransaction)
        return FALSE;
    SQLRETURN rc = SQLEndTran(SQL_HANDLE_DBC, m_hdbc, SQL_COMMIT);
    if (!SQL_SUCCEEDED(rc))
        return FALSE; // still in the transaction: the caller rolls back
    m_bInTransaction = FALSE;
    SQLSetConnectAttr(m_hdbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON),
                      SQL_IS_UINTEGER);
    return TRUE;
}

BOOL CDatabase::Rollback() {
    if (!m_bInTransaction)
        return FALSE;
    SQLRETURN rc = SQLEndTran(SQL_HANDLE_DBC, m_hdbc, SQL_ROLLBACK);
    m_bInTransaction = FALSE;
    SQLSetConnectAttr(m_hdbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON),
                      SQL_IS_UINTEGER);
    return SQL_SUCCEEDED(rc);
}

void CDatabase::ExecuteSQL(const std::string& sql) {
    HSTMT hstmt = SQL_NULL_HSTMT;
    SQLRETURN rc = SQLAllocHandle(SQL_HANDLE_STMT, m_hdbc, &hstmt);
    if (!SQL_SUCCEEDED(rc))
        ThrowDBException(rc);
    rc = SQLExecDirect(hstmt, reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.c_str())),
                       SQLINTEGER(sql.size()));
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA) {
        CDBException e = MakeDBException(rc, this, hstmt);
        SQLFreeHandle(SQL_HANDLE_STMT, hstmt);
        throw e;
    }
    SQLFreeHandle(SQL_HANDLE_STMT, hstmt);
}

SQLUSMALLINT CDatabase::GetInfoShort(SQLUSMALLINT infoType) {
    SQLUSMALLINT value = 0;
    SQLRETURN rc = SQLGetInfo(m_hdbc, infoType, &value, sizeof value, nullptr);
    if (!SQL_SUCCEEDED(rc))
        ThrowDBException(rc);
    return value;
}

SQLUINTEGER CDatabase::GetInfoLong(SQLUSMALLINT infoType) {
    SQLUINTEGER value = 0;
    SQLRETURN rc = SQLGetInfo(m_hdbc, infoType, &value, sizeof value, nullptr);
    if (!SQL_SUCCEEDED(rc))
        ThrowDBException(rc);
    return value;
}

std::string CDatabase::GetInfoString(SQLUSMALLINT infoType) {
    std::string value(512, '\0');
    SQLSMALLINT length = 0;
    SQLRETURN rc = SQLGetInfo(m_hdbc, infoType, value.data(), SQLSMALLINT(value.size()), &length);
    if (SQL_SUCCEEDED(rc) && length >= SQLSMALLINT(value.size())) {
        value.assign(std::size_t(length) + 1, '\0');
        rc = SQLGetInfo(m_hdbc, infoType, value.data(), SQLSMALLINT(value.size()), &length);
    }
    if (!SQL_SUCCEEDED(rc))
        ThrowDBException(rc);
    value.resize(std::min<std::size_t>(std::size_t(std::max<SQLSMALLINT>(length, 0)), value.size() - 1));
    return value;
}

void CDatabase::ThrowDBException(RETCODE nRetCode, HSTMT hstmt) {
    AfxThrowDBException(nRetCode, this, hstmt);
}

void CDatabase::RegisterRecordset(CRecordset* set) {
    m_recordsets.insert(set);
}

void CDatabase::UnregisterRecordset(CRecordset* set) {
    m_recordsets.erase(set);
}
