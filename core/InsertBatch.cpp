#include "core/InsertBatch.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr std::size_t kAlignment = alignof(std::max_align_t);

std::size_t Aligned(std::size_t size) {
    return (size + kAlignment - 1) / kAlignment * kAlignment;
}

// Character values end in a NUL the element keeps room for.
bool IsCharacterData(SQLSMALLINT cType) {
    return cType == SQL_C_CHAR;
}
} // namespace

CInsertBatch::CInsertBatch(std::string table, std::string sql, std::vector<Parameter> parameters)
    : m_strTable(std::move(table)), m_strSQL(std::move(sql)), m_parameters(std::move(parameters)) {
    // Rows are bound row-wise: each parameter's value, then its indicator, one row after the other.
    for (const Parameter& parameter : m_parameters) {
        m_dataOffsets.push_back(m_rowSize);
        m_rowSize += Aligned(std::size_t(parameter.elementSize));
        m_indicatorOffsets.push_back(m_rowSize);
        m_rowSize += Aligned(sizeof(SQLLEN));
    }
}

void CInsertBatch::AddRow(const std::vector<const void*>& data, const std::vector<SQLLEN>& indicators,
                          const std::string& name) {
    const std::size_t start = m_rows.size();
    m_rows.resize(start + m_rowSize, '\0');
    char* row = m_rows.data() + start;
    for (std::size_t i = 0; i < m_parameters.size(); ++i) {
        const Parameter& parameter = m_parameters[i];
        SQLLEN indicator = indicators[i];
        std::size_t bytes = std::size_t(parameter.elementSize);
        if (IsCharacterData(parameter.cType)) {
            const char* text = static_cast<const char*>(data[i]);
            bytes = std::min(std::strlen(text), std::size_t(parameter.elementSize) - 1);
        } else if (indicator >= 0 && parameter.cType == SQL_C_BINARY) {
            bytes = std::min(std::size_t(indicator), bytes);
        }
        if (indicator != SQL_NULL_DATA)
            std::memcpy(row + m_dataOffsets[i], data[i], bytes);
        std::memcpy(row + m_indicatorOffsets[i], &indicator, sizeof indicator);
    }
    m_names.push_back(name);
}

SQLRETURN CInsertBatch::Execute(HSTMT statement, int first, int count, int& failedRow) {
    failedRow = -1;
    const SQLULEN rows = SQLULEN(count);
    char* start = m_rows.data() + std::size_t(first) * m_rowSize;
    std::vector<SQLUSMALLINT> status(rows, SQL_PARAM_UNUSED);
    SQLULEN processed = 0;
    SQLRETURN rc = SQLPrepare(statement, reinterpret_cast<SQLCHAR*>(m_strSQL.data()), SQL_NTS);
    // ODBC takes integer attributes in its pointer argument.
    if (SQL_SUCCEEDED(rc))
        rc = SQLSetStmtAttr(statement, SQL_ATTR_PARAM_BIND_TYPE,
                            reinterpret_cast<SQLPOINTER>(m_rowSize), // NOLINT(performance-no-int-to-ptr)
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
        rc =
            SQLBindParameter(statement, SQLUSMALLINT(i + 1), SQL_PARAM_INPUT, parameter.cType,
                             parameter.sqlType, parameter.columnSize, 0, start + m_dataOffsets[i],
                             parameter.elementSize, reinterpret_cast<SQLLEN*>(start + m_indicatorOffsets[i]));
    }
    if (SQL_SUCCEEDED(rc))
        rc = SQLExecute(statement);
    if (!SQL_SUCCEEDED(rc)) {
        const auto failed = std::find(status.begin(), status.end(), SQLUSMALLINT(SQL_PARAM_ERROR));
        if (failed != status.end())
            failedRow = first + int(failed - status.begin());
    }
    return rc;
}

void CInsertBatch::Clear() {
    m_rows.clear();
    m_names.clear();
}
