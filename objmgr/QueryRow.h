// CQueryRow: one result row of a query run: the row's key values, typed so that actions on the row can
// address it without another query, and one display text per selected column.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class CQueryRow {
public:
    CQueryRow() = default;
    ~CQueryRow();
    CQueryRow(const CQueryRow&) = delete;
    CQueryRow& operator=(const CQueryRow&) = delete;

    // The row becomes copies of the key values (typed values of the key types, in key-column order) and
    // of the cell texts.
    void Set(const std::vector<int>& keyTypes, const std::vector<const void*>& keys,
             const std::vector<std::string_view>& texts);

    std::size_t GetKeyCount() const;
    // The typed value of key k, of the query's key type k; nullptr past the last key.
    const void* GetKey(std::size_t k) const;
    // Every key value, in order, as the object manager takes a selection.
    std::vector<const void*> GetKeys() const;
    // The row's keys become copies of the values; its cells stay.
    void SetKeys(const std::vector<int>& types, const std::vector<const void*>& keys);

    std::size_t GetCellCount() const;
    // The display text of cell i; empty past the last cell.
    std::string_view GetCell(std::size_t i) const;
    // The row's cells become the texts, in order; its keys stay.
    void SetCells(const std::vector<std::string_view>& texts);
    void SetCell(std::size_t i, std::string_view text);
    // Keeps the first cells; cells added are empty.
    void SetCellCount(std::size_t count);

    int m_nDeleted = 0;

private:
    std::uint32_t Number(std::size_t i) const;
    std::vector<int> GetKeyTypes() const;
    std::vector<std::string_view> GetCells() const;

    // A run keeps a hundred thousand rows, so all of a row lives in one block: a table of numbers (the key
    // count, the cell count, where the texts begin, each key's type and where its value is, the end of
    // each cell's text), the key values made in place, then the texts end to end.
    std::unique_ptr<char[]> m_block;
};
