// CJoinDataItem, CEDIJoinDataItem: one grid column of a join row, naming a section of the same row and a
// field of that section's row, with the cell's protection and the result of its last store.
#pragma once

#include "platform/base/Object.h"
#include "platform/base/Types.h"

class CEDIObRow;
class CJoinSection;

class CJoinDataItem : public CObject {
    DECLARE_DYNCREATE(CJoinDataItem)

public:
    CJoinDataItem() = default;

    virtual void Bind(CJoinSection* section, int column, BOOL keyPart);

    CJoinSection* GetSection() const { return m_pSection; }
    int GetColumn() const { return m_nColumn; }
    // TRUE when the item's text is part of the row's key text.
    BOOL GetKeyPart() const { return m_bKeyPart; }
    // The row of the item's section; nullptr when either is missing.
    CEDIObRow* GetRow() const;

    BOOL IsReadOnly() const { return m_bReadOnly; }
    void SetReadOnly(BOOL readOnly) { m_bReadOnly = readOnly; }
    BOOL IsValid() const { return m_bValid; }
    void SetValid(BOOL valid) { m_bValid = valid; }

private:
    CJoinSection* m_pSection = nullptr; // a section of the same join row
    int m_nColumn = 0;
    BOOL m_bKeyPart = TRUE;
    BOOL m_bReadOnly = TRUE;
    BOOL m_bValid = TRUE;
};

class CEDIJoinDataItem : public CJoinDataItem {
    DECLARE_DYNCREATE(CEDIJoinDataItem)

public:
    CEDIJoinDataItem() = default;
};
