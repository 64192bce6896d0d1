// Checked ODBC statement calls: a failure is reported as a database exception with the statement's
// diagnostics, and the user's Retry repeats the call. Hand-written SQL gets its qualifier placeholder
// replaced before it is prepared or executed.
#pragma once

#include "platform/odbc/Odbc.h"

#include <string>

class CDatabase;

// A new statement handle on the database's connection; the out-of-memory message when none can be had.
BOOL SqlAllocStmtChecked(CDatabase& database, HSTMT& statement);
// Binds input parameter number (from 1) to value.
BOOL SqlSetParamChecked(CDatabase& database, HSTMT statement, SQLUSMALLINT number, SQLSMALLINT cType,
                        SQLSMALLINT sqlType, SQLULEN precision, SQLSMALLINT scale, SQLPOINTER value,
                        SQLLEN* length);
// Replaces "&HLQ." with the qualifier, then prepares the statement text.
BOOL SqlPrepareChecked(CDatabase& database, const std::string& qualifier, HSTMT statement, std::string sql);
// Runs a prepared statement; a statement that matches no row has succeeded.
BOOL SqlExecuteChecked(CDatabase& database, HSTMT statement);
// Replaces "&HLQ." with the qualifier, then runs the statement text directly.
BOOL SqlExecDirectChecked(CDatabase& database, const std::string& qualifier, HSTMT statement,
                          std::string sql);
