// CQueryRow: one result row of a query run: the row's key values, typed so that actions on the row can
// address it without another query, and one display text per selected column.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CQueryRow {
public:
    CQueryRow() = default;
    ~CQueryRow();
    CQueryRow(const CQueryRow&) = delete;
    CQueryRow& operator=(const CQueryRow&) = delete;

    std::size_t GetCellCount() const;
    // The display text of cell i; empty past the last cell.
    std::string_view GetCell(std::size_t i) const;
    // The row's cells become the texts, in order.
    void SetCells(const std::vector<std::string_view>& texts);
    void SetCell(std::size_t i, std::string_view text);
    // Keeps the first cells; cells added are empty.
    void SetCellCount(std::size_t count);

    std::vector<void*> m_keyValues; // owned typed values, in key-column order
    std::vector<int> m_keyTypes;    // their type codes
    int m_nDeleted = 0;

private:
    std::uint32_t End(std::size_t i) const;

    // A run keeps a hundred thousand rows, so a row's texts share one block: the cell count, the end of
    // each cell's text, then the texts end to end.
    std::unique_ptr<char[]> m_cells;
};
