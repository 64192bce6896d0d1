// CEDIDatabase: a statement run with the connection unable to write. Stored query texts are free SQL, so
// what keeps them from changing data is the database itself, not a reading of the text.
#include "core/EDIDatabase.h"

#include "platform/odbc/DBException.h"

namespace {
constexpr const char* kQueryOnly = "PRAGMA query_only = 1";
constexpr const char* kQueryOnlyOff = "PRAGMA query_only = 0";
constexpr const char* kReadOnlyTransaction = "SET TRANSACTION READ ONLY";
} // namespace

void CEDIDatabase::RunLinkStatement(const std::string& sql) {
    ExecuteSQL(sql);
    NoteStatement(sql);
}

void CEDIDatabase::ExecuteReadOnly(const std::function<void()>& execute) {
    if (m_bSqlite) {
        // SQLite takes its write lock when a statement first steps, which its driver does when it executes.
        RunLinkStatement(kQueryOnly);
        try {
            execute();
        } catch (...) {
            RunLinkStatement(kQueryOnlyOff);
            throw;
        }
        RunLinkStatement(kQueryOnlyOff);
        return;
    }
    // Setting a transaction read-only would leave an update's transaction unable to finish its writes.
    if (IsInTransaction())
        throw CDBException(SQL_ERROR, "25001", 0,
                           "A query cannot run read-only while the database is being updated.");
    auto setAutocommit = [this](SQLULEN mode) {
        // ODBC passes an integer attribute in its pointer argument.
        return SQLSetConnectAttr(m_hdbc, SQL_ATTR_AUTOCOMMIT,
                                 reinterpret_cast<SQLPOINTER>(mode), // NOLINT(performance-no-int-to-ptr)
                                 SQL_IS_UINTEGER);
    };
    // Ends the read-only transaction; the driver keeps the executed statement's rows (its cursors outlive
    // a transaction's end), and the connection commits every statement on its own again.
    auto lift = [&] {
        SQLEndTran(SQL_HANDLE_DBC, m_hdbc, SQL_ROLLBACK);
        NoteStatement("ROLLBACK");
        setAutocommit(SQL_AUTOCOMMIT_ON);
    };
    if (const SQLRETURN rc = setAutocommit(SQL_AUTOCOMMIT_OFF); !SQL_SUCCEEDED(rc))
        ThrowDBException(rc);
    try {
        RunLinkStatement(kReadOnlyTransaction);
        execute();
    } catch (...) {
        lift();
        throw;
    }
    lift();
}
