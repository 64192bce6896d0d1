/*
 * Shows a query's rows in a grid that fills the page and turns grid notifications into actions or
 * layout changes. Both notification handlers go through the tab view to the document, and do
 * nothing when either is not of the expected type.
 */
#include "shell/EDIListTabPage.h"

#include "objmgr/Query.h"
#include "platform/ui/WindowMessages.h"
#include "shell/EDIListDoc.h"
#include "shell/EDIListTabView.h"
#include "shell/ListDocSection.h"

IMPLEMENT_DYNCREATE(CEDIListTabPage, CTabPage)

namespace {
constexpr int kOpenAction = 2;
} // namespace

CEDIListTabPage::CEDIListTabPage() {
    MapMessage(WM_LISTGRID_DBLCLICK, [this](WPARAM, LPARAM) { return OnRowDoubleClicked(); });
    MapMessage(WM_LISTGRID_COLWIDTH,
               [this](WPARAM chars, LPARAM position) { return OnColumnWidth(int(chars), int(position)); });
    MapMessage(WM_SIZE, [this](WPARAM, LPARAM size) -> LRESULT {
        // The page can be sized before OnInitDialog has attached the grid.
        if (m_grid.IsWindow())
            m_grid.MoveWindow(0, 0, LOWORD(DWORD(size)), HIWORD(DWORD(size)));
        return 0;
    });
}

BOOL CEDIListTabPage::OnInitDialog() {
    if (!CTabPage::OnInitDialog() || !m_grid.SubclassDlgItem(kGridControl, this))
        return FALSE;
    m_grid.Initialize();
    return TRUE;
}

BOOL CEDIListTabPage::ShowList(CQuery* query) {
    m_grid.LoadSection(query);
    m_bLoaded = TRUE;
    return TRUE;
}

std::vector<UINT> CEDIListTabPage::GetSelectedRows() const {
    std::vector<UINT> rows;
    m_grid.GetSelectedRows(rows);
    return rows;
}

LRESULT CEDIListTabPage::OnRowDoubleClicked() {
    auto* view = dynamic_cast<CEDIListTabView*>(GetTabView());
    CEDIListDoc* document = view != nullptr ? view->GetDocument() : nullptr;
    // The double-clicked row counts as the selection here; RunAction then stores the grid's real
    // selection and stops if it is empty.
    if (document != nullptr && document->CanDoAction(kOpenAction, TRUE))
        view->RunAction(kOpenAction);
    return 0;
}

LRESULT CEDIListTabPage::OnColumnWidth(int chars, int position) {
    if (chars < kMinColumnChars || position < 0)
        return WM_LISTGRID_REFUSE;
    auto* view = dynamic_cast<CEDIListTabView*>(GetTabView());
    CEDIListDoc* document = view != nullptr ? view->GetDocument() : nullptr;
    CQuery* query =
        document != nullptr && document->GetSection() ? document->GetSection()->GetQuery() : nullptr;
    if (query == nullptr)
        return 0;
    // The grid's position is one of the shown columns, in display order.
    const std::vector<int>& order = query->GetDisplayOrder();
    const std::vector<int>& selected = query->GetSelectedColumns();
    // Two lookups lead from the grid to the query's column. With display order {2, 0, 1} and
    // selected columns {4, 7, 9}, position 0 gives selected[2], so the width is kept at index 9. A
    // position outside any array is ignored.
    if (position < int(order.size()) && order[position] >= 0 && order[position] < int(selected.size())) {
        const int column = selected[order[position]];
        std::vector<int>& widths = query->GetColumnWidths();
        if (column >= 0 && column < int(widths.size()))
            widths[column] = chars;
    }
    return 0;
}
