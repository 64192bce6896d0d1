#include "editor/DocumentList.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "editor/DocDefMessages.h"
#include "platform/base/IntervalPump.h"
#include "platform/ui/Wnd.h"
#include "services/RetryLoop.h"

IMPLEMENT_DYNCREATE(CDocumentList, CObject)

namespace {
constexpr const char* kModule = "DocList";
constexpr int kInheritedOperation = -1;
} // namespace

CDocumentList::CDocumentList() : m_next(m_rows.end()) {}

CDocumentList::~CDocumentList() {
    RemoveAll();
}

BOOL CDocumentList::Init(CWnd* progress, CEDIObRow* ownerRow, int relation, int nameColumn) {
    // The rows of an earlier load live in its child object: they go with it.
    RemoveAll();
    m_pProgressWnd = progress;
    m_pOwnerRow = ownerRow;
    m_nRelation = relation;
    m_nNameColumn = nameColumn;
    m_bInitialised = TRUE;
    return TRUE;
}

BOOL CDocumentList::Contains(const std::string& name, BOOL& found) const {
    found = m_rows.count(name) != 0;
    return TRUE;
}

BOOL CDocumentList::AddRow(CEDIObRow* row) {
    const void* value = row ? row->GetValue(m_nNameColumn) : nullptr;
    m_strCurrentName.clear();
    if (value && !ConvertTypedValue(tcText, &m_strCurrentName, row->GetColumnType(m_nNameColumn), value))
        return FALSE;
    if (m_pProgressWnd)
        m_pProgressWnd->SendMessage(WM_DOCDEF_LOADITEM, reinterpret_cast<WPARAM>(m_strCurrentName.c_str()),
                                    0);
    std::string name = m_strCurrentName;
    if (!Accept(name, row))
        return FALSE;
    return RunWithRetry(kModule, __LINE__, [&] {
        // A load mostly hands its records over in name order: each then goes behind the last without a
        // search down the tree. Any other name is filed, or replaced, by the search.
        if (m_rows.empty() || m_rows.rbegin()->first < name)
            m_rows.emplace_hint(m_rows.end(), name, row);
        else
            m_rows[name] = row;
        m_next = m_rows.end();
        return TRUE;
    });
}

BOOL CDocumentList::Remove(const std::string& name) {
    if (m_rows.erase(name) != 0)
        m_next = m_rows.end();
    return TRUE;
}

BOOL CDocumentList::Lookup(const std::string& name, CEDIObRow*& row, BOOL& found) const {
    const auto it = m_rows.find(name);
    found = it != m_rows.end();
    row = found ? it->second : nullptr;
    return TRUE;
}

BOOL CDocumentList::GetFirst(CEDIObRow*& row, std::string* name) {
    m_next = m_rows.begin();
    return GetNext(row, name);
}

BOOL CDocumentList::GetNext(CEDIObRow*& row, std::string* name) {
    if (m_next == m_rows.end()) {
        row = nullptr;
        return TRUE;
    }
    row = m_next->second;
    (name ? *name : m_strCurrentName) = m_next->first;
    ++m_next;
    return TRUE;
}

BOOL CDocumentList::RemoveAll() {
    m_rows.clear();
    m_next = m_rows.end();
    m_pChildObject = nullptr;
    m_pOwnedChild.reset();
    m_bLoaded = FALSE;
    return TRUE;
}

BOOL CDocumentList::Load() {
    m_bLoading = TRUE;
    m_rows.clear();
    m_next = m_rows.end();
    BOOL loaded = FALSE;
    // The list files its rows by name itself: the records may come in any order.
    CEDIObject* child =
        m_pOwnerRow ? m_pOwnerRow->OpenChildUnsorted(m_nRelation, kInheritedOperation, FALSE) : nullptr;
    if (child) {
        if (!m_bChildStaysWithOwner) {
            CEDIObject* taken = m_pOwnerRow->TakeChildObject(m_nRelation);
            m_pOwnedChild.reset(taken == child ? taken : nullptr);
        }
        m_pChildObject = child;
        // Waiting window messages run between the rows, so the loading window paints and its Cancel works;
        // once an interval, as a run per row would cost more than reading the row.
        CIntervalPump pump;
        CEDIObRow* row = nullptr;
        loaded = child->ReadFirstRow(row, FALSE, TRUE);
        if (loaded)
            pump.Run();
        while (loaded && row && !m_bCancel && !child->IsEOF()) {
            loaded = AddRow(row);
            if (loaded)
                loaded = child->ReadNextRow(row, FALSE, TRUE);
            pump.Tick();
        }
        child->CloseSet();
    }
    if (loaded)
        m_bLoaded = TRUE;
    else
        RemoveAll();
    m_pProgressWnd = nullptr;
    m_bLoading = FALSE;
    m_bCancel = FALSE;
    return loaded;
}

BOOL CDocumentList::CreateNewRow(CEDIObRow*& row, BOOL markOwner) {
    row = nullptr;
    return m_pChildObject && m_pChildObject->CreateNewRow(row, markOwner);
}

BOOL CDocumentList::Accept(std::string&, CEDIObRow*) {
    return TRUE;
}

void CDocumentList::Cancel() {
    if (m_bLoading)
        m_bCancel = TRUE;
}
