// CObjectChange: what a lock or record notice tells the open windows: the object type and system, the
// lock, last-user and last-time columns with their texts, the key changes of the record and the new value
// of each changed field (in its field form, its column form and as display text).
#pragma once

#include "core/KeyChange.h"
#include "platform/base/Object.h"

#include <memory>
#include <string>
#include <vector>

class CEDILogicalDB;

class CObjectChange : public CObject {
    DECLARE_DYNAMIC(CObjectChange)

public:
    CObjectChange() = default;
    // Frees every typed value with the types the change carries.
    ~CObjectChange() override;
    CObjectChange(const CObjectChange&) = delete;
    CObjectChange& operator=(const CObjectChange&) = delete;

    // Appends one changed field and takes the two values (freed with fieldType and columnType); on a
    // failure to grow the arrays the values are freed and the exception passes on.
    void AddField(int field, int column, int fieldType, int columnType, void* newValue, void* columnValue,
                  const std::string& text);
    int GetFieldCount() const { return static_cast<int>(m_fields.size()); }

    int m_nObjectType = -1;
    CEDILogicalDB* m_pSystem = nullptr;
    int m_nUserColumn = -1; // LASTUID
    std::string m_strUser;
    int m_nTimeColumn = -1; // LASTUDT
    std::string m_strTime;
    int m_nLockColumn = -1; // LOGLOCK
    std::string m_strLock;
    std::vector<std::unique_ptr<CKeyChange>> m_keyChanges;

    // The changed fields, parallel.
    std::vector<void*> m_newValues;    // of the field type
    std::vector<void*> m_columnValues; // of the column type
    std::vector<std::string> m_texts;
    std::vector<int> m_fieldTypes;
    std::vector<int> m_columnTypes;
    std::vector<int> m_columns;
    std::vector<int> m_fields;
};
