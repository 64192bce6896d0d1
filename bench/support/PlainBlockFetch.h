// A result read as a careful hand-written ODBC program reads it: the statement sent with its values bound
// as parameters, the columns bound to arrays that the driver fills a block of rows at a time. A program
// that knows its tables binds their columns as it knows them; asking the driver to describe them costs a
// catalog query on PostgreSQL.
#pragma once

#include "platform/odbc/Database.h"

#include <functional>
#include <string>
#include <vector>

// How a column of a result is read: its C type and the room of one value.
struct PlainColumn {
    SQLSMALLINT targetType = SQL_C_CHAR;
    std::size_t width = 0;
};

// The columns of a table as the table registry gives them, every one read as text or, for byte columns, as
// bytes; their names go to `names`.
std::vector<PlainColumn> RegistryColumns(const std::string& table, std::vector<std::string>& names);

class PlainBlockFetch {
public:
    // The C type a column is read as, from its SQL type.
    using TargetType = std::function<SQLSMALLINT(SQLSMALLINT sqlType)>;

    // The result's columns described by the driver.
    PlainBlockFetch(CDatabase& db, const std::string& select, const std::vector<std::string>& parameters,
                    const TargetType& targetType);
    // The result's columns as the caller knows them.
    PlainBlockFetch(CDatabase& db, const std::string& select, const std::vector<std::string>& parameters,
                    const std::vector<PlainColumn>& columns);
    ~PlainBlockFetch();
    PlainBlockFetch(const PlainBlockFetch&) = delete;
    PlainBlockFetch& operator=(const PlainBlockFetch&) = delete;

    // The next block of rows; false at the end (or when the statement failed).
    bool NextBlock();
    std::size_t RowsInBlock() const { return std::size_t(m_fetched); }
    std::size_t Columns() const { return m_columns.size(); }
    SQLSMALLINT TargetTypeOf(std::size_t column) const { return m_columns[column].targetType; }
    const char* Value(std::size_t row, std::size_t column) const {
        return m_columns[column].data.data() + row * m_columns[column].width;
    }
    // SQL_NULL_DATA or the value's length in bytes (for a value longer than its buffer, the whole length).
    SQLLEN Indicator(std::size_t row, std::size_t column) const { return m_columns[column].indicators[row]; }
    // The bytes of the value held in its buffer.
    std::size_t HeldLength(std::size_t row, std::size_t column) const;

private:
    bool Execute(CDatabase& db, const std::string& select);
    void Bind(const std::vector<PlainColumn>& columns);

    struct Column {
        SQLSMALLINT targetType = SQL_C_CHAR;
        std::size_t width = 0;
        std::vector<char> data;
        std::vector<SQLLEN> indicators;
    };

    HSTMT m_statement = SQL_NULL_HSTMT;
    std::vector<std::string> m_parameters;
    std::vector<SQLLEN> m_parameterLengths;
    std::vector<Column> m_columns;
    SQLULEN m_fetched = 0;
    bool m_executed = false;
};
