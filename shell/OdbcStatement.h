// OdbcStatement: one prepared statement on an open connection whose parameters are all texts, bound in
// marker order, and whose result columns are read as texts. Failures throw the connection's CDBException;
// the handle is freed however the scope is left.
#pragma once

#include "platform/odbc/Odbc.h"

#include <optional>
#include <string>
#include <vector>

class CDatabase;

class OdbcStatement {
public:
    OdbcStatement(CDatabase& db, const std::string& sql);
    ~OdbcStatement();
    OdbcStatement(const OdbcStatement&) = delete;
    OdbcStatement& operator=(const OdbcStatement&) = delete;

    // Binds the values (kept alive by the statement until the next Execute) and runs the statement.
    void Execute(std::vector<std::string> values = {});
    // The next row's columns as texts (a NULL reads as empty), or nothing after the last row.
    std::optional<std::vector<std::string>> Fetch();

    // Prepares, runs and reads every row of a query.
    static std::vector<std::vector<std::string>> Rows(CDatabase& db, const std::string& sql,
                                                      std::vector<std::string> values = {});

private:
    void Check(SQLRETURN rc);

    CDatabase& m_db;
    SQLHSTMT m_handle = SQL_NULL_HSTMT;
    std::vector<std::string> m_values;
    std::vector<SQLLEN> m_lengths;
};
