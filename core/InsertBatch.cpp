/*
 * Collects rows for one INSERT statement and sends them through ODBC as parameter arrays. AddRow
 * packs the values into one byte buffer and records a cell for each parameter, row after row, so a
 * cell is found at row times parameter count plus parameter. Execute splits a range of rows into
 * runs, and ExecuteRun copies each run into a bound buffer. MayMeet tells whether a collected row
 * could match given conditions. Executing leaves the rows in place; Clear drops them.
 */
#include "core/InsertBatch.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

namespace {
constexpr std::size_t kAlignment = alignof(std::max_align_t);

std::size_t Aligned(std::size_t size) {
    // Rounds up to a multiple of the alignment: if that is 16, 1 and 16 both give 16, and 17 gives
    // 32.
    return (size + kAlignment - 1) / kAlignment * kAlignment;
}

// Character values end in a NUL the element keeps room for.
bool IsCharacterData(SQLSMALLINT cType) {
    return cType == SQL_C_CHAR;
}

std::string_view WithoutTrailingBlanks(std::string_view text) {
    // Text of blanks only has no last character to find and becomes empty, so it equals an empty
    // string.
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

bool SameTextAnyCase(std::string_view a, std::string_view b) {
    a = WithoutTrailingBlanks(a);
    b = WithoutTrailingBlanks(b);
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The cast to unsigned char is needed because toupper is undefined for negative
               // values other than EOF.
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}
} // namespace

CInsertBatch::CInsertBatch(std::string table, std::string sql, std::vector<Parameter> parameters)
    : m_strTable(std::move(table)), m_strSQL(std::move(sql)), m_parameters(std::move(parameters)),
      m_longest(m_parameters.size(), 0) {}

// Both vectors need an element for each parameter. A character value must point to NUL-terminated
// text even when its indicator is SQL_NULL_DATA, because its length is taken before the indicator
// is checked.
void CInsertBatch::AddRow(const std::vector<const void*>& data, const std::vector<SQLLEN>& indicators,
                          const std::string& name) {
    for (std::size_t i = 0; i < m_parameters.size(); ++i) {
        const Parameter& parameter = m_parameters[i];
        const SQLLEN indicator = indicators[i];
        std::size_t bytes = std::size_t(parameter.elementSize);
        if (IsCharacterData(parameter.cType)) {
            const char* text = static_cast<const char*>(data[i]);
            // The element size includes the NUL, so a size of 9 keeps at most 8 characters and
            // cuts off the rest.
            bytes = std::min(std::strlen(text), std::size_t(parameter.elementSize) - 1);
        } else if (indicator >= 0 && parameter.cType == SQL_C_BINARY) {
            bytes = std::min(std::size_t(indicator), bytes);
        }
        if (indicator == SQL_NULL_DATA)
            bytes = 0;
        // An offset is stored, not a pointer, because the buffer may move as it grows.
        const std::size_t offset = m_bytes.size();
        m_bytes.insert(m_bytes.end(), static_cast<const char*>(data[i]),
                       static_cast<const char*>(data[i]) + bytes);
        // A NULL value gets a cell too, with no bytes; without it the cells of later rows would
        // shift.
        m_cells.push_back({offset, bytes, indicator});
        m_longest[i] = std::max(m_longest[i], bytes);
    }
    m_names.push_back(name);
}

SQLRETURN CInsertBatch::Execute(HSTMT statement, int first, int count, bool byteStringRuns, int& failedRow) {
    // The SQLite driver takes the length of a byte string in the first row of a parameter array for every
    // row, storing a short piece with the bytes after it: rows go in runs whose byte strings are as long as
    // those of the run's first row (the pieces of a control string make two runs). Other drivers take each
    // row's own length, and the rows go as one array.
    failedRow = -1;
    // Stays SQL_SUCCESS for an empty range, and otherwise keeps a run's SQL_SUCCESS_WITH_INFO even
    // if later runs succeed plainly.
    SQLRETURN result = SQL_SUCCESS;
    for (int start = first, end = first + count; start < end;) {
        int stop = start + 1;
        // With byte strings of 100, 100 and 40 bytes, the first run takes two rows and the second
        // takes one.
        while (stop < end && (!byteStringRuns || SameByteStringLengths(start, stop)))
            ++stop;
        const SQLRETURN rc = ExecuteRun(statement, start, stop - start, failedRow);
        if (!SQL_SUCCEEDED(rc))
            return rc;
        if (rc != SQL_SUCCESS)
            result = rc;
        start = stop;
    }
    return result;
}

bool CInsertBatch::SameByteStringLengths(int row, int other) const {
    const Cell* cells = m_cells.data() + std::size_t(row) * m_parameters.size();
    const Cell* others = m_cells.data() + std::size_t(other) * m_parameters.size();
    for (std::size_t i = 0; i < m_parameters.size(); ++i)
        if (m_parameters[i].cType == SQL_C_BINARY && cells[i].bytes != others[i].bytes)
            return false;
    return true;
}

SQLRETURN CInsertBatch::ExecuteRun(HSTMT statement, int first, int count, int& failedRow) {
    // Rows are bound row-wise: each parameter's value, then its indicator, one row after the other.
    std::vector<SQLLEN> elementSizes;
    std::vector<std::size_t> dataOffsets;
    std::vector<std::size_t> indicatorOffsets;
    std::size_t rowSize = 0;
    for (std::size_t i = 0; i < m_parameters.size(); ++i) {
        const Parameter& parameter = m_parameters[i];
        SQLLEN element = parameter.elementSize;
        // Shrinks the element to the longest value in the whole batch plus one byte: with a size
        // of 256 and a longest value of 5, each row reserves 6 bytes before alignment.
        if (IsCharacterData(parameter.cType) || parameter.cType == SQL_C_BINARY)
            element = std::min(element, SQLLEN(m_longest[i] + 1));
        elementSizes.push_back(element);
        dataOffsets.push_back(rowSize);
        rowSize += Aligned(std::size_t(element));
        indicatorOffsets.push_back(rowSize);
        rowSize += Aligned(sizeof(SQLLEN));
    }
    const SQLULEN rows = SQLULEN(count);
    // The zero fill supplies the NUL after character data, since a copied text is always shorter
    // than its element.
    std::vector<char> bound(rowSize * rows, '\0');
    for (std::size_t r = 0; r < rows; ++r) {
        char* row = bound.data() + r * rowSize;
        const Cell* cells = m_cells.data() + (std::size_t(first) + r) * m_parameters.size();
        for (std::size_t i = 0; i < m_parameters.size(); ++i) {
            if (cells[i].bytes > 0)
                std::memcpy(row + dataOffsets[i], m_bytes.data() + cells[i].offset, cells[i].bytes);
            std::memcpy(row + indicatorOffsets[i], &cells[i].indicator, sizeof(SQLLEN));
        }
    }
    std::vector<SQLUSMALLINT> status(rows, SQL_PARAM_UNUSED);
    SQLULEN processed = 0;
    // ODBC takes integer attributes in its pointer argument.
    SQLRETURN rc = SQLSetStmtAttr(statement, SQL_ATTR_PARAM_BIND_TYPE,
                                  reinterpret_cast<SQLPOINTER>(rowSize), // NOLINT(performance-no-int-to-ptr)
                                  0);
    if (SQL_SUCCEEDED(rc))
        rc = SQLSetStmtAttr(statement, SQL_ATTR_PARAMSET_SIZE,
                            reinterpret_cast<SQLPOINTER>(rows), // NOLINT(performance-no-int-to-ptr)
                            0);
    if (SQL_SUCCEEDED(rc))
        rc = SQLSetStmtAttr(statement, SQL_ATTR_PARAM_STATUS_PTR, status.data(), 0);
    if (SQL_SUCCEEDED(rc))
        rc = SQLSetStmtAttr(statement, SQL_ATTR_PARAMS_PROCESSED_PTR, &processed, 0);
    for (std::size_t i = 0; SQL_SUCCEEDED(rc) && i < m_parameters.size(); ++i) {
        const Parameter& parameter = m_parameters[i];
        // Only the first row's addresses are bound; the driver steps by the row size for the
        // others, for values and indicators alike.
        rc = SQLBindParameter(statement, SQLUSMALLINT(i + 1), SQL_PARAM_INPUT, parameter.cType,
                              parameter.sqlType, parameter.columnSize, 0, bound.data() + dataOffsets[i],
                              elementSizes[i], reinterpret_cast<SQLLEN*>(bound.data() + indicatorOffsets[i]));
    }
    if (SQL_SUCCEEDED(rc))
        rc = SQLExecDirect(statement, reinterpret_cast<SQLCHAR*>(m_strSQL.data()), SQL_NTS);
    if (!SQL_SUCCEEDED(rc)) {
        // The status index counts from the start of the run, so index 3 in a run starting at row
        // 20 reports row 23. Without an error status, failedRow keeps its value.
        const auto failed = std::find(status.begin(), status.end(), SQLUSMALLINT(SQL_PARAM_ERROR));
        if (failed != status.end())
            failedRow = first + int(failed - status.begin());
    }
    return rc;
}

bool CInsertBatch::MayMeet(const std::vector<Equality>& conditions) const {
    for (std::size_t row = 0; row < m_names.size(); ++row)
        if (RowMayMeet(row, conditions))
            return true;
    return false;
}

bool CInsertBatch::RowMayMeet(std::size_t row, const std::vector<Equality>& conditions) const {
    const Cell* cells = m_cells.data() + row * m_parameters.size();
    for (const Equality& condition : conditions) {
        // A condition on a parameter the batch does not have cannot rule the row out.
        if (condition.parameter >= m_parameters.size())
            continue;
        const Cell& cell = cells[condition.parameter];
        // A column equals no value where it is NULL.
        if (cell.indicator == SQL_NULL_DATA)
            return false;
        const std::string_view value(m_bytes.data() + cell.offset, cell.bytes);
        const SQLSMALLINT cType = m_parameters[condition.parameter].cType;
        if (IsCharacterData(cType) && !SameTextAnyCase(value, condition.bytes))
            return false;
        // Compares raw bytes, so the condition must hold the integer in the same binary form.
        // Types other than character and long are not compared, and the row still counts as a
        // possible match.
        if (cType == SQL_C_LONG && value != condition.bytes)
            return false;
    }
    return true;
}

void CInsertBatch::Clear() {
    m_bytes.clear();
    m_cells.clear();
    // Set to zero, not emptied, because AddRow indexes it by parameter; the table, SQL and
    // parameters stay for the next rows.
    std::fill(m_longest.begin(), m_longest.end(), 0);
    m_names.clear();
}
