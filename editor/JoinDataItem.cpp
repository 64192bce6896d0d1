/*
 * Binds an item to a section and column, and asks that section for its row on every call.
 */
#include "editor/JoinDataItem.h"

#include "editor/JoinSection.h"

IMPLEMENT_DYNCREATE(CJoinDataItem, CObject)
IMPLEMENT_DYNCREATE(CEDIJoinDataItem, CJoinDataItem)

void CJoinDataItem::Bind(CJoinSection* section, int column, BOOL keyPart) {
    m_pSection = section;
    m_nColumn = column;
    m_bKeyPart = keyPart;
}

CEDIObRow* CJoinDataItem::GetRow() const {
    return m_pSection ? m_pSection->GetRow() : nullptr;
}
