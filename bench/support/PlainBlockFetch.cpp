/*
 * Runs one SELECT and reads its result in blocks of up to 256 rows through column-wise bound
 * arrays. Both constructors execute the statement and then bind one buffer per column; they differ
 * in whether the driver or the caller supplies the column types and widths. The caller then
 * alternates between fetching a block and reading its values, which each new block overwrites. A
 * statement that failed leaves the object unexecuted, so it simply yields no blocks.
 */
#include "bench/support/PlainBlockFetch.h"

#include "bench/support/RoundTrips.h"
#include "core/TableRegistry.h"
#include "core/TypedValue.h"

#include <algorithm>

namespace {
constexpr SQLULEN kBlockRows = 256;
// Longer values are cut: the baseline reads what the client's buffers hold of them.
constexpr SQLULEN kLongestValue = 4096;
} // namespace

// Names and columns are filled side by side, so entry i of one describes entry i of the other;
// ReadRows in the copy code relies on this. A table the registry does not list gives two empty
// lists.
std::vector<PlainColumn> RegistryColumns(const std::string& table, std::vector<std::string>& names) {
    std::vector<PlainColumn> columns;
    names.clear();
    for (const TableRegistryEntry& entry : TableRegistry()) {
        if (table != entry.desc->tableName)
            continue;
        for (const ColumnDesc& column : entry.desc->columns) {
            names.push_back(column.name);
            const bool bytes = IsByteArrayType(column.type) || column.type == tcBinary;
            const bool text = bytes || IsCharacterType(column.type);
            // Texts and bytes of no given length hold 255; numbers and times fit in a few characters.
            const std::size_t length = !text ? 40 : column.length > 0 ? std::size_t(column.length) : 255;
            // Text gets four bytes per character and one for the terminating zero, within the cap:
            // length 20 gives 81 bytes, a number 161, and length 2000 would need 8000 and is cut
            // to 4097. Bytes are not multiplied, so length 20 gives 21.
            columns.push_back({SQLSMALLINT(bytes ? SQL_C_BINARY : SQL_C_CHAR),
                               std::min<std::size_t>(bytes ? length : length * 4, kLongestValue) + 1});
        }
        break;
    }
    return columns;
}

PlainBlockFetch::PlainBlockFetch(CDatabase& db, const std::string& select,
                                 const std::vector<std::string>& parameters, const TargetType& targetType)
    : m_parameters(parameters), m_parameterLengths(parameters.size(), SQL_NTS) {
    if (!Execute(db, select))
        return;
    SQLSMALLINT columnCount = 0;
    SQLNumResultCols(m_statement, &columnCount);
    std::vector<PlainColumn> columns;
    columns.resize(std::size_t(columnCount));
    // Columns are described only after execution, and ODBC numbers them from 1.
    for (std::size_t i = 0; i < columns.size(); ++i) {
        SQLSMALLINT sqlType = 0;
        SQLULEN size = 0;
        SQLSMALLINT digits = 0;
        SQLDescribeCol(m_statement, SQLUSMALLINT(i + 1), nullptr, 0, nullptr, &sqlType, &size, &digits,
                       nullptr);
        PlainColumn& column = columns[i];
        column.targetType = targetType(sqlType);
        // A character column's size counts characters, of up to four bytes each; a size the driver does
        // not know is taken as the longest.
        const SQLULEN bytes = column.targetType == SQL_C_CHAR ? size * 4 : size;
        // An integer takes exactly its own size. Otherwise a character column of size 50 gets 201
        // bytes, and one of size 0 gets 4097.
        column.width = column.targetType == SQL_C_SLONG
                           ? sizeof(SQLINTEGER)
                           : std::size_t(bytes == 0 ? kLongestValue : std::min(bytes, kLongestValue)) + 1;
    }
    Bind(columns);
}

PlainBlockFetch::PlainBlockFetch(CDatabase& db, const std::string& select,
                                 const std::vector<std::string>& parameters,
                                 const std::vector<PlainColumn>& columns)
    : m_parameters(parameters), m_parameterLengths(parameters.size(), SQL_NTS) {
    if (Execute(db, select))
        Bind(columns);
}

bool PlainBlockFetch::Execute(CDatabase& db, const std::string& select) {
    SQLAllocHandle(SQL_HANDLE_STMT, db.m_hdbc, &m_statement);
    // The driver keeps these addresses until execution, which is why the values and their lengths
    // are members. The column size is at least 1 because an empty string would otherwise declare a
    // zero-length VARCHAR, which drivers may reject.
    for (std::size_t i = 0; i < m_parameters.size(); ++i)
        SQLBindParameter(m_statement, SQLUSMALLINT(i + 1), SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                         std::max<SQLULEN>(1, m_parameters[i].size()), 0, m_parameters[i].data(), 0,
                         &m_parameterLengths[i]);
    // Run once, the statement goes with its parameters in one exchange: a named plan would cost the
    // server a DEALLOCATE when the handle is freed.
    std::string text = select;
    // Counted before the call, so a statement that fails is counted too.
    roundtrips::CountStatement();
    return SQL_SUCCEEDED(SQLExecDirect(m_statement, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS));
}

void PlainBlockFetch::Bind(const std::vector<PlainColumn>& columns) {
    SQLSetStmtAttr(m_statement, SQL_ATTR_ROW_BIND_TYPE, SQLPOINTER(SQL_BIND_BY_COLUMN), 0);
    SQLSetStmtAttr(m_statement, SQL_ATTR_ROW_ARRAY_SIZE,
                   reinterpret_cast<SQLPOINTER>(kBlockRows), // NOLINT(performance-no-int-to-ptr)
                   0);
    // The driver writes the row count of each fetch straight into the member; this address and the
    // bound buffers are why the object cannot be copied.
    SQLSetStmtAttr(m_statement, SQL_ATTR_ROWS_FETCHED_PTR, &m_fetched, 0);
    // Sized once before binding: growing the vector later would move the columns after the driver
    // has been given their indicator and data addresses.
    m_columns.resize(columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
        Column& column = m_columns[i];
        column.targetType = columns[i].targetType;
        column.width = columns[i].width;
        // One contiguous buffer per column, in which row r starts at r times the width; Value
        // computes the same offset.
        column.data.resize(column.width * kBlockRows);
        column.indicators.resize(kBlockRows);
        SQLBindCol(m_statement, SQLUSMALLINT(i + 1), column.targetType, column.data.data(),
                   SQLLEN(column.width), column.indicators.data());
    }
    // Set last, so NextBlock fetches only when execution succeeded and the buffers are bound.
    m_executed = true;
}

PlainBlockFetch::~PlainBlockFetch() {
    SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
}

bool PlainBlockFetch::NextBlock() {
    // Cleared first so that a failed fetch or the end of the result does not leave the previous
    // block's count in RowsInBlock.
    m_fetched = 0;
    return m_executed && SQL_SUCCEEDED(SQLFetchScroll(m_statement, SQL_FETCH_NEXT, 0)) && m_fetched > 0;
}

std::size_t PlainBlockFetch::HeldLength(std::size_t row, std::size_t column) const {
    const Column& held = m_columns[column];
    const SQLLEN indicator = held.indicators[row];
    // NULL is a negative indicator and holds no bytes.
    if (indicator < 0)
        return 0;
    // A text keeps its terminating zero inside the buffer.
    const std::size_t room = held.targetType == SQL_C_CHAR ? held.width - 1 : held.width;
    // The indicator may give the full length of a cut value: a text of 5000 bytes in a buffer of
    // 4097 holds 4096.
    return std::min(std::size_t(indicator), room);
}
