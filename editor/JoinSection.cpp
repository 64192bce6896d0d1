/*
 * Stores a section's row and settles who destroys it. The row changes through SetRowPtr, a plain
 * store that leaves the former row alone; Release, which the destructor runs, deletes an owned
 * one.
 */
#include "editor/JoinSection.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"

IMPLEMENT_DYNCREATE(CJoinSection, CObject)
IMPLEMENT_DYNCREATE(CEDIJoinSection, CJoinSection)

CJoinSection::~CJoinSection() {
    Release();
}

CJoinSection* CJoinSection::SetRow(CEDIObRow* row, BOOL owned) {
    SetRowPtr(row);
    m_bOwned = owned;
    return this;
}

void CJoinSection::SetRowPtr(CEDIObRow* row) {
    m_pRow = row;
}

void CJoinSection::Release() {
    if (!m_pRow)
        return;
    // A row leaves its object's row list when it is destroyed.
    if (m_bOwned)
        delete m_pRow;
    SetRowPtr(nullptr);
}

void CEDIJoinSection::AttachRow(CEDIObRow* row) {
    SetRowPtr(row);
    m_nAction = 0;
    if (row && row->GetObject())
        m_nAction = row->GetObject()->GetAction();
    // The flag is cleared here but not set again: only AttachRowWithState can make the section
    // editable.
    if (m_nAction == CEDIObject::opBrowse)
        m_bEditable = FALSE;
}

void CEDIJoinSection::AttachRowWithState(CEDIObRow* row, BOOL owned, BOOL editable, BOOL deleteWithRow) {
    SetRow(row, owned);
    m_bEditable = editable;
    m_bDeleteWithRow = deleteWithRow;
}
