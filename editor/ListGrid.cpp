/*
 * Shows a query's rows without copying their texts, by acting as the grid's own cell source.
 * TakeRows fetches the shared row set and the column layout, and GetCellText looks up each cell
 * through them. Two numberings meet here: list rows count from 0 in the query's order, grid rows
 * from 1 in the order shown, with row 0 for the headings. SortByColumn moves only grid rows and
 * records the new order in two maps, which must stay inverse to each other; GetGridRow and
 * GetListRow translate through them.
 */
#include "editor/ListGrid.h"

#include "editor/ListRowOrder.h"
#include "objmgr/Query.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {
constexpr int kRowHeaderWidth = 32;
constexpr int kSectionRowHeaderWidth = 40;
constexpr int kMinRowHeight = 15;
constexpr int kMinColWidth = 20;
// Column widths are kept in characters of 8 pixels, plus a margin.
constexpr int kCharWidth = 8;
constexpr int kWidthMargin = 16;
} // namespace

void CListGrid::Initialize() {
    CGXBrowserWnd::Initialize();
    SetReadOnly(TRUE);
    SetAppendRow(FALSE);
    SetColWidth(0, kRowHeaderWidth);
    SetDrawCurrentCellFrame(FALSE);
    SetMinTrackSize(kMinRowHeight, kMinColWidth);
    SetSelectWholeRows(TRUE);
}

CListGrid::CListGrid() {
    SetCellSource(this);
}

CListGrid::~CListGrid() {
    // The grid window outlives this part of it.
    SetCellSource(nullptr);
}

void CListGrid::TakeRows(CQuery& section) {
    // Rows and layout are taken together because m_cellOfColumn holds positions within these rows.
    m_rows = section.GetRows().Share();
    m_cellOfColumn = section.GetDisplayOrder();
}

BOOL CListGrid::LoadSection(CQuery* section) {
    // The former lock state is kept and put back at the end, so a caller that already holds the
    // lock keeps it and does the redrawing itself.
    const BOOL wasLocked = LockUpdate(TRUE);
    SetRowCount(0);
    m_listRowOfGrid.clear();
    m_gridRowOfList.clear();
    m_sortCol = 0;
    SetSortIndicator(0, TRUE);
    TakeRows(*section);
    const std::vector<int>& order = m_cellOfColumn; // each grid column's cell in a row
    SetColCount(int(order.size()));
    const std::vector<int>& selected = section->GetSelectedColumns();
    const std::vector<int>& widths = section->GetColumnWidths();
    for (std::size_t j = 0; j < order.size(); ++j) {
        // Two steps lead from grid column to query column: with order 2, 0 and selected columns 5,
        // 7, 9, the first grid column shows cell 2 and takes the label and width of column 9.
        const int position = order[j];
        const int column = position >= 0 && std::size_t(position) < selected.size() ? selected[position] : -1;
        SetValueRange(0, int(j) + 1, section->GetColumnLabel(column));
        // A width of 10 characters becomes 10 * 8 + 16 = 96 pixels; a column without a known width
        // gets just the margin of 16.
        const int chars = column >= 0 && std::size_t(column) < widths.size() ? widths[column] : 0;
        SetColWidth(int(j) + 1, chars * kCharWidth + kWidthMargin);
    }
    SetColWidth(0, kSectionRowHeaderWidth);
    SetRowCount(int(m_rows->size()));
    for (std::size_t i = 0; i < m_rows->size(); ++i)
        if ((*m_rows)[i]->m_nDeleted != 0)
            HideRows(int(i) + 1, int(i) + 1, TRUE);
    LockUpdate(wasLocked);
    return wasLocked ? TRUE : Redraw();
}

BOOL CListGrid::LoadRow(CQuery* section, int i) {
    // Comparing the shared pointers tells whether the query still fills the set shown here or has
    // moved to another one.
    if (section->GetRows().Share() != m_rows)
        TakeRows(*section);
    const int gridRow = GetGridRow(i);
    // The row count only grows here, so loading an earlier row again cuts nothing off.
    if (GetRowCount() < gridRow)
        SetRowCount(gridRow);
    if ((*m_rows)[std::size_t(i)]->m_nDeleted != 0)
        HideRows(gridRow, gridRow, TRUE);
    // The row's texts are read where the query keeps them when the row is drawn.
    RedrawRowCol(gridRow);
    return TRUE;
}

std::string_view CListGrid::GetCellText(int row, int col) const {
    // Heading row 0 becomes list row -1 and so gets no text from here.
    const int listRow = GetListRow(row);
    if (m_rows == nullptr || listRow < 0 || std::size_t(listRow) >= m_rows->size() || col < 1 ||
        std::size_t(col) > m_cellOfColumn.size())
        return {};
    const int cell = m_cellOfColumn[std::size_t(col) - 1];
    return cell >= 0 ? (*m_rows)[std::size_t(listRow)]->GetCell(std::size_t(cell)) : std::string_view();
}

void CListGrid::GetSelectedRows(std::vector<UINT>& rows) const {
    std::vector<int> gridRows;
    CGXBrowserWnd::GetSelectedRows(gridRows, FALSE, FALSE);
    rows.clear();
    // The heading row has no list row; its -1 would turn into a huge index as a UINT.
    for (int gridRow : gridRows)
        if (gridRow >= 1)
            rows.push_back(UINT(GetListRow(gridRow)));
}

BOOL CListGrid::HideRow(int i) {
    const int gridRow = GetGridRow(i);
    // Deselected before it is hidden, so that the deleted row does not linger in the selection.
    SelectRows(gridRow, gridRow, FALSE);
    HideRows(gridRow, gridRow, TRUE);
    return TRUE;
}

int CListGrid::GetGridRow(int i) const {
    if (i < 0)
        return -1;
    // Past the map's end the unsorted rule applies: after sorting three rows, a list row 3 loaded
    // later is grid row 4.
    return std::size_t(i) < m_gridRowOfList.size() ? m_gridRowOfList[std::size_t(i)] : i + 1;
}

int CListGrid::GetListRow(int r) const {
    if (r < 1)
        return -1;
    return std::size_t(r) <= m_listRowOfGrid.size() ? m_listRowOfGrid[std::size_t(r) - 1] : r - 1;
}

BOOL CListGrid::SortByColumn(int col, BOOL ascending) {
    if (col < 1 || col > GetColCount())
        return FALSE;
    const int rows = GetRowCount();
    std::vector<UINT> selected;
    // The selection and the current row are noted as list rows, since grid row numbers change
    // their meaning with the sort.
    GetSelectedRows(selected);
    int currentRow = 0;
    int currentCol = 0;
    const int currentListRow = GetCurrentCell(currentRow, currentCol) ? GetListRow(currentRow) : -1;

    std::vector<std::string> texts;
    texts.reserve(std::size_t(rows));
    for (int r = 1; r <= rows; ++r)
        texts.push_back(GetValueRowCol(r, col));
    const std::vector<int> sorted = SortedRowOrder(texts, ascending == FALSE);
    std::vector<int> order(sorted.size());
    std::vector<int> listRowOfGrid(sorted.size());
    std::vector<int> gridRowOfList(sorted.size());
    // The sorted positions refer to the present grid order, so they pass through the old map,
    // which must stay in place until the loop ends. If the grid shows list rows 2, 0, 1 and sorted
    // is 1, 2, 0, then order is 2, 3, 1 and the new map is 0, 1, 2.
    for (std::size_t k = 0; k < sorted.size(); ++k) {
        order[k] = sorted[k] + 1;
        listRowOfGrid[k] = GetListRow(order[k]);
        gridRowOfList[std::size_t(listRowOfGrid[k])] = int(k) + 1;
    }
    const BOOL wasLocked = LockUpdate(TRUE);
    // The maps are replaced only after the grid has moved its rows; on failure the old ones still
    // match what is shown.
    if (!ReorderRows(order)) {
        LockUpdate(wasLocked);
        return FALSE;
    }
    m_listRowOfGrid = std::move(listRowOfGrid);
    m_gridRowOfList = std::move(gridRowOfList);
    m_sortCol = col;
    m_sortAscending = ascending;
    SetSortIndicator(col, ascending);
    LockUpdate(wasLocked);
    if (!wasLocked)
        Redraw();

    // The same rows selected again, in runs of neighbouring grid rows.
    std::vector<int> gridRows;
    gridRows.reserve(selected.size());
    for (const UINT i : selected)
        gridRows.push_back(GetGridRow(int(i)));
    std::sort(gridRows.begin(), gridRows.end());
    // Grid rows 2, 3, 5 are selected with two calls, 2 to 3 and 5 to 5.
    for (std::size_t k = 0; k < gridRows.size();) {
        std::size_t end = k + 1;
        while (end < gridRows.size() && gridRows[end] == gridRows[end - 1] + 1)
            ++end;
        SelectRows(gridRows[k], gridRows[end - 1], TRUE);
        k = end;
    }
    if (currentListRow >= 0) {
        SetCurrentCell(GetGridRow(currentListRow), currentCol);
        ScrollCellInView(GetGridRow(currentListRow), currentCol);
    }
    return TRUE;
}

BOOL CListGrid::OnLButtonClickedRowCol(int row, int col) {
    // The page is told of the click before any sorting starts, and SendMessage returns only once
    // it has handled it.
    if (GetParent() != nullptr)
        GetParent()->SendMessage(WM_LISTGRID_CLICK, WPARAM(col), 0);
    // A heading sorts by its column: ascending, and a second click the other way.
    if (row == 0 && col >= 1)
        SortByColumn(col, col == m_sortCol ? !m_sortAscending : TRUE);
    return TRUE;
}

BOOL CListGrid::OnLButtonDblClkRowCol(int row, int col) {
    if (GetParent() != nullptr)
        GetParent()->SendMessage(WM_LISTGRID_DBLCLICK, WPARAM(col), 0);
    return TRUE;
}

BOOL CListGrid::OnTrackColWidthEnd(int col, int width) {
    if (GetParent() == nullptr)
        return TRUE;
    return GetParent()->SendMessage(WM_LISTGRID_COLWIDTH, WPARAM(width / kCharWidth), LPARAM(col - 1)) !=
           WM_LISTGRID_REFUSE;
}
