/*
 * The type codes must still describe the pointers when the entry dies, since they choose how each
 * is freed.
 */
#include "core/KeyChange.h"

#include "core/TypedValue.h"

IMPLEMENT_DYNAMIC(CKeyChange, CObject)

CKeyChange::~CKeyChange() {
    FreeTypedValue(m_nFieldType, m_pOldValue);
    FreeTypedValue(m_nColumnType, m_pOldColumnValue);
    FreeTypedValue(m_nFieldType, m_pNewValue);
    FreeTypedValue(m_nColumnType, m_pNewColumnValue);
}
