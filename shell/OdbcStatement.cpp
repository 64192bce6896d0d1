/*
 * Runs one ODBC statement with text parameters and reads its rows back as text. The constructor
 * prepares the SQL, Execute binds the values and runs it, and Fetch is called until it returns
 * nothing; Rows does all of this in one call. Check turns failing return codes into exceptions.
 */
#include "shell/OdbcStatement.h"

#include "platform/odbc/Database.h"

#include <algorithm>

OdbcStatement::OdbcStatement(CDatabase& db, const std::string& sql) : m_db(db) {
    const SQLRETURN rc = SQLAllocHandle(SQL_HANDLE_STMT, db.m_hdbc, &m_handle);
    if (!SQL_SUCCEEDED(rc))
        db.ThrowDBException(rc);
    try {
        Check(SQLPrepare(m_handle, reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.c_str())), SQL_NTS));
    } catch (...) {
        // The destructor does not run when the constructor throws, so a failed prepare has to free
        // the handle here.
        SQLFreeHandle(SQL_HANDLE_STMT, m_handle);
        throw;
    }
}

OdbcStatement::~OdbcStatement() {
    SQLFreeHandle(SQL_HANDLE_STMT, m_handle);
}

void OdbcStatement::Check(SQLRETURN rc) {
    // SQL_NO_DATA passes because SQLExecute may return it for an update or delete that touches no
    // row.
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA)
        m_db.ThrowDBException(rc, m_handle);
}

void OdbcStatement::Execute(std::vector<std::string> values) {
    // Closes the cursor of an earlier run, since a statement cannot be executed again while its
    // cursor is open.
    SQLFreeStmt(m_handle, SQL_CLOSE);
    m_values = std::move(values);
    // ODBC keeps the bound addresses and reads them at SQLExecute, so both vectors get their final
    // size before the first bind.
    m_lengths.assign(m_values.size(), 0);
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        m_lengths[i] = static_cast<SQLLEN>(m_values[i].size());
        // An empty text still declares a column size of 1, as a size of 0 can be rejected.
        Check(SQLBindParameter(m_handle, static_cast<SQLUSMALLINT>(i + 1), SQL_PARAM_INPUT, SQL_C_CHAR,
                               SQL_VARCHAR, std::max<SQLULEN>(m_values[i].size(), 1), 0, m_values[i].data(),
                               m_lengths[i], &m_lengths[i]));
    }
    Check(SQLExecute(m_handle));
}

std::optional<std::vector<std::string>> OdbcStatement::Fetch() {
    const SQLRETURN rc = SQLFetch(m_handle);
    if (rc == SQL_NO_DATA)
        return std::nullopt;
    Check(rc);
    SQLSMALLINT count = 0;
    Check(SQLNumResultCols(m_handle, &count));
    std::vector<std::string> row(static_cast<std::size_t>(count));
    for (SQLSMALLINT column = 1; column <= count; ++column) {
        std::string& text = row[static_cast<std::size_t>(column - 1)];
        // Long texts arrive in pieces; each piece but the last fills the buffer less its terminator.
        char buffer[1024];
        for (;;) {
            SQLLEN length = 0;
            const SQLRETURN got = SQLGetData(m_handle, column, SQL_C_CHAR, buffer, sizeof buffer, &length);
            if (got == SQL_NO_DATA || length == SQL_NULL_DATA)
                break;
            Check(got);
            // A text of 2500 bytes reports 2500, then 1477, then 454 bytes left: the first two
            // pieces add 1023 bytes each, the last adds 454 and ends the loop. A length of exactly
            // 1024 is still truncated, as the terminator needs a place.
            const bool truncated = length == SQL_NO_TOTAL || length >= SQLLEN(sizeof buffer);
            text.append(buffer, truncated ? sizeof buffer - 1 : std::size_t(length));
            if (!truncated)
                break;
        }
    }
    return row;
}

std::vector<std::vector<std::string>> OdbcStatement::Rows(CDatabase& db, const std::string& sql,
                                                          std::vector<std::string> values) {
    OdbcStatement statement(db, sql);
    statement.Execute(std::move(values));
    std::vector<std::vector<std::string>> rows;
    while (auto row = statement.Fetch())
        rows.push_back(std::move(*row));
    return rows;
}
