#include "core/ObjectChange.h"

#include "core/TypedValue.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CObjectChange, CObject)

CObjectChange::~CObjectChange() {
    FreeTypedValueArray(m_newValues, m_fieldTypes);
    FreeTypedValueArray(m_columnValues, m_columnTypes);
}

void CObjectChange::AddField(int field, int column, int fieldType, int columnType, void* newValue,
                             void* columnValue, const std::string& text) {
    try {
        // The arrays grow by doubling, as push_back would: room for one more each time would move every
        // array at every field of a notice.
        const std::size_t next = m_fields.size() + 1;
        const auto makeRoom = [next](auto& array) {
            if (array.capacity() < next)
                array.reserve(std::max(next, 2 * array.capacity()));
        };
        makeRoom(m_newValues);
        makeRoom(m_columnValues);
        makeRoom(m_texts);
        makeRoom(m_fieldTypes);
        makeRoom(m_columnTypes);
        makeRoom(m_columns);
        makeRoom(m_fields);
        m_texts.push_back(text);
    } catch (...) {
        FreeTypedValue(fieldType, newValue);
        FreeTypedValue(columnType, columnValue);
        throw;
    }
    // Nothing below can throw: the room is there.
    m_newValues.push_back(newValue);
    m_columnValues.push_back(columnValue);
    m_fieldTypes.push_back(fieldType);
    m_columnTypes.push_back(columnType);
    m_columns.push_back(column);
    m_fields.push_back(field);
}
