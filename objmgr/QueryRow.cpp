#include "objmgr/QueryRow.h"

#include "core/TypedValue.h"

CQueryRow::~CQueryRow() {
    FreeTypedValueArray(m_keyValues, m_keyTypes);
}
