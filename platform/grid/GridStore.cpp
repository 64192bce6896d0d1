#include "platform/grid/GridStore.h"

#include <algorithm>

void GridStore::SetRowCount(int rows) {
    m_rows.resize(std::size_t(std::max(rows, 0)));
}

void GridStore::InsertRows(int at, int count) {
    if (count <= 0 || at < 1 || at > GetRowCount() + 1)
        return;
    m_rows.insert(m_rows.begin() + (at - 1), std::size_t(count), Row{});
}

void GridStore::SetColCount(int cols) {
    m_colCount = std::max(cols, 0);
    m_headings.resize(std::size_t(m_colCount) + 1);
    for (Row& row : m_rows)
        if (row.values.size() > std::size_t(m_colCount))
            row.values.resize(std::size_t(m_colCount));
}

const std::string* GridStore::GetValue(int row, int col) const {
    if (col < 0 || col > m_colCount)
        return nullptr;
    if (row == 0)
        return &m_headings[std::size_t(col)];
    if (row < 0 || row > GetRowCount())
        return nullptr;
    if (col == 0)
        return &m_rows[std::size_t(row - 1)].header;
    const auto& values = m_rows[std::size_t(row - 1)].values;
    return std::size_t(col) <= values.size() ? &values[std::size_t(col - 1)] : nullptr;
}

void GridStore::SetValue(int row, int col, const std::string& value) {
    if (col < 0 || col > m_colCount)
        return;
    if (row == 0) {
        m_headings[std::size_t(col)] = value;
        return;
    }
    if (row < 0 || row > GetRowCount())
        return;
    if (col == 0) {
        m_rows[std::size_t(row - 1)].header = value;
        return;
    }
    auto& values = m_rows[std::size_t(row - 1)].values;
    if (values.size() < std::size_t(m_colCount))
        values.resize(std::size_t(m_colCount));
    values[std::size_t(col - 1)] = value;
}

bool GridStore::IsHidden(int row) const {
    return row >= 1 && row <= GetRowCount() && m_rows[std::size_t(row - 1)].hidden;
}

void GridStore::SetHidden(int row, bool hidden) {
    if (row >= 1 && row <= GetRowCount())
        m_rows[std::size_t(row - 1)].hidden = hidden;
}

int GridStore::GetColWidth(int col) const {
    return col >= 0 && std::size_t(col) < m_widths.size() ? m_widths[std::size_t(col)] : 0;
}

void GridStore::SetColWidth(int col, int width) {
    if (col < 0)
        return;
    if (std::size_t(col) >= m_widths.size())
        m_widths.resize(std::size_t(col) + 1);
    m_widths[std::size_t(col)] = width;
}
