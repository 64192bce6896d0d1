// CListDocSection: one tab of a list window: its caption, the stored query whose result rows the tab
// shows, the columns the user chose to see (column numbers of the query's catalogue, in display order) and
// the rows selected for the next action. The first time the tab is shown it registers under its caption,
// so the user's column layout is restored and, when it goes, stored again.
#pragma once

#include "platform/base/Object.h"
#include "platform/base/Types.h"

#include <memory>
#include <string>
#include <vector>

class CQuery;

class CListDocSection : public CObject {
    DECLARE_SERIAL(CListDocSection)

public:
    static constexpr DWORD kStateVersion = 0x4040;

    CListDocSection();
    // The query of that name and type is made here, not loaded yet.
    CListDocSection(const std::string& caption, int queryType, const std::string& queryName);
    ~CListDocSection() override;
    CListDocSection(const CListDocSection&) = delete;
    CListDocSection& operator=(const CListDocSection&) = delete;

    // The catalogue of the query and the user's stored layout, unless columns are chosen already.
    BOOL PrepareColumns();
    // Without chosen columns, the query's selected columns; then the query's display order follows the
    // chosen columns.
    void ApplyColumns();
    void Serialize(CArchive& ar) override;

    void ClearSelection() { m_selectedRows.clear(); }
    void AddSelection(UINT row) { m_selectedRows.push_back(row); }

    const std::string& GetCaption() const { return m_strCaption; }
    CQuery* GetQuery() const { return m_pQuery.get(); }
    // The section takes the query in place of its own (which is freed).
    void SetQuery(std::unique_ptr<CQuery> query);
    const std::vector<UINT>& GetSelectedRows() const { return m_selectedRows; }
    std::vector<int>& GetChosenColumns() { return m_chosenColumns; }

private:
    std::string m_strCaption;
    std::unique_ptr<CQuery> m_pQuery;
    std::vector<UINT> m_selectedRows;
    std::vector<int> m_chosenColumns;
    BOOL m_bRegistered = FALSE;
};
