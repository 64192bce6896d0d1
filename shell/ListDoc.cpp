/*
 * Backs a list window whose tabs are stored queries and keeps the shown rows in step with object
 * changes. Opening builds one section per TListDoc row and selects the remembered tab; selecting
 * prepares the section's columns, loads its query and titles the window. m_tabQueryNames carries
 * the user's query per tab: SelectSection updates it, Serialize keeps it, and names restored
 * before opening take precedence over those of the definition. m_pSection only points into
 * m_sections, which owns the sections.
 */
#include "shell/ListDoc.h"

#include "core/EDILogicalDB.h"
#include "core/EDIObSet.h"
#include "core/ObjectChange.h"
#include "core/TypedValue.h"
#include "core/TypedValueRep.h"
#include "editor/ListSectionView.h"
#include "objmgr/Query.h"
#include "objmgr/QuerySecretCells.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "platform/base/StrUtil.h"
#include "services/MessageLog.h"
#include "services/ObjectNotice.h"
#include "services/RetryLoop.h"
#include "shell/ConfigAgent.h"
#include "shell/ListDocSection.h"
#include "shell/ListQueryDlg.h"
#include "shell/ShellDialogHost.h"

#include <algorithm>

IMPLEMENT_SERIAL(CListDoc, CDocument, 0x408)

namespace {
constexpr const char* kSource = "Ldoc";
constexpr UINT kListDefinitionMissing = 13602;

// TListDoc columns.
constexpr int kTabCaptionColumn = 2;
constexpr int kQueryTypeColumn = 3;
constexpr int kQueryNameColumn = 4;

// Object notice operations.
constexpr LONG kOperationNew = 1;
constexpr LONG kOperationCopy = 3;
constexpr LONG kOperationRename = 4;
constexpr LONG kOperationDelete = 5;
constexpr LONG kOperationImport = 8;

// A text column of the TListDoc row; one that was not read is a read error.
std::string ColumnText(CEDIObSet& set, int column) {
    const std::string* text = set.GetColumnString(column, TRUE, TRUE);
    if (text == nullptr)
        throw CResourceException();
    return str::TrimRight(*text);
}

// A stored row's texts come from the editor that stored it, a password as typed: the list shows them as a
// run of the query would.
void SetShownCell(const CQuery& query, CQueryRow& row, int column, const std::string& text) {
    // Cells follow the order of the query's selected columns, so a table column must first be
    // mapped to its position; a column that is not selected has no cell to update.
    const int position = CListDoc::ShownPosition(query, column);
    if (position < 0)
        return;
    const std::vector<bool> secretCells = QuerySecretCells(query);
    const bool secret = std::size_t(position) < secretCells.size() && secretCells[std::size_t(position)];
    row.SetCell(std::size_t(position), ShownSecretText(secret, text));
}

// The first row not marked deleted whose key values all equal the given ones.
int FindRow(CQuery& query, const std::vector<const void*>& keys) {
    // The given values must be of the query's key types, in the same order. With no keys at all,
    // the first row not marked deleted matches.
    const std::vector<int>& types = query.GetKeyTypes();
    auto& rows = query.GetRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CQueryRow& row = *rows[i];
        if (row.m_nDeleted != 0 || row.GetKeyCount() < keys.size())
            continue;
        bool equal = true;
        for (std::size_t k = 0; k < keys.size() && equal; ++k)
            equal = CompareTypedValues(types[k], row.GetKey(k), keys[k], FALSE) == 0;
        if (equal)
            return int(i);
    }
    return -1;
}

} // namespace

CListDoc::CListDoc() = default;

int CListDoc::ShownPosition(const CQuery& query, int column) {
    if (column < 0)
        return -1;
    const std::vector<int>& selected = query.GetSelectedColumns();
    const auto found = std::find(selected.begin(), selected.end(), column);
    // With selected columns {0, 5, 7}, column 5 gives position 1 and column 3 gives -1.
    return found == selected.end() ? -1 : int(found - selected.begin());
}

CListDoc::~CListDoc() = default;

std::string CListDoc::GetSystemName() const {
    return m_pSystem != nullptr ? m_pSystem->GetSystemName() : std::string();
}

void CListDoc::AddSection(std::unique_ptr<CListDocSection> section) {
    // Growing the vector moves the owning pointers but not the sections, so m_pSection stays
    // valid.
    m_sections.push_back(std::move(section));
}

BOOL CListDoc::OnOpenDocument(const char* name) {
    m_strDocName = name != nullptr ? name : "";
    if (!ReadSections())
        return FALSE;
    if (m_sections.empty()) {
        GetMessageLog().ReportMessage(kSource, __LINE__, kListDefinitionMissing);
        return FALSE;
    }
    // The remembered tab can lie beyond the sections when the definition now has fewer rows; the
    // first tab is used then.
    if (m_nCurrentTab >= m_sections.size())
        m_nCurrentTab = 0;
    return SelectSection(m_nCurrentTab);
}

BOOL CListDoc::ReadSections() {
    CConfigAgent* agent = GetShellDialogHost().agent;
    CEDIObSet* set = agent != nullptr ? agent->OpenListDocSet(m_strDocName) : nullptr;
    if (set == nullptr)
        return FALSE;
    // Counted before the loop because the loop appends to the same list: only names known
    // beforehand override the definition. With one remembered name and three rows, tab 0 uses the
    // remembered name and tabs 1 and 2 use the definition's.
    const std::size_t storedNames = m_tabQueryNames.size();
    bool firstRun = true;
    const BOOL read = RunWithRetry(kSource, __LINE__, [&] {
        m_sections.clear();
        // A retry has to go back to the first row, since the failed run may have moved on; the
        // first run starts where the agent left the set.
        if (!firstRun)
            set->MoveFirst();
        firstRun = false;
        for (std::size_t i = 0; !set->IsEOF() && !set->IsBOF(); ++i) {
            const std::string caption = ColumnText(*set, kTabCaptionColumn);
            const int type = int(tv::Long(set->GetColumnValue(kQueryTypeColumn)));
            std::string queryName;
            if (i < storedNames) {
                queryName = m_tabQueryNames[i];
            } else {
                queryName = ColumnText(*set, kQueryNameColumn);
                // After a failed run the list may already hold this tab's name, and appending it
                // again would shift the names of later tabs.
                if (i >= m_tabQueryNames.size())
                    m_tabQueryNames.push_back(queryName);
            }
            m_sections.push_back(std::make_unique<CListDocSection>(caption, type, queryName));
            set->MoveNext();
        }
        return TRUE;
    });
    // Sections from an incomplete read are dropped, and the set goes back to the agent on success
    // and failure alike.
    if (!read)
        m_sections.clear();
    agent->CloseRecordset(set);
    return read;
}

BOOL CListDoc::SelectSection(int index) {
    if (index < 0 || index >= int(m_sections.size()))
        return FALSE;
    // The tab becomes current before its query is prepared, so a FALSE from the steps below still
    // leaves this section selected.
    m_pSection = m_sections[index].get();
    m_nCurrentTab = BYTE(index);
    // PrepareColumns has to run first. SetQueryText ends in ApplyColumns, which fills an empty
    // column choice from the query, and PrepareColumns returns early once a choice exists, so the
    // saved layout would not be restored.
    if (!m_pSection->PrepareColumns() || !SetQueryText(m_pSection->GetQuery()))
        return FALSE;
    if (index < int(m_tabQueryNames.size()))
        m_tabQueryNames[index] = m_pSection->GetQuery()->GetName();
    return TRUE;
}

BOOL CListDoc::SetQueryText(CQuery* query) {
    if (m_pSection == nullptr || query == nullptr)
        return FALSE;
    // Another query is the document's from here, whether it loads or not.
    std::unique_ptr<CQuery> offered(query != m_pSection->GetQuery() ? query : nullptr);
    try {
        // When loading fails, `offered` deletes the new query and the section keeps its old one,
        // so the caller must not use the pointer afterwards.
        if (!query->IsLoaded() && !query->Load())
            return FALSE;
        if (offered)
            m_pSection->SetQuery(std::move(offered));
        // Follows the change of query because the display order is computed for the query the
        // section now holds.
        m_pSection->ApplyColumns();
        SetTitle(str::Format("%s (%s)  -  Query: %s", GetSystemName().c_str(), m_strDocName.c_str(),
                             query->GetName().c_str()));
        return TRUE;
    } catch (...) {
        return FALSE;
    }
}

BOOL CListDoc::ChooseColumns() {
    if (m_pSection == nullptr || m_pSection->GetQuery() == nullptr)
        return FALSE;
    CListQueryDlg dialog(*m_pSection);
    return dialog.DoModal() == IDOK;
}

// Finds the section for the changed object's type, locates the row by its old key, updates key and
// cells, and tells the view which row to refresh. Notices for another system are ignored, and the
// view may be null, in which case only the rows change.
void CListDoc::OnObjectNotify(ObjectNotice* notice, IListSectionView* view) {
    if (notice == nullptr ||
        (notice->kind != ObjectNotice::lockChanged && notice->kind != ObjectNotice::recordChanged))
        return;
    const auto* change = static_cast<const CObjectChange*>(notice->data);
    if (change == nullptr || change->m_pSystem != m_pSystem)
        return;
    // Only the first section whose query has this object type follows the change.
    const auto section = std::find_if(m_sections.begin(), m_sections.end(), [&](const auto& candidate) {
        return candidate->GetQuery() != nullptr &&
               candidate->GetQuery()->GetObjectType() == change->m_nObjectType;
    });
    if (section == m_sections.end())
        return;
    const int page = int(section - m_sections.begin());
    CQuery& query = *(*section)->GetQuery();
    const std::vector<int>& keyTypes = query.GetKeyTypes();
    const std::size_t keyCount = keyTypes.size();
    // Without a value for each key column the row could not be identified.
    if (change->m_keyChanges.size() < keyCount)
        return;
    std::vector<const void*> before;
    std::vector<const void*> after;
    bool keyChanged = false;
    for (std::size_t k = 0; k < keyCount; ++k) {
        const CKeyChange& entry = *change->m_keyChanges[k];
        before.push_back(entry.m_pOldColumnValue);
        after.push_back(entry.m_pNewColumnValue);
        // A nonzero result means the values differ, so a changed key is noticed even when the
        // operation is not a rename.
        if (CompareTypedValues(entry.m_nColumnType, entry.m_pOldColumnValue, entry.m_pNewColumnValue, FALSE))
            keyChanged = true;
    }
    // Copy and import are treated as new objects. The operation is changed in the notice itself,
    // so whoever reads the notice afterwards sees the new value as well.
    if (notice->operation == kOperationCopy || notice->operation == kOperationImport)
        notice->operation = kOperationNew;
    const LONG operation = notice->operation;

    auto& rows = query.GetRows();
    int index = -1;
    // The rows still carry the old key, so the search uses `before`. An object that is not among
    // the query's rows needs no update.
    if (operation != kOperationNew) {
        index = FindRow(query, before);
        if (index < 0)
            return;
    }
    if (operation == kOperationNew || operation == kOperationRename || keyChanged) {
        try {
            if (operation == kOperationNew) {
                auto row = std::make_unique<CQueryRow>();
                // The row needs one cell per selected column before SetShownCell can write by
                // position. It is placed last, without regard to the query's sort order.
                row->SetCellCount(query.GetSelectedColumns().size());
                rows.push_back(std::move(row));
                index = int(rows.size()) - 1;
            }
            rows[index]->SetKeys(keyTypes, after);
        } catch (...) {
            // The row keeps what it had; the shown texts are still brought up to date.
        }
    }
    CQueryRow& row = *rows[index];
    if (operation == kOperationDelete) {
        if (view != nullptr)
            view->HideRow(page, index);
        // The row is marked, not erased: erasing would shift the indexes of later rows, by which
        // the view is addressed. FindRow passes over marked rows.
        row.m_nDeleted = 1;
        return;
    }
    SetShownCell(query, row, change->m_nLockColumn, change->m_strLock);
    if (view != nullptr)
        view->RefreshRow(page, index);
    // A lock notice changes only the lock cell; user, time and the other texts stay as shown.
    if (operation == ObjectNotice::locked || operation == ObjectNotice::unlocked)
        return;
    SetShownCell(query, row, change->m_nUserColumn, change->m_strUser);
    SetShownCell(query, row, change->m_nTimeColumn, change->m_strTime);
    // Columns and texts belong together by index; the shorter list sets the limit.
    for (std::size_t i = 0; i < change->m_columns.size() && i < change->m_texts.size(); ++i)
        SetShownCell(query, row, change->m_columns[i], change->m_texts[i]);
    if (view != nullptr)
        view->RefreshRow(page, index);
}

void CListDoc::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        // The order is version, name count, names, current tab; reading below must follow it
        // exactly.
        ar << kStateVersion << WORD(m_tabQueryNames.size());
        for (const std::string& name : m_tabQueryNames)
            ar << name;
        ar << m_nCurrentTab;
        return;
    }
    m_nCurrentTab = 0;
    m_tabQueryNames.clear();
    try {
        DWORD version = 0;
        WORD count = 0;
        ar >> version >> count;
        for (WORD i = 0; i < count; ++i) {
            std::string name;
            ar >> name;
            m_tabQueryNames.push_back(std::move(name));
        }
        ar >> m_nCurrentTab;
    } catch (...) {
        // A broken state leaves no partial list behind, so a later opening takes the definition's
        // query names and the first tab. The exception still reaches the caller.
        m_nCurrentTab = 0;
        m_tabQueryNames.clear();
        throw;
    }
}
