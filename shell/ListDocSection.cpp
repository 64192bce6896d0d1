/*
 * Holds one tab's query together with the user's column choice, whose layout is kept through the
 * object-state registry. PrepareColumns loads the query's columns, registers the section and
 * restores its state; ApplyColumns then turns the choice into the query's display order. The
 * destructor saves the state of a registered section. Widths live in the query, not here, so
 * Serialize needs a query to work on.
 */
#include "shell/ListDocSection.h"

#include "objmgr/Query.h"
#include "platform/base/Archive.h"
#include "services/ObjectStateRegistry.h"
#include "shell/AppState.h"

IMPLEMENT_SERIAL(CListDocSection, CObject, 0x408)

CListDocSection::CListDocSection() = default;

CListDocSection::CListDocSection(const std::string& caption, int queryType, const std::string& queryName)
    : m_strCaption(caption), m_pQuery(std::make_unique<CQuery>(queryName, queryType)) {}

CListDocSection::~CListDocSection() {
    if (m_bRegistered) {
        if (IObjectStateRegistry* registry = GetObjectStateRegistry()) {
            // Saving comes first, while the section is still registered and its query still
            // exists.
            registry->SaveObjectState(this);
            registry->UnregisterObject(this);
        }
    }
}

void CListDocSection::SetQuery(std::unique_ptr<CQuery> query) {
    m_pQuery = std::move(query);
}

BOOL CListDocSection::PrepareColumns() {
    if (!m_chosenColumns.empty())
        return TRUE;
    // The columns must be loaded before the state is restored, because Serialize skips every
    // column that lies outside the query's width list.
    if (m_pQuery == nullptr || !m_pQuery->LoadColumns())
        return FALSE;
    IObjectStateRegistry* registry = GetObjectStateRegistry();
    if (registry != nullptr && !m_bRegistered) {
        m_bRegistered = registry->RegisterObject(this, CAppState::kindListSection, m_strCaption);
        if (m_bRegistered)
            registry->RestoreObjectState(this);
    }
    return TRUE;
}

void CListDocSection::ApplyColumns() {
    if (m_pQuery == nullptr)
        return;
    const std::vector<int>& selected = m_pQuery->GetSelectedColumns();
    // Without a restored or earlier choice, the query's own selection becomes the choice.
    if (m_chosenColumns.empty())
        m_chosenColumns = selected;
    std::vector<int>& order = m_pQuery->GetDisplayOrder();
    order.clear();
    // Chosen columns {7, 2} with selected columns {2, 5, 7} give the order {2, 0}. A chosen column
    // the query does not select is left out of the order but stays in the choice.
    for (int column : m_chosenColumns)
        for (std::size_t position = 0; position < selected.size(); ++position)
            if (selected[position] == column)
                order.push_back(int(position));
}

void CListDocSection::Serialize(CArchive& ar) {
    // A section without a query has no column catalogue to keep a layout of.
    if (m_pQuery == nullptr)
        return;
    std::vector<int>& widths = m_pQuery->GetColumnWidths();
    if (ar.IsStoring()) {
        ar << kStateVersion << WORD(m_chosenColumns.size());
        for (int column : m_chosenColumns) {
            // A column outside the width list is stored with width 0.
            const int width = column >= 0 && column < int(widths.size()) ? widths[column] : 0;
            ar << WORD(column) << WORD(width);
        }
        return;
    }
    m_chosenColumns.clear();
    try {
        DWORD version = 0;
        WORD count = 0;
        ar >> version >> count;
        for (WORD i = 0; i < count; ++i) {
            WORD column = 0;
            WORD width = 0;
            ar >> column >> width;
            // Checked only after both values are read, so the archive stands at the next pair when
            // a column is skipped.
            if (column >= widths.size())
                continue;
            m_chosenColumns.push_back(column);
            widths[column] = width;
        }
    } catch (...) {
        // A partly read choice is discarded, so ApplyColumns falls back to the query's selection.
        m_chosenColumns.clear();
        throw;
    }
}
