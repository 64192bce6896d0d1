// CEDIListTabPage: one page of a list window, a list grid filling the page. It shows the rows of its
// tab's query, reports the selected rows, runs Open on a double-clicked row when the list offers it, and
// keeps a column width the user drags into the query's layout.
#pragma once

#include "editor/ListGrid.h"
#include "editor/TabPage.h"

#include <vector>

class CQuery;

class CEDIListTabPage : public CTabPage {
    DECLARE_DYNCREATE(CEDIListTabPage)

public:
    static constexpr UINT kTemplateId = 241;
    static constexpr int kGridControl = 1030;
    // The narrowest column a user may keep, in characters.
    static constexpr int kMinColumnChars = 2;

    CEDIListTabPage();

    BOOL OnInitDialog() override;
    // The query's current rows and column layout, without running it.
    BOOL ShowList(CQuery* query);
    BOOL IsLoaded() const { return m_bLoaded; }
    void SetLoaded(BOOL loaded) { m_bLoaded = loaded; }
    std::vector<UINT> GetSelectedRows() const;
    BOOL RefreshRow(CQuery* query, int row) { return m_grid.LoadRow(query, row); }
    BOOL HideRow(int row) { return m_grid.HideRow(row); }
    CListGrid& GetGrid() { return m_grid; }

private:
    LRESULT OnRowDoubleClicked();
    LRESULT OnColumnWidth(int chars, int position);

    CListGrid m_grid;
    BOOL m_bLoaded = FALSE;
};
