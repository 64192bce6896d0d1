#include "core/ObjectChange.h"

#include "core/TypedValue.h"

IMPLEMENT_DYNAMIC(CObjectChange, CObject)

CObjectChange::~CObjectChange() {
    FreeTypedValueArray(m_newValues, m_fieldTypes);
    FreeTypedValueArray(m_columnValues, m_columnTypes);
}

void CObjectChange::AddField(int field, int column, int fieldType, int columnType, void* newValue,
                             void* columnValue, const std::string& text) {
    try {
        const std::size_t next = m_fields.size() + 1;
        m_newValues.reserve(next);
        m_columnValues.reserve(next);
        m_texts.reserve(next);
        m_fieldTypes.reserve(next);
        m_columnTypes.reserve(next);
        m_columns.reserve(next);
        m_fields.reserve(next);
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
