#include "editor/ListGrid.h"

#include "objmgr/Query.h"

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

BOOL CListGrid::LoadSection(CQuery* section) {
    const BOOL wasLocked = LockUpdate(TRUE);
    SetRowCount(0);
    const std::vector<int>& order = section->GetDisplayOrder();
    SetColCount(int(order.size()));
    const std::vector<int>& selected = section->GetSelectedColumns();
    const std::vector<int>& widths = section->GetColumnWidths();
    for (std::size_t j = 0; j < order.size(); ++j) {
        const int position = order[j];
        const int column = position >= 0 && std::size_t(position) < selected.size() ? selected[position] : -1;
        SetValueRange(0, int(j) + 1, section->GetColumnLabel(column));
        const int chars = column >= 0 && std::size_t(column) < widths.size() ? widths[column] : 0;
        SetColWidth(int(j) + 1, chars * kCharWidth + kWidthMargin);
    }
    SetColWidth(0, kSectionRowHeaderWidth);
    SetRowCount(section->GetRowCount());
    for (int i = 0; i < section->GetRowCount(); ++i)
        LoadRow(section, i);
    LockUpdate(wasLocked);
    return wasLocked ? TRUE : Redraw();
}

BOOL CListGrid::LoadRow(CQuery* section, int i) {
    if (GetRowCount() < i + 1)
        SetRowCount(i + 1);
    const BOOL wasLocked = LockUpdate(TRUE);
    const std::vector<int>& order = section->GetDisplayOrder();
    const CQueryRow& row = *section->GetRows()[std::size_t(i)];
    // The row's texts go to the grid in one step, read where the row keeps them.
    std::vector<std::string_view> cells;
    cells.reserve(order.size());
    for (const int position : order)
        cells.push_back(position >= 0 ? row.GetCell(std::size_t(position)) : std::string_view());
    SetRowValues(i + 1, cells);
    if (row.m_nDeleted != 0)
        HideRows(i + 1, i + 1, TRUE);
    LockUpdate(wasLocked);
    if (!wasLocked)
        RedrawRowCol(i + 1);
    return TRUE;
}

void CListGrid::GetSelectedRows(std::vector<UINT>& rows) const {
    std::vector<int> gridRows;
    CGXBrowserWnd::GetSelectedRows(gridRows, FALSE, FALSE);
    rows.clear();
    for (int gridRow : gridRows)
        if (gridRow >= 1)
            rows.push_back(UINT(gridRow - 1));
}

BOOL CListGrid::HideRow(int i) {
    SelectRows(i + 1, i + 1, FALSE);
    HideRows(i + 1, i + 1, TRUE);
    return TRUE;
}

BOOL CListGrid::OnLButtonClickedRowCol(int row, int col) {
    if (GetParent() != nullptr)
        GetParent()->SendMessage(WM_LISTGRID_CLICK, WPARAM(col), 0);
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
