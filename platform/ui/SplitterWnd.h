// CSplitterWnd: a static splitter: a fixed grid of rows x columns of cell windows, each created from a
// run-time class. Rows and columns take their ideal sizes in order, the last one the rest; the user moves
// the bars between them with the mouse. Every cell of a column has one width, every cell of a row one
// height. The cells belong to their windows: destroying the splitter destroys their windows first, so
// each cell hears WM_DESTROY while it still has its size. Cells are found by their ids, never kept: a
// cell's object may go with its window.
#pragma once

#include "platform/ui/Wnd.h"

#include <vector>

struct CRuntimeClass;

class CSplitterWnd : public CWnd {
public:
    // The control id of the first cell; a cell's id is this + 16 x row + column.
    static constexpr UINT kFirstPaneId = 59648;
    // The width of a bar between two cells.
    static constexpr int kBarSize = 6;
    static constexpr int kMaxRows = 16;
    static constexpr int kMaxColumns = 16;
    static constexpr const char* kWindowClass = "VLSplitter";

    CSplitterWnd();
    ~CSplitterWnd() override;

    // A child window of the parent over its client area; FALSE for a grid outside 1..16 either way.
    BOOL CreateStatic(CWnd* parent, int rows, int columns, DWORD style, UINT id = kFirstPaneId);
    // Creates the cell from the class (a CWnd with dynamic creation) and takes the size as the ideal width
    // of its column and height of its row. FALSE when the cell exists, the class makes no window or the
    // window fails.
    BOOL CreateView(int row, int column, const CRuntimeClass* viewClass, CSize size);
    void SetRowInfo(int row, int ideal, int minimum);
    void SetColumnInfo(int column, int ideal, int minimum);
    void GetRowInfo(int row, int& current, int& minimum) const;
    void GetColumnInfo(int column, int& current, int& minimum) const;
    CWnd* GetPane(int row, int column) const;
    int GetRowCount() const { return int(m_rows.size()); }
    int GetColumnCount() const { return int(m_columns.size()); }
    static UINT IdFromRowCol(int row, int column) { return kFirstPaneId + UINT(16 * row + column); }
    // Whether the user has moved a bar since the splitter was made: an owner that keeps the cells in
    // proportion to its size stops doing so then.
    BOOL WasMovedByUser() const { return m_bMovedByUser; }
    // Places the cells from the ideal sizes over the client area.
    void RecalcLayout();
    BOOL DestroyWindow() override;

private:
    struct Track {
        int ideal = 0;
        int minimum = 0;
        int current = 0;
    };
    void MapSplitterMessages();
    // The sizes of the tracks over the length: in order, each at least its minimum, the last the rest.
    static void Distribute(std::vector<Track>& tracks, int length);
    // The bar under the point: its index in `columns` (or rows); -1 when none.
    int HitBar(const std::vector<Track>& tracks, int coordinate) const;
    void DragTo(CPoint point);

    std::vector<Track> m_rows;
    std::vector<Track> m_columns;
    int m_nDragRow = -1;
    int m_nDragColumn = -1;
    CPoint m_dragStart;
    int m_nDragStartSize = 0;
    BOOL m_bMovedByUser = FALSE;
};
