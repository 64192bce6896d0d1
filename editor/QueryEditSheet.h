// CQueryEditSheet: the "Query Editor Window", the property sheet in which a user creates or changes a
// stored query: its name and shown columns, its sort columns and its filter conditions. The pages work on
// the query object itself; OK checks the Columns and Sorting pages and saves the query, Cancel leaves the
// changes made so far in the object unsaved. A read-only query is shown with OK disabled.
#pragma once

#include "editor/QueryColumnsPage.h"
#include "editor/QueryFiltersPage.h"
#include "editor/QuerySortPage.h"
#include "platform/ui/PropertySheet.h"

class CQuery;

class CQueryEditSheet : public CPropertySheet {
    DECLARE_DYNAMIC(CQueryEditSheet)

public:
    static constexpr const char* kCaption = "Query Editor Window";
    // The sheet is captioned with a text, so a dialog script finds it under id 0.
    static constexpr UINT kScriptId = 0;
    // Set by the Columns page: a new query (no name yet), a stored one, a stored read-only one.
    enum EditMode { modeNew = 0, modeExisting = 1, modeReadOnly = 2 };

    CQueryEditSheet(CWnd* parent, int firstPage);

    // The query the pages edit (not owned); set before the sheet runs.
    void SetQuery(CQuery* query) { m_pQuery = query; }
    CQuery* GetQuery() const { return m_pQuery; }
    int GetEditMode() const { return m_nEditMode; }
    void SetEditMode(int mode) { m_nEditMode = mode; }

    BOOL OnInitDialog() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void OnOK();

    CQuery* m_pQuery = nullptr;
    int m_nEditMode = modeNew;
    CQueryColumnsPage m_columnsPage;
    CQuerySortPage m_sortPage;
    CQueryFiltersPage m_filtersPage;
};
