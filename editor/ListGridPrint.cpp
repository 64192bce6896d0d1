// CListGrid: printing the list a page shows.
#include "editor/ListGrid.h"

#include "platform/base/ColumnFit.h"
#include "platform/base/StrUtil.h"
#include "platform/base/Time.h"
#include "platform/ui/DC.h"
#include "platform/ui/PrintInfo.h"
#include "services/UserDateFormat.h"

#include <algorithm>

namespace {
// Room above and below a row's text, and on each side of a cell's text, in screen pixels.
constexpr int kRowPadding = 6;
constexpr int kCellPadding = 3;
// Cells wrap at word boundaries, so that a value is printed whole however long it is.
constexpr UINT kCellFormat = DT_LEFT | DT_WORDBREAK | DT_NOPREFIX;
constexpr UINT kLineFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;

// The printer page in logical units: one unit is one pixel of the screen.
int LogicalPageSize(CDC& dc, int sizeCaps, int dpiCaps) {
    CDC screen;
    const int printerDpi = std::max(1, dc.GetDeviceCaps(dpiCaps));
    return int((long long)dc.GetDeviceCaps(sizeCaps) * screen.GetDeviceCaps(dpiCaps) / printerDpi);
}
} // namespace

void CListGrid::OnBeginPrinting(CDC* dc, CPrintInfo* info, const std::string& title) {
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
    m_strPrintTitle = title;
    m_strPrintDate = CTime::GetCurrentTime().Format(TheUserDateFormat().m_strDateFormat);
    CFont font = GetFont();
    dc->SelectObject(&font);
    m_nPrintRowHeight = font.GetTextExtent("Xg").cy + kRowPadding;

    // The columns shown on screen, each as wide as its widest value and heading, fitted to the page's
    // width: longer values wrap rather than being cut or falling off the page.
    m_printColumns.clear();
    std::vector<double> wanted;
    std::vector<double> least;
    for (int col = 1; col <= GetColCount(); ++col) {
        if (GetColWidth(col) <= 0)
            continue;
        double widest = 0;
        double longestWord = 0;
        auto measure = [&](const std::string& text) {
            widest = std::max(widest, double(font.GetTextExtent(text).cx));
            for (const std::string& word : str::Split(text, ' '))
                longestWord = std::max(longestWord, double(font.GetTextExtent(word).cx));
        };
        measure(GetValueRowCol(0, col));
        for (int row : m_printRows)
            measure(GetValueRowCol(row, col));
        m_printColumns.push_back({col, 0, 0});
        least.push_back(longestWord + 2 * kCellPadding);
        wanted.push_back(widest + 2 * kCellPadding);
    }
    const int pageWidth = LogicalPageSize(*dc, HORZRES, LOGPIXELSX);
    const std::vector<double> widths = FitColumnWidths(wanted, least, pageWidth);
    int x = 0;
    for (std::size_t i = 0; i < m_printColumns.size(); ++i) {
        m_printColumns[i].x = x;
        m_printColumns[i].width = int(widths[i]);
        x += m_printColumns[i].width;
    }

    // Pages: the title line and the column headings on each, then as many whole rows as fit.
    const int room = LogicalPageSize(*dc, VERTRES, LOGPIXELSY) - m_nPrintRowHeight - PrintRowHeight(*dc, 0);
    m_printPageStarts.assign(1, 0);
    int used = 0;
    m_printRowHeights.clear();
    for (std::size_t i = 0; i < m_printRows.size(); ++i) {
        const int height = PrintRowHeight(*dc, m_printRows[i]);
        m_printRowHeights.push_back(height);
        if (used > 0 && used + height > room) {
            m_printPageStarts.push_back(i);
            used = 0;
        }
        used += height;
    }
    info->SetMaxPage(UINT(m_printPageStarts.size()));
}

// The height of a printed row: its tallest cell, wrapped to its column.
int CListGrid::PrintRowHeight(CDC& dc, int gridRow) {
    int height = m_nPrintRowHeight;
    for (const PrintColumn& column : m_printColumns) {
        CRect cell{0, 0, std::max(1, column.width - 2 * kCellPadding), 0};
        height = std::max(height,
                          dc.DrawText(GetValueRowCol(gridRow, column.col), &cell, kCellFormat | DT_CALCRECT) +
                              kRowPadding);
    }
    return height;
}

void CListGrid::OnPrint(CDC* dc, CPrintInfo* info) {
    CFont font = GetFont();
    dc->SelectObject(&font);
    const CRect& page = info->m_rectDraw;
    auto drawRow = [&](int gridRow, int top, int height) {
        for (const PrintColumn& column : m_printColumns) {
            CRect cell{page.left + column.x + kCellPadding, top + kRowPadding / 2,
                       page.left + column.x + column.width - kCellPadding, top + height};
            dc->DrawText(GetValueRowCol(gridRow, column.col), &cell, kCellFormat);
        }
    };
    // The title line: the list's title, the date it was printed and the page among all pages.
    int top = page.top;
    CRect line{page.left, top, page.right, top + m_nPrintRowHeight};
    dc->DrawText(m_strPrintTitle, &line, kLineFormat | DT_LEFT);
    dc->DrawText(m_strPrintDate, &line, kLineFormat | DT_CENTER);
    dc->DrawText(str::Format("Page %u of %u", info->m_nCurPage, info->GetMaxPage()), &line,
                 kLineFormat | DT_RIGHT);
    top += m_nPrintRowHeight;

    const int headingHeight = PrintRowHeight(*dc, 0);
    drawRow(0, top, headingHeight);
    top += headingHeight;
    const int right = m_printColumns.empty()
                          ? page.left
                          : page.left + m_printColumns.back().x + m_printColumns.back().width;
    dc->MoveTo(page.left, top - 1);
    dc->LineTo(std::min<LONG>(right, page.right), top - 1);
    const std::size_t pageIndex = std::size_t(info->m_nCurPage - 1);
    if (pageIndex >= m_printPageStarts.size())
        return;
    const std::size_t end =
        pageIndex + 1 < m_printPageStarts.size() ? m_printPageStarts[pageIndex + 1] : m_printRows.size();
    for (std::size_t i = m_printPageStarts[pageIndex]; i < end; ++i) {
        drawRow(m_printRows[i], top, m_printRowHeights[i]);
        top += m_printRowHeights[i];
    }
}

void CListGrid::OnEndPrinting(CDC*, CPrintInfo*) {
    m_printRows.clear();
    m_printRowHeights.clear();
    m_printPageStarts.clear();
    m_printColumns.clear();
}
