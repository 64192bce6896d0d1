// SelectionEntry: one selected object of an object manager, identified by its key values: one typed value
// per key column, each an own copy in the key column's type.
#pragma once

#include "platform/base/Types.h"

#include <vector>

class SelectionEntry {
public:
    // Copies value i in type i; throws CMemoryException when memory runs out.
    SelectionEntry(const std::vector<const void*>& values, const std::vector<int>& types);
    ~SelectionEntry();
    SelectionEntry(const SelectionEntry&) = delete;
    SelectionEntry& operator=(const SelectionEntry&) = delete;

    const std::vector<const void*>& GetValues() const { return m_values; }
    const std::vector<int>& GetTypes() const { return m_types; }

private:
    void Free();

    std::vector<const void*> m_values; // owned
    std::vector<int> m_types;
};
