// CCtlFieldBinding: the object row and field that a bound edit control writes to, and whether the binding
// is in use.
#pragma once

#include "platform/base/Object.h"
#include "platform/base/Types.h"

class CEDIObRow;

class CCtlFieldBinding : public CObject {
public:
    CCtlFieldBinding() = default;
    CCtlFieldBinding(CEDIObRow* row, int column, BOOL active) { Set(row, column, active); }

    void Set(CEDIObRow* row, int column, BOOL active) {
        m_pRow = row;
        m_nColumn = column;
        m_bActive = active;
    }
    CEDIObRow* GetRow() const { return m_pRow; }
    int GetColumn() const { return m_nColumn; }
    BOOL IsActive() const { return m_bActive; }

private:
    CEDIObRow* m_pRow = nullptr; // not owned
    int m_nColumn = 0;
    BOOL m_bActive = FALSE;
};
