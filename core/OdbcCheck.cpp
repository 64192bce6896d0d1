/*
 * Wraps ODBC statement calls so that callers get only TRUE or FALSE. Each wrapper but the
 * allocation passes its call as a lambda to CallChecked, which repeats it for as long as it fails
 * and the user picks Retry. The two that take SQL text expand the qualifier once, before the loop,
 * so a retry sends the same text again.
 */
#include "core/OdbcCheck.h"

#include "core/Qualifier.h"
#include "platform/odbc/DBException.h"
#include "platform/odbc/Database.h"
#include "services/MessageLog.h"

namespace {

constexpr const char* kModule = "Utility";
constexpr UINT kOutOfMemory = 10502;

// SQL_NO_DATA counts as success only for execution, where an UPDATE or DELETE that matches no row
// returns it.
bool Succeeded(SQLRETURN rc, bool noDataSucceeds) {
    return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO || (noDataSucceeds && rc == SQL_NO_DATA);
}

// Runs call until it succeeds or the user answers its failure with anything but Retry.
template <class Call>
BOOL CallChecked(CDatabase& database, HSTMT statement, bool noDataSucceeds, Call&& call) {
    for (;;) {
        const SQLRETURN rc = call();
        if (Succeeded(rc, noDataSucceeds))
            return TRUE;
        // Built before the next call on the statement, because ODBC discards a handle's
        // diagnostics when the handle is used again.
        const CDBException error = MakeDBException(rc, &database, statement);
        if (GetMessageLog().ReportException(kModule, __LINE__, error) != IDRETRY)
            return FALSE;
    }
}

} // namespace

BOOL SqlAllocStmtChecked(CDatabase& database, HSTMT& statement) {
    if (Succeeded(SQLAllocHandle(SQL_HANDLE_STMT, database.m_hdbc, &statement), false))
        return TRUE;
    GetMessageLog().ReportMessage(kModule, __LINE__, kOutOfMemory);
    return FALSE;
}

// ODBC reads value and length only at execution, so both must stay alive until the statement has
// run.
BOOL SqlSetParamChecked(CDatabase& database, HSTMT statement, SQLUSMALLINT number, SQLSMALLINT cType,
                        SQLSMALLINT sqlType, SQLULEN precision, SQLSMALLINT scale, SQLPOINTER value,
                        SQLLEN* length) {
    return CallChecked(database, statement, false, [&] {
        return SQLBindParameter(statement, number, SQL_PARAM_INPUT, cType, sqlType, precision, scale, value,
                                0, length);
    });
}

BOOL SqlPrepareChecked(CDatabase& database, const std::string& qualifier, HSTMT statement, std::string sql) {
    std::string text;
    if (!SubstituteQualifier(qualifier, sql, text))
        return FALSE;
    return CallChecked(database, statement, false, [&] {
        return SQLPrepare(statement, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS);
    });
}

BOOL SqlExecuteChecked(CDatabase& database, HSTMT statement) {
    return CallChecked(database, statement, true, [&] { return SQLExecute(statement); });
}

BOOL SqlExecDirectChecked(CDatabase& database, const std::string& qualifier, HSTMT statement,
                          std::string sql) {
    std::string text;
    if (!SubstituteQualifier(qualifier, sql, text))
        return FALSE;
    return CallChecked(database, statement, true, [&] {
        return SQLExecDirect(statement, reinterpret_cast<SQLCHAR*>(text.data()),
                             static_cast<SQLINTEGER>(text.size()));
    });
}
