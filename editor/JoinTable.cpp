/*
 * Holds the join rows as raw pointers that the table must delete itself. Rows enter through
 * AddRow, which turns running out of memory into FALSE, and leave through RemoveRowAt,
 * RemoveDeletedRows or the destructor. Reordering and compacting only move pointers, so a row
 * keeps its address while its index changes.
 */
#include "editor/JoinTable.h"

#include "editor/CreateKindOf.h"
#include "editor/EDIJoinRow.h"
#include "platform/base/Exceptions.h"

#include <memory>
#include <new>

IMPLEMENT_DYNCREATE(CJoinTable, CObject)
IMPLEMENT_DYNCREATE(CEDIJoinTable, CJoinTable)

CJoinTable::CJoinTable(int n, const CRuntimeClass* rowClass) {
    // The destructor does not run for a constructor that throws, so the rows made before the
    // failure are deleted here.
    if (!CreateRows(n, rowClass)) {
        for (CJoinRow* row : m_rows)
            delete row;
        m_rows.clear();
        throw CMemoryException();
    }
}

CJoinTable::~CJoinTable() {
    for (CJoinRow* row : m_rows)
        delete row;
    m_rows.clear();
}

BOOL CJoinTable::CreateRows(int n, const CRuntimeClass* rowClass) {
    for (int i = 0; i < n; ++i)
        if (!AddRow(rowClass))
            return FALSE;
    return TRUE;
}

BOOL CJoinTable::AddRow(const CRuntimeClass* rowClass) {
    try {
        std::unique_ptr<CJoinRow> row = CreateKindOf<CJoinRow>(rowClass);
        if (!row)
            return FALSE;
        m_rows.push_back(nullptr); // room first, so the row is never lost between the two steps
        m_rows.back() = row.release();
        return TRUE;
    } catch (const CMemoryException&) {
        return FALSE;
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
}

CJoinRow* CJoinTable::GetRowAt(int i) const {
    return i >= 0 && i < GetSize() ? m_rows[std::size_t(i)] : nullptr;
}

void CJoinTable::RemoveRowAt(int i) {
    if (i < 0 || i >= GetSize())
        return;
    delete m_rows[std::size_t(i)];
    m_rows.erase(m_rows.begin() + i);
}

BOOL CJoinTable::Reorder(const std::vector<UINT>& order) {
    try {
        // All work is done on copies and the final swap cannot throw, so a failed allocation
        // leaves m_rows as it was. Clearing a taken entry in former is what skips repeats: order
        // 2, 0, 2, 9 on rows A, B, C gives C, A, B.
        std::vector<CJoinRow*> former = m_rows;
        std::vector<CJoinRow*> ordered;
        ordered.reserve(former.size());
        for (UINT index : order) {
            if (index >= former.size() || !former[index])
                continue;
            ordered.push_back(former[index]);
            former[index] = nullptr;
        }
        for (CJoinRow* row : former)
            if (row)
                ordered.push_back(row);
        m_rows.swap(ordered);
        return TRUE;
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
}

void CJoinTable::RemoveDeletedRows() {
    // One pass that keeps the survivors in order: dropping rows one by one would move the tail each time.
    std::size_t kept = m_rows.size();
    for (std::size_t i = m_rows.size(); i-- > 0;) {
        CJoinRow* row = m_rows[i];
        if (!row || !row->IsRemoved())
            continue;
        row->ReleaseSections();
        delete row;
        m_rows[i] = nullptr;
        --kept;
    }
    if (kept == m_rows.size())
        return;
    // The write position never passes the read position, so compacting in place overwrites no row
    // still to be read.
    std::size_t next = 0;
    for (CJoinRow* row : m_rows)
        if (row)
            m_rows[next++] = row;
    m_rows.resize(next);
}

// This hides the base method instead of overriding it: a call through a CJoinTable pointer gets
// the unchecked row.
CEDIJoinRow* CEDIJoinTable::GetRowAt(int i) const {
    CJoinRow* row = CJoinTable::GetRowAt(i);
    return row && row->IsKindOf(RUNTIME_CLASS(CEDIJoinRow)) ? static_cast<CEDIJoinRow*>(row) : nullptr;
}
