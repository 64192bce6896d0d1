// The plain ODBC copy the import benchmarks compare with.
#include "bench/support/PlainCopy.h"

#include "bench/support/PlainBlockFetch.h"
#include "bench/support/RoundTrips.h"

#include "platform/odbc/Database.h"

#include <algorithm>

namespace {

// Commits and writes at once again: an open transaction of the baseline's connection would hold the locks
// the client's next save waits for.
void EndTransaction(CDatabase& target) {
    SQLEndTran(SQL_HANDLE_DBC, target.m_hdbc, SQL_COMMIT);
    SQLSetConnectAttr(target.m_hdbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
}

// An empty qualifier leaves the table name bare; otherwise "bench" and "EDIMAPREF" give
// "bench.EDIMAPREF".
std::string Qualified(const std::string& qualifier, const std::string& table) {
    return qualifier.empty() ? table : qualifier + "." + table;
}

// The INSERT of every column of the copy, one marker per column.
std::string InsertText(const std::string& qualifier, const TableCopy& copy) {
    // Columns A and B of table T give "INSERT INTO T (A, B) VALUES (?, ?)". Marker i + 1 belongs
    // to column i, the order in which both insert functions bind their parameters.
    std::string sql = "INSERT INTO " + Qualified(qualifier, copy.table) + " (";
    std::string markers;
    for (std::size_t i = 0; i < copy.columns.size(); ++i) {
        sql += (i ? ", " : "") + copy.columns[i];
        markers += i ? ", ?" : "?";
    }
    return sql + ") VALUES (" + markers + ")";
}

// Every row of the table in the source, each column as text or, for byte columns, as bytes.
std::vector<std::vector<ColumnValue>> ReadRows(CDatabase& db, const std::string& table,
                                               const std::vector<std::string>& columns,
                                               const std::vector<PlainColumn>& bound) {
    // The columns are named rather than selected with a star, so that result column i matches the
    // buffer bound for it.
    std::string select = "SELECT ";
    for (std::size_t i = 0; i < columns.size(); ++i)
        select += (i ? ", " : "") + columns[i];
    select += " FROM " + table;
    PlainBlockFetch result(db, select, {}, bound);
    std::vector<std::vector<ColumnValue>> rows;
    while (result.NextBlock()) {
        for (std::size_t inBlock = 0; inBlock < result.RowsInBlock(); ++inBlock) {
            // The values are copied out here because the next block reuses the fetch buffers.
            std::vector<ColumnValue>& row = rows.emplace_back(columns.size());
            for (std::size_t i = 0; i < columns.size(); ++i) {
                const char* value = result.Value(inBlock, i);
                row[i].indicator = result.Indicator(inBlock, i);
                row[i].bytes.assign(value, value + result.HeldLength(inBlock, i));
                // A zero follows every value, so texts can later be sent as zero-terminated and no
                // buffer is empty, not even for NULL. The indicator still gives the length without
                // it: "abc" is stored as 4 bytes with indicator 3.
                row[i].bytes.push_back('\0');
            }
        }
    }
    return rows;
}

} // namespace

TableCopy ReadTable(CDatabase& source, const std::string& table, const std::string& qualifier) {
    TableCopy copy{table, {}, {}, {}};
    // Fills the column names as well, so names, binary flags and row values all share one index.
    const std::vector<PlainColumn> bound = RegistryColumns(table, copy.columns);
    for (const PlainColumn& column : bound)
        copy.binary.push_back(column.targetType == SQL_C_BINARY);
    copy.rows = ReadRows(source, Qualified(qualifier, table), copy.columns, bound);
    return copy;
}

// One prepared INSERT per table, executed for each row, all in one transaction; the row count.
long InsertPlain(CDatabase& target, const std::string& qualifier, std::vector<TableCopy>& copies) {
    // With autocommit on, each row would be committed separately; switched off, the rows of all
    // the tables wait for the single commit at the end.
    SQLSetConnectAttr(target.m_hdbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF),
                      0);
    long rows = 0;
    for (TableCopy& copy : copies) {
        std::string sql = InsertText(qualifier, copy);
        HSTMT statement = SQL_NULL_HSTMT;
        SQLAllocHandle(SQL_HANDLE_STMT, target.m_hdbc, &statement);
        SQLPrepare(statement, reinterpret_cast<SQLCHAR*>(sql.data()), SQL_NTS);
        for (std::vector<ColumnValue>& row : copy.rows) {
            // Every value has a buffer of its own, so the parameters are bound again for each row
            // while the prepared statement stays the same.
            for (std::size_t i = 0; i < row.size(); ++i) {
                ColumnValue& value = row[i];
                const bool binary = copy.binary[i];
                SQLBindParameter(statement, SQLUSMALLINT(i + 1), SQL_PARAM_INPUT,
                                 binary ? SQL_C_BINARY : SQL_C_CHAR, binary ? SQL_VARBINARY : SQL_VARCHAR,
                                 std::max<SQLULEN>(1, value.bytes.size()), 0, value.bytes.data(),
                                 SQLLEN(value.bytes.size()), &value.indicator);
                // The driver reads the indicator at execution, so changing it after the bind still
                // takes effect. Non-NULL texts become zero-terminated, NULL stays NULL and bytes
                // keep their length. This changes the caller's copies, but a repeated run finds
                // the negative SQL_NTS and leaves it alone.
                if (!binary && value.indicator >= 0)
                    value.indicator = SQL_NTS;
            }
            roundtrips::CountStatement();
            // A row that fails is left out of the count and the loop goes on with the next.
            if (SQL_SUCCEEDED(SQLExecute(statement)))
                ++rows;
        }
        SQLFreeHandle(SQL_HANDLE_STMT, statement);
    }
    SQLEndTran(SQL_HANDLE_DBC, target.m_hdbc, SQL_COMMIT);
    return rows;
}

// Column-wise arrays: each column's values side by side in one buffer of the widest value, with their
// indicators, bound once per execution.
long InsertPlainArrays(CDatabase& target, const std::string& qualifier, const std::vector<TableCopy>& copies,
                       int batchRows) {
    SQLSetConnectAttr(target.m_hdbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF),
                      0);
    long rows = 0;
    for (const TableCopy& copy : copies) {
        // An empty table needs no statement at all.
        if (copy.rows.empty())
            continue;
        std::string sql = InsertText(qualifier, copy);
        const std::size_t columns = copy.columns.size();
        // The width includes the stored terminating zero: texts "a" and "abcd" take 2 and 5 bytes,
        // so the column is 5 wide and the value of row 3 in a batch starts at byte 15.
        std::vector<std::size_t> widths(columns, 1);
        for (const std::vector<ColumnValue>& row : copy.rows)
            for (std::size_t i = 0; i < columns; ++i)
                widths[i] = std::max(widths[i], row[i].bytes.size());
        std::vector<std::vector<char>> data(columns);
        // The buffers hold one full batch and are reused for every batch of the table, so memory
        // follows the batch size rather than the row count.
        std::vector<std::vector<SQLLEN>> indicators(columns, std::vector<SQLLEN>(std::size_t(batchRows)));
        for (std::size_t i = 0; i < columns; ++i)
            data[i].resize(widths[i] * std::size_t(batchRows));
        HSTMT statement = SQL_NULL_HSTMT;
        SQLAllocHandle(SQL_HANDLE_STMT, target.m_hdbc, &statement);
        SQLPrepare(statement, reinterpret_cast<SQLCHAR*>(sql.data()), SQL_NTS);
        SQLSetStmtAttr(statement, SQL_ATTR_PARAM_BIND_TYPE, SQLPOINTER(SQL_PARAM_BIND_BY_COLUMN), 0);
        // The buffers already have their final size, so the addresses bound here stay valid for
        // all the batches and only their contents change.
        for (std::size_t i = 0; i < columns; ++i) {
            const bool binary = copy.binary[i];
            SQLBindParameter(statement, SQLUSMALLINT(i + 1), SQL_PARAM_INPUT,
                             binary ? SQL_C_BINARY : SQL_C_CHAR, binary ? SQL_VARBINARY : SQL_VARCHAR,
                             widths[i], 0, data[i].data(), SQLLEN(widths[i]), indicators[i].data());
        }
        // The batch size must be positive, or the loop would not advance. With 1200 rows and
        // batches of 500 it sends 500, 500 and 200.
        for (std::size_t first = 0; first < copy.rows.size(); first += std::size_t(batchRows)) {
            const std::size_t count = std::min(copy.rows.size() - first, std::size_t(batchRows));
            for (std::size_t r = 0; r < count; ++r) {
                const std::vector<ColumnValue>& row = copy.rows[first + r];
                for (std::size_t i = 0; i < columns; ++i) {
                    const ColumnValue& value = row[i];
                    // A shorter value leaves the tail of an earlier one behind it; the driver does
                    // not read that far, as texts end at their zero and bytes at their indicator.
                    std::copy(value.bytes.begin(), value.bytes.end(), data[i].begin() + long(r * widths[i]));
                    // Negative indicators pass unchanged, which covers both NULL and the SQL_NTS
                    // that InsertPlain may have written into the same copies.
                    indicators[i][r] = value.indicator < 0 || copy.binary[i] ? value.indicator : SQL_NTS;
                }
            }
            // Set for every batch because the last one may be short; a full-size set would send
            // rows left over from the batch before.
            SQLSetStmtAttr(statement, SQL_ATTR_PARAMSET_SIZE,
                           reinterpret_cast<SQLPOINTER>(count), // NOLINT(performance-no-int-to-ptr)
                           0);
            // One execution counts as one statement, however many rows it carries.
            roundtrips::CountStatement();
            // A successful execution adds its whole batch to the count, a failed one nothing.
            if (SQL_SUCCEEDED(SQLExecute(statement)))
                rows += long(count);
        }
        SQLFreeHandle(SQL_HANDLE_STMT, statement);
    }
    EndTransaction(target);
    return rows;
}

// Tables are emptied in the order given, so where foreign keys tie them together the referring
// table has to come before the one it refers to.
void DeleteRows(CDatabase& target, const std::string& qualifier, const std::vector<std::string>& tables) {
    SQLSetConnectAttr(target.m_hdbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF),
                      0);
    for (const std::string& table : tables) {
        roundtrips::CountStatement();
        target.ExecuteSQL("DELETE FROM " + Qualified(qualifier, table));
    }
    EndTransaction(target);
}
