/*
 * Spreads the records over 64 hash tables, so a lookup searches just the table its handle hashes
 * to.
 */
#include "editor/TreeNodeIndex.h"

// Table 0 grows at a load of 1.0, table 32 at 1.5 and table 63 at about 1.98.
CTreeNodeIndex::CTreeNodeIndex() {
    // Loads from 1 to nearly 2 per bucket: each table grows at its own sizes.
    for (std::size_t number = 0; number < m_tables.size(); ++number)
        m_tables[number].max_load_factor(1.0f + float(number) / float(m_tables.size()));
}

CTreeNodeInfo* CTreeNodeIndex::Find(HTREEITEM item) const {
    const Table& table = m_tables[TableNumber(item)];
    const auto found = table.find(item);
    return found != table.end() ? found->second : nullptr;
}

void CTreeNodeIndex::Clear() {
    for (Table& table : m_tables)
        table.clear();
}

std::size_t CTreeNodeIndex::Size() const {
    std::size_t size = 0;
    for (const Table& table : m_tables)
        size += table.size();
    return size;
}
