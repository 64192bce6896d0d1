// The plain ODBC copy the import benchmarks compare with.
#include "bench/support/PlainCopy.h"

#include "core/TableRegistry.h"
#include "core/TypedValue.h"
#include "platform/odbc/Database.h"

#include <algorithm>

namespace {

// Every row of the table in the source, each column as text or, for byte columns, as bytes.
std::vector<std::vector<ColumnValue>> ReadRows(CDatabase& db, const std::string& table,
                                               const std::vector<std::string>& columns,
                                               const std::vector<bool>& binary) {
    std::string select = "SELECT ";
    for (std::size_t i = 0; i < columns.size(); ++i)
        select += (i ? ", " : "") + columns[i];
    select += " FROM " + table;
    HSTMT statement = SQL_NULL_HSTMT;
    SQLAllocHandle(SQL_HANDLE_STMT, db.m_hdbc, &statement);
    SQLExecDirect(statement, reinterpret_cast<SQLCHAR*>(select.data()), SQL_NTS);
    std::vector<std::vector<ColumnValue>> rows;
    std::vector<char> buffer(4096);
    while (SQL_SUCCEEDED(SQLFetch(statement))) {
        std::vector<ColumnValue>& row = rows.emplace_back(columns.size());
        for (std::size_t i = 0; i < columns.size(); ++i) {
            SQLLEN indicator = 0;
            SQLGetData(statement, SQLUSMALLINT(i + 1), binary[i] ? SQL_C_BINARY : SQL_C_CHAR, buffer.data(),
                       SQLLEN(buffer.size()), &indicator);
            row[i].indicator = indicator;
            if (indicator >= 0)
                row[i].bytes.assign(buffer.begin(), buffer.begin() + indicator);
            row[i].bytes.push_back('\0');
        }
    }
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    return rows;
}

} // namespace

TableCopy ReadTable(CDatabase& source, const std::string& table) {
    TableCopy copy{table, {}, {}, {}};
    for (const TableRegistryEntry& entry : TableRegistry()) {
        if (table != entry.desc->tableName)
            continue;
        for (const ColumnDesc& column : entry.desc->columns) {
            copy.columns.push_back(column.name);
            copy.binary.push_back(IsByteArrayType(column.type) || column.type == tcBinary);
        }
        break;
    }
    copy.rows = ReadRows(source, table, copy.columns, copy.binary);
    return copy;
}

// One prepared INSERT per table, executed for each row, all in one transaction; the row count.
long InsertPlain(CDatabase& target, const std::string& qualifier, std::vector<TableCopy>& copies) {
    SQLSetConnectAttr(target.m_hdbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF),
                      0);
    long rows = 0;
    for (TableCopy& copy : copies) {
        std::string sql = "INSERT INTO " + (qualifier.empty() ? "" : qualifier + ".") + copy.table + " (";
        std::string markers;
        for (std::size_t i = 0; i < copy.columns.size(); ++i) {
            sql += (i ? ", " : "") + copy.columns[i];
            markers += i ? ", ?" : "?";
        }
        sql += ") VALUES (" + markers + ")";
        HSTMT statement = SQL_NULL_HSTMT;
        SQLAllocHandle(SQL_HANDLE_STMT, target.m_hdbc, &statement);
        SQLPrepare(statement, reinterpret_cast<SQLCHAR*>(sql.data()), SQL_NTS);
        for (std::vector<ColumnValue>& row : copy.rows) {
            for (std::size_t i = 0; i < row.size(); ++i) {
                ColumnValue& value = row[i];
                const bool binary = copy.binary[i];
                SQLBindParameter(statement, SQLUSMALLINT(i + 1), SQL_PARAM_INPUT,
                                 binary ? SQL_C_BINARY : SQL_C_CHAR, binary ? SQL_VARBINARY : SQL_VARCHAR,
                                 std::max<SQLULEN>(1, value.bytes.size()), 0, value.bytes.data(),
                                 SQLLEN(value.bytes.size()), &value.indicator);
                if (!binary && value.indicator >= 0)
                    value.indicator = SQL_NTS;
            }
            if (SQL_SUCCEEDED(SQLExecute(statement)))
                ++rows;
        }
        SQLFreeHandle(SQL_HANDLE_STMT, statement);
    }
    SQLEndTran(SQL_HANDLE_DBC, target.m_hdbc, SQL_COMMIT);
    return rows;
}
