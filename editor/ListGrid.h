// CListGrid: the read-only grid of a list tab page. It shows one list section (the rows a query fetched),
// filled by the query engine while rows arrive, and reports clicks, double clicks and column resizes to
// its page. A click on a column heading sorts the rows by that column (ascending, again descending); the
// grid then keeps which list row each grid row shows, so that everything asked or told by list row (the
// selection, a row changed or deleted elsewhere) still means the same row. The grid keeps no texts of its
// own: it draws the rows of the section it was last loaded with, which it shares with the query, so a new
// run or the query going away meanwhile leaves it showing the rows it had.
#pragma once

#include "objmgr/QueryRowSet.h"
#include "objmgr/QueryRowSink.h"
#include "platform/grid/GXBrowserWnd.h"
#include "platform/grid/GridCellSource.h"

#include <memory>
#include <string>
#include <vector>

class CDC;
class CPrintInfo;
class CQuery;

// Messages from a list grid to its page.
inline constexpr UINT WM_LISTGRID_CLICK = WM_USER + 301;    // wParam: grid column
inline constexpr UINT WM_LISTGRID_DBLCLICK = WM_USER + 302; // wParam: grid column; the page runs Open
// wParam: new width in characters, lParam: zero-based column; the answer WM_LISTGRID_REFUSE refuses.
inline constexpr UINT WM_LISTGRID_COLWIDTH = WM_USER + 303;
inline constexpr LRESULT WM_LISTGRID_REFUSE = WM_USER + 304;

class CListGrid : public CGXBrowserWnd, public IQueryRowSink, private IGridCellSource {
public:
    CListGrid();
    ~CListGrid() override;
    CListGrid(const CListGrid&) = delete;
    CListGrid& operator=(const CListGrid&) = delete;

    // The initialise step of a list: read-only, no append row, whole rows selected.
    void Initialize();
    // Loads the whole list section (the query's current rows and its column layout), in the query's order.
    BOOL LoadSection(CQuery* section) override;
    // Shows row i of the section (again) in its grid row: row i + 1 until the list is sorted; a row new to
    // the grid goes last. A section whose rows the grid does not show yet is taken as a whole.
    BOOL LoadRow(CQuery* section, int i) override;
    // The zero-based list rows of the selected grid rows, top to bottom.
    void GetSelectedRows(std::vector<UINT>& rows) const;
    // Hides the grid row of list row i, whose object was deleted.
    BOOL HideRow(int i);
    // The grid row showing list row i, and the list row grid row r shows (-1 for none).
    int GetGridRow(int i) const;
    int GetListRow(int r) const;
    // Sorts the rows by the grid column's texts (see ListRowOrder.h); the selected rows and the current
    // row stay selected and current. The heading shows the direction.
    BOOL SortByColumn(int col, BOOL ascending);

    // Printing the list (the view's print loop forwards to the grid): the columns shown, under their
    // headings and a title line (the title, the date, "Page n of m"), one screen pixel one logical unit;
    // every value whole, wrapped within its column, and columns past the page's width on further pages;
    // every row, or the selected ones when the print dialog's "Selection" was chosen. OnBeginPrinting
    // declares the pages.
    void OnBeginPrinting(CDC* dc, CPrintInfo* info, const std::string& title);
    void OnPrint(CDC* dc, CPrintInfo* info);
    void OnEndPrinting(CDC* dc, CPrintInfo* info);

    // Expires when the grid is destroyed: a run that dispatched messages checks it before it touches the
    // grid again, since the user may have closed the window meanwhile.
    std::weak_ptr<const int> GetLifeToken() const override { return m_life; }

protected:
    BOOL OnStartEditing(int row, int col) override { return FALSE; }
    BOOL OnLButtonClickedRowCol(int row, int col) override;
    BOOL OnLButtonDblClkRowCol(int row, int col) override;
    BOOL OnTrackColWidthEnd(int col, int width) override;

private:
    std::string_view GetCellText(int row, int col) const override;
    // The section's rows and the position of each grid column's text in a row, from the last load.
    void TakeRows(CQuery& section);

    const std::shared_ptr<const int> m_life = std::make_shared<const int>(0);
    std::shared_ptr<const QueryRowSet::Set> m_rows;
    std::vector<int> m_cellOfColumn;
    // Grid row - 1 -> list row, and list row -> grid row, once the rows were sorted; empty while each list
    // row i is grid row i + 1. Rows loaded after a sort go last, where the maps' identity goes on.
    std::vector<int> m_listRowOfGrid;
    std::vector<int> m_gridRowOfList;
    int m_sortCol = 0;
    BOOL m_sortAscending = TRUE;
    // A printed column: the grid column, its place and width on the page.
    struct PrintColumn {
        int col;
        int x;
        int width;
    };
    // A printed page: the band of columns it shows and the printed rows first..end.
    struct PrintPage {
        std::size_t band;
        std::size_t firstRow;
        std::size_t endRow;
    };
    int PrintRowHeight(CDC& dc, std::size_t band, int gridRow);

    // The grid rows a print run prints, the bands of columns that each fill a page's width, each printed
    // row's height in each band, the pages, and the title line's texts.
    std::vector<int> m_printRows;
    std::vector<std::vector<PrintColumn>> m_printBands;
    std::vector<std::vector<int>> m_printRowHeights;
    std::vector<PrintPage> m_printPages;
    std::string m_strPrintTitle;
    std::string m_strPrintDate;
    int m_nPrintRowHeight = 0;
};
