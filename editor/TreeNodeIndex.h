// CTreeNodeIndex: the record of each item a tree inserted, by the item's handle. A hash table grows by
// building a table twice its size whole: at such a step of a fill of a million rows it allocates and
// fills megabytes at once and keeps the window waiting for about 100 ms. The index therefore spreads its
// records over several tables by the handle's hash, each allowed a different load before it grows: their
// steps fall at different sizes spread over each doubling, so no insertion grows more than a small table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

class CTreeNodeInfo;
struct TreeItem;
using HTREEITEM = TreeItem*;

class CTreeNodeIndex {
public:
    CTreeNodeIndex();

    // Files the record under the item, replacing a record filed under it before.
    void Insert(HTREEITEM item, CTreeNodeInfo* node) { TableOf(item)[item] = node; }
    void Erase(HTREEITEM item) { TableOf(item).erase(item); }
    // The record of the item, or nullptr (also for a handle of an item deleted since).
    CTreeNodeInfo* Find(HTREEITEM item) const;
    template <class Visit> void ForEach(Visit&& visit) const {
        for (const Table& table : m_tables)
            for (const auto& [item, node] : table)
                visit(node);
    }
    void Clear();
    std::size_t Size() const;

private:
    using Table = std::unordered_map<HTREEITEM, CTreeNodeInfo*>;
    static constexpr int kTableBits = 6;

    static std::size_t TableNumber(HTREEITEM item) {
        // Handles are aligned addresses: a multiplicative hash spreads their high bits over the tables.
        return std::size_t((std::uint64_t(reinterpret_cast<std::uintptr_t>(item)) * 0x9E3779B97F4A7C15ull) >>
                           (64 - kTableBits));
    }
    Table& TableOf(HTREEITEM item) { return m_tables[TableNumber(item)]; }

    std::array<Table, std::size_t(1) << kTableBits> m_tables;
};
