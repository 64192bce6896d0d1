// CQuery::Execute: a run of the query into its result rows. With a grid the first section is collected
// before the grid is drawn, then each row is drawn as it arrives while window messages are dispatched (by
// time, see CFillPacer), so long lists are usable at once and Stop Loading is heard.
#include "core/EDILogicalDB.h"
#include "core/EDIObSet.h"
#include "core/TypedValue.h"
#include "core/WaitCursor.h"
#include "objmgr/FillPacer.h"
#include "objmgr/Query.h"
#include "objmgr/QueryMessages.h"
#include "objmgr/QueryRowSink.h"
#include "objmgr/QueryRunRules.h"
#include "objmgr/QuerySecretCells.h"
#include "objmgr/QueryServices.h"
#include "objmgr/StoredSqlText.h"
#include "services/MessageLog.h"

#include <algorithm>
#include <optional>

namespace {
constexpr const char* kModule = "query";
constexpr const char* kInvalidData = "<Invalid Data>";
} // namespace

using query_rules::IsConfigurationType;

BOOL CQuery::Execute(CEDILogicalDB* system, IQueryRowSink* grid, BOOL checkConnection) {
    std::optional<CCaptureWaitCursor> wait;
    if (grid != nullptr)
        wait.emplace();
    if (IsConfigurationType(m_nObjectType)) {
        IQueryServices* services = GetQueryServices();
        system = services != nullptr ? services->GetConfigDB() : nullptr;
    }
    m_rows.clear();
    m_bExecuted = FALSE;
    if (system == nullptr || (checkConnection && !system->CheckConnection()))
        return FALSE;
    CEDIObSet* set = system->GetSet(m_nObjectType);
    if (set == nullptr)
        return FALSE;
    const std::weak_ptr<const int> alive = m_life;
    BOOL succeeded = FALSE;
    try {
        const CAnyOrderScope anyOrder(m_listOrder == ListOrder::any ? set : nullptr);
        succeeded = PrepareSet(set) && FetchRows(set, grid, wait);
    } catch (...) {
        succeeded = FALSE;
    }
    system->ReleaseSet(set);
    // A query freed while the run dispatched messages is not touched again.
    if (alive.expired())
        return FALSE;
    m_bExecuted = succeeded;
    return succeeded;
}

BOOL CQuery::PrepareSet(CEDIObSet* set) {
    for (const std::string* text : {&m_strSelect, &m_strWhere, &m_strOrder}) {
        if (!IsSingleSqlText(*text)) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kQueryTextRefused, m_strName);
            return FALSE;
        }
    }
    const std::vector<int> columns = QueryRunColumns(*this);
    // Every row of the run copies its key values by one table of key columns and types.
    if (!set->SetSelectColumns(columns) || !set->GetKeyColumns(m_rowKeyColumns) ||
        !set->GetKeyColumnTypes(m_rowKeyTypes))
        return FALSE;
    if (m_strOrder.empty() && m_strSelect.empty()) {
        if (!set->SetSortOrder(m_sortColumns, m_sortDirections, TRUE))
            return FALSE;
    } else if (!set->SetSortText(m_strOrder, TRUE)) {
        return FALSE;
    }
    std::string where = m_strWhere;
    m_whereValues.clear();
    if (where.empty() && !BuildWhere(where, set))
        return FALSE;
    // The markers of a statement written out in full come first, then those of the filter conditions.
    std::vector<const void*> values;
    for (const std::vector<std::string>* texts : {&m_statementValues, &m_whereValues})
        for (const std::string& value : *texts)
            values.push_back(&value);
    if (!set->AddFilterText(where, std::vector<int>(values.size(), tcText), TRUE) ||
        !set->SetParameterValues(values))
        return FALSE;
    if (!set->SetFilterText(m_strSelect))
        return FALSE;
    // Stored or user-written texts are free SQL: the database, not a reading of the text, keeps them from
    // writing. A lookup the program builds sends its own SELECT alone.
    set->SetRunReadOnly(m_bOutsideTexts);
    return set->Open(CRecordset::forwardOnly, CRecordset::readOnly);
}

BOOL CQuery::FetchRows(CEDIObSet* set, IQueryRowSink* grid, std::optional<CCaptureWaitCursor>& wait) {
    const std::weak_ptr<const int> alive = m_life;
    const std::weak_ptr<const int> gridAlive =
        grid != nullptr ? grid->GetLifeToken() : std::weak_ptr<const int>();
    IQueryServices* services = GetQueryServices();
    CFillPacer pacer;
    // Taken once per run: which shown columns carry a secret, whatever the query's own SELECT puts where.
    const std::vector<bool> secretCells = QuerySecretCells(*this);
    bool sectionShown = false;
    int taken = 0;
    while (!set->IsEOF()) {
        if (grid != nullptr) {
            if (taken == kFirstSection && !sectionShown) {
                grid->LoadSection(this);
                sectionShown = true;
            } else if (taken > kFirstSection) {
                wait.reset();
                // The window (and with it the query or the grid) may have been closed meanwhile.
                if (pacer.YieldWhenDue() && (alive.expired() || gridAlive.expired()))
                    return FALSE;
            }
            if (services != nullptr && !services->IsFrameLoading(*this))
                return FALSE;
        }
        if (query_rules::IsUnlistedRow(m_nObjectType, set)) {
            if (!set->MoveNext())
                return FALSE;
            continue;
        }
        if (!TakeRow(set))
            return FALSE;
        CQueryRow& row = *m_rows.back();
        for (std::size_t cell = 0; cell < secretCells.size(); ++cell)
            if (secretCells[cell] && !row.GetCell(cell).empty())
                row.SetCell(cell, ShownSecretText(true, row.GetCell(cell)));
        if (grid != nullptr && taken >= kFirstSection)
            grid->LoadRow(this, taken);
        if (!set->MoveNext())
            return FALSE;
        ++taken;
    }
    if (grid != nullptr && taken <= kFirstSection)
        grid->LoadSection(this);
    return TRUE;
}

BOOL CQuery::TakeRow(CEDIObSet* set) {
    set->GetCurrentValues(m_rowKeyColumns, m_rowKeys);
    m_rowTexts.clear();
    for (int column : m_selectedColumns) {
        const std::string* text = set->GetColumnStringRaw(column, TRUE, TRUE);
        if (text == nullptr)
            m_rowTexts.emplace_back(kInvalidData);
        else
            m_rowTexts.emplace_back(*text);
    }
    auto row = std::make_unique<CQueryRow>();
    row->Set(m_rowKeyTypes, m_rowKeys, m_rowTexts);
    m_rows.push_back(std::move(row));
    return TRUE;
}
