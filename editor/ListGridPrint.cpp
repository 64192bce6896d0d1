// CListGrid: printing the list a page shows.
#include "editor/ListGrid.h"

#include "platform/ui/DC.h"
#include "platform/ui/PrintInfo.h"

#include <algorithm>

namespace {
// Room above and below a row's text, and on each side of a cell's text, in screen pixels.
constexpr int kRowPadding = 6;
constexpr int kCellPadding = 3;
constexpr UINT kCellFormat = DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;

// The printer page's height in logical units: one unit is one pixel of the screen.
int LogicalPageHeight(CDC& dc) {
    CDC screen;
    const int printerDpi = std::max(1, dc.GetDeviceCaps(LOGPIXELSY));
    return int((long long)dc.GetDeviceCaps(VERTRES) * screen.GetDeviceCaps(LOGPIXELSY) / printerDpi);
}
} // namespace

void CListGrid::OnBeginPrinting(CDC* dc, CPrintInfo* info) {
    m_printRows.clear();
    if (info->m_pPD->PrintSelection()) {
        std::vector<UINT> rows;
        GetSelectedRows(rows);
        for (UINT row : rows)
            m_printRows.push_back(int(row) + 1);
    } else {
        for (int row = 1; row <= GetRowCount(); ++row)
            if (!IsRowHidden(row))
                m_printRows.push_back(row);
    }
    const CFont font = GetFont();
    m_nPrintRowHeight = font.GetTextExtent("Xg").cy + kRowPadding;
    // The heading takes the first row of every page.
    const int rows = std::max(1, LogicalPageHeight(*dc) / std::max(1, m_nPrintRowHeight) - 1);
    m_nRowsPerPage = rows;
    const int pages = std::max<int>(1, int((m_printRows.size() + std::size_t(rows) - 1) / std::size_t(rows)));
    info->SetMaxPage(UINT(pages));
}

void CListGrid::OnPrint(CDC* dc, CPrintInfo* info) {
    CFont font = GetFont();
    dc->SelectObject(&font);
    const CRect& page = info->m_rectDraw;
    auto drawRow = [&](int gridRow, int top) {
        int x = page.left;
        for (int col = 1; col <= GetColCount() && x < page.right; ++col) {
            const int width = GetColWidth(col);
            if (width <= 0)
                continue;
            CRect cell{x + kCellPadding, top, std::min<LONG>(x + width - kCellPadding, page.right),
                       top + m_nPrintRowHeight};
            dc->DrawText(GetValueRowCol(gridRow, col), &cell, kCellFormat);
            x += width;
        }
        return x;
    };
    int top = page.top;
    const int right = drawRow(0, top);
    top += m_nPrintRowHeight;
    dc->MoveTo(page.left, top - 1);
    dc->LineTo(std::min<LONG>(right, page.right), top - 1);
    const std::size_t first = std::size_t(info->m_nCurPage - 1) * std::size_t(m_nRowsPerPage);
    for (std::size_t i = first; i < m_printRows.size() && i < first + std::size_t(m_nRowsPerPage); ++i) {
        drawRow(m_printRows[i], top);
        top += m_nPrintRowHeight;
    }
}

void CListGrid::OnEndPrinting(CDC*, CPrintInfo*) {
    m_printRows.clear();
}
