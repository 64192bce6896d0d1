// CKeyChange: one key field of a saved or locked record as the open windows need it to find the row they
// show: the key value as read and the current one, each also in its column's form and as display text.
#pragma once

#include "platform/base/Object.h"
#include "platform/base/Types.h"

#include <string>

class CKeyChange : public CObject {
    DECLARE_DYNAMIC(CKeyChange)

public:
    CKeyChange() = default;
    // Frees the four typed values with the types the entry carries.
    ~CKeyChange() override;
    CKeyChange(const CKeyChange&) = delete;
    CKeyChange& operator=(const CKeyChange&) = delete;

    void* m_pOldValue = nullptr;       // of the field type
    void* m_pOldColumnValue = nullptr; // of the column type
    std::string m_strOldText;
    void* m_pNewValue = nullptr;
    void* m_pNewColumnValue = nullptr;
    std::string m_strNewText;
    int m_nFieldType = 0;
    int m_nColumnType = 0;
    std::string m_strCaption;
    BOOL m_bIdentifier = FALSE;
    int m_nColumn = -1;
    int m_nField = -1;
};
