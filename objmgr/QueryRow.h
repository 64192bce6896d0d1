// CQueryRow: one result row of a query run: the row's key values, typed so that actions on the row can
// address it without another query, and one display text per selected column.
#pragma once

#include <string>
#include <vector>

class CQueryRow {
public:
    CQueryRow() = default;
    ~CQueryRow();
    CQueryRow(const CQueryRow&) = delete;
    CQueryRow& operator=(const CQueryRow&) = delete;

    std::vector<void*> m_keyValues; // owned typed values, in key-column order
    std::vector<int> m_keyTypes;    // their type codes
    std::vector<std::string> m_cells;
    int m_nDeleted = 0;
};
