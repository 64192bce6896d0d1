/*
 * Manages ownership of a cell's typed value, a raw allocation that is meaningful only together
 * with the type code it was made under. Moves hand the allocation over, so two cells never own the
 * same one.
 */
#include "editor/CtlMultiColListItem.h"

#include "core/TypedValue.h"

#include <utility>

CCtlMultiColListCell::~CCtlMultiColListCell() {
    FreeValue();
}

CCtlMultiColListCell::CCtlMultiColListCell(CCtlMultiColListCell&& other) noexcept
    : m_strText(std::move(other.m_strText)), m_nType(other.m_nType),
      m_pValue(std::exchange(other.m_pValue, nullptr)) {}

CCtlMultiColListCell& CCtlMultiColListCell::operator=(CCtlMultiColListCell&& other) noexcept {
    if (this != &other) {
        // Must run before m_nType changes: the old value has to be freed under its old type.
        FreeValue();
        m_strText = std::move(other.m_strText);
        m_nType = other.m_nType;
        m_pValue = std::exchange(other.m_pValue, nullptr);
    }
    return *this;
}

void CCtlMultiColListCell::FreeValue() {
    FreeTypedValue(m_nType, std::exchange(m_pValue, nullptr));
}

void CCtlMultiColListCell::SetType(int type) {
    if (type != m_nType)
        FreeValue();
    m_nType = type;
}

BOOL CCtlMultiColListCell::SetValue(const void* value) {
    if (!m_pValue)
        m_pValue = AllocTypedValue(m_nType, 0);
    return m_pValue && CopyTypedValue(m_nType, m_pValue, value);
}
