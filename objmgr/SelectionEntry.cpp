/*
 * Keeps typed copies of key values, so an entry does not depend on the caller's storage; Free
 * releases each copy by the type at the same index.
 */
#include "objmgr/SelectionEntry.h"

#include "core/TypedValue.h"

#include <string>

namespace {
// Room for a fixed text (code 3): its length and the terminator; other codes size themselves.
int CopyLength(int type, const void* value) {
    return type == tcFixedText && value
               ? int(std::char_traits<char>::length(static_cast<const char*>(value))) + 1
               : 0;
}
} // namespace

SelectionEntry::SelectionEntry(const std::vector<const void*>& values, const std::vector<int>& types)
    : m_types(types) {
    m_values.reserve(values.size());
    try {
        for (std::size_t i = 0; i < values.size(); ++i) {
            const int type = i < types.size() ? types[i] : -1;
            void* copy = AllocTypedValue(type, CopyLength(type, values[i]));
            // Stored before it is filled, so a throw from CopyTypedValue still leaves it where
            // Free finds it.
            m_values.push_back(copy);
            if (copy && values[i])
                CopyTypedValue(type, copy, values[i]);
        }
    } catch (...) {
        // No destructor runs for an object whose constructor throws, so the copies made so far are
        // freed here.
        Free();
        throw;
    }
}

SelectionEntry::~SelectionEntry() {
    Free();
}

void SelectionEntry::Free() {
    for (std::size_t i = 0; i < m_values.size(); ++i)
        FreeTypedValue(m_types[i], const_cast<void*>(m_values[i]));
    m_values.clear();
}
