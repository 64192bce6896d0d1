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

    // The columns shown on screen, each as wide as its widest value and heading. They are fitted to the
    // page's width, longer values wrapping rather than being cut; columns that do not fit even with their
    // values wrapped go on to a further page width (a band), so a wide list prints over several widths.
    std::vector<PrintColumn> columns;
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
        columns.push_back({col, 0, 0});
        least.push_back(longestWord + 2 * kCellPadding);
        wanted.push_back(widest + 2 * kCellPadding);
    }
    const int pageWidth = LogicalPageSize(*dc, HORZRES, LOGPIXELSX);
    m_printBands.clear();
    const std::vector<std::size_t> starts = ColumnBands(least, pageWidth, 0);
    for (std::size_t b = 0; b < starts.size(); ++b) {
        const std::size_t first = starts[b];
        const std::size_t end = b + 1 < starts.size() ? starts[b + 1] : columns.size();
        const std::vector<double> widths =
            FitColumnWidths({wanted.begin() + long(first), wanted.begin() + long(end)},
                            {least.begin() + long(first), least.begin() + long(end)}, pageWidth);
        std::vector<PrintColumn> band(columns.begin() + long(first), columns.begin() + long(end));
        int x = 0;
        for (std::size_t i = 0; i < band.size(); ++i) {
            band[i].x = x;
            band[i].width = int(widths[i]);
            x += band[i].width;
        }
        m_printBands.push_back(std::move(band));
    }
    if (m_printBands.empty())
        m_printBands.emplace_back();

    // Pages: band by band, the title line and the band's headings on each, then as many whole rows as fit.
    const int pageHeight = LogicalPageSize(*dc, VERTRES, LOGPIXELSY);
    m_printPages.clear();
    m_printRowHeights.assign(m_printBands.size(), {});
    for (std::size_t band = 0; band < m_printBands.size(); ++band) {
        const int room = pageHeight - m_nPrintRowHeight - PrintRowHeight(*dc, band, 0);
        PrintPage page{band, 0, 0};
        int used = 0;
        for (std::size_t i = 0; i < m_printRows.size(); ++i) {
            const int height = PrintRowHeight(*dc, band, m_printRows[i]);
            m_printRowHeights[band].push_back(height);
            if (used > 0 && used + height > room) {
                page.endRow = i;
                m_printPages.push_back(page);
                page.firstRow = i;
                used = 0;
            }
            used += height;
        }
        page.endRow = m_printRows.size();
        m_printPages.push_back(page);
    }
    info->SetMaxPage(UINT(m_printPages.size()));
}

// The height of a printed row in a band: its tallest cell, wrapped to its column.
int CListGrid::PrintRowHeight(CDC& dc, std::size_t band, int gridRow) {
    int height = m_nPrintRowHeight;
    for (const PrintColumn& column : m_printBands[band]) {
        CRect cell{0, 0, std::max(1, column.width - 2 * kCellPadding), 0};
        height = std::max(height,
                          dc.DrawText(GetValueRowCol(gridRow, column.col), &cell, kCellFormat | DT_CALCRECT) +
                              kRowPadding);
    }
    return height;
}

void CListGrid::OnPrint(CDC* dc, CPrintInfo* info) {
    const std::size_t pageIndex = std::size_t(info->m_nCurPage - 1);
    if (pageIndex >= m_printPages.size())
        return;
    const PrintPage& printed = m_printPages[pageIndex];
    const std::vector<PrintColumn>& columns = m_printBands[printed.band];
    CFont font = GetFont();
    dc->SelectObject(&font);
    const CRect& page = info->m_rectDraw;
    auto drawRow = [&](int gridRow, int top, int height) {
        for (const PrintColumn& column : columns) {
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

    const int headingHeight = PrintRowHeight(*dc, printed.band, 0);
    drawRow(0, top, headingHeight);
    top += headingHeight;
    const int right = columns.empty() ? page.left : page.left + columns.back().x + columns.back().width;
    dc->MoveTo(page.left, top - 1);
    dc->LineTo(std::min<LONG>(right, page.right), top - 1);
    for (std::size_t i = printed.firstRow; i < printed.endRow; ++i) {
        drawRow(m_printRows[i], top, m_printRowHeights[printed.band][i]);
        top += m_printRowHeights[printed.band][i];
    }
}

void CListGrid::OnEndPrinting(CDC*, CPrintInfo*) {
    m_printRows.clear();
    m_printRowHeights.clear();
    m_printPages.clear();
    m_printBands.clear();
}
