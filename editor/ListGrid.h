// CListGrid: the read-only grid of a list tab page. It shows one list section (the rows a query fetched),
// filled by the query engine while rows arrive, and reports clicks, double clicks and column resizes to
// its page.
#pragma once

#include "objmgr/QueryRowSink.h"
#include "platform/grid/GXBrowserWnd.h"

#include <memory>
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

class CListGrid : public CGXBrowserWnd, public IQueryRowSink {
public:
    CListGrid() = default;
    CListGrid(const CListGrid&) = delete;
    CListGrid& operator=(const CListGrid&) = delete;

    // The initialise step of a list: read-only, no append row, whole rows selected.
    void Initialize();
    // Loads the whole list section (the query's current rows and its column layout).
    BOOL LoadSection(CQuery* section) override;
    // Loads row i of the section into grid row i + 1.
    BOOL LoadRow(CQuery* section, int i) override;
    // The zero-based list rows of the selected grid rows.
    void GetSelectedRows(std::vector<UINT>& rows) const;
    // Hides the grid row of list row i, whose object was deleted.
    BOOL HideRow(int i);

    // Printing the list (the view's print loop forwards to the grid): the columns shown, under their
    // headings, one screen pixel one logical unit; every row, or the selected ones when the print dialog's
    // "Selection" was chosen. OnBeginPrinting declares the pages.
    void OnBeginPrinting(CDC* dc, CPrintInfo* info);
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
    const std::shared_ptr<const int> m_life = std::make_shared<const int>(0);
    // The grid rows a print run prints, and how many go on a page.
    std::vector<int> m_printRows;
    int m_nPrintRowHeight = 0;
    int m_nRowsPerPage = 1;
};
