// CGXBrowserWnd: the grid window. Row 0 holds the column headings and column 0 the row headers; data cells
// start at (1, 1). Cell values are kept by the grid and drawn only when a cell comes into view, each
// through OnLoadCellStyle, so a grid of many thousand rows costs no more to show than its visible part.
// Derived grids react to the user through the virtual handlers below.
#pragma once

#include "platform/grid/GXRange.h"
#include "platform/grid/GXStyle.h"
#include "platform/ui/Wnd.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GridStore;
class IGridCellSource;
class GridView;
struct GridLayout;

class CGXBrowserWnd : public CWnd {
public:
    CGXBrowserWnd();
    ~CGXBrowserWnd() override;

    // Takes over a dialog item (its window text names the grid's layout) and builds the grid inside it.
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    // Runs the initialise step (OnInitialUpdate).
    void Initialize();

    // The parameter object: the layout the grid's columns come from (nullptr: plain edit columns).
    void SetLayout(const GridLayout* layout);
    const GridLayout* GetLayout() const { return m_layout; }

    // Counts of data rows and columns. With the append row on, GetRowCount counts it too.
    BOOL SetRowCount(int rows);
    int GetRowCount() const;
    BOOL SetColCount(int cols);
    int GetColCount() const { return m_colCount; }
    // Inserts count empty rows before row `at`; the rows from there move down.
    BOOL InsertRows(int at, int count);

    // Column 0 is the row-header column.
    BOOL SetColWidth(int col, int width);
    int GetColWidth(int col) const;
    // Rows fromRow .. toRow get the height in pixels; row 0 is the heading row. The heights stay with the
    // rows when the grid is filled again or rows are inserted before them.
    BOOL SetRowHeight(int fromRow, int toRow, int height);

    // Values as the program sets them; header cells are (0, c), row headers (r, 0) and the row-header
    // column's heading (0, 0). Read-only cells take them too; with a cell source, data cells take none.
    BOOL SetValueRange(int row, int col, const std::string& value);
    // Cells 1 .. values.size() of a data row in one write; a cell given no value keeps its own.
    BOOL SetRowValues(int row, const std::vector<std::optional<std::string_view>>& values);
    std::string GetValueRowCol(int row, int col) const;
    // From here the data cells' texts are the source's (nullptr: the grid's own again). The source must
    // outlive the grid or be taken back first.
    void SetCellSource(const IGridCellSource* source);
    // Row 0 of the column: its control kind, choices and length from the layout.
    CGXStyle GetColBaseStyle(int col) const;
    // The style the cell is drawn with now (OnLoadCellStyle included); FALSE when the cell shows empty.
    BOOL ComposeStyle(int row, int col, CGXStyle& style);

    // The current cell; FALSE when there is none.
    BOOL SetCurrentCell(int row, int col);
    BOOL GetCurrentCell(int& row, int& col) const;
    void ScrollCellInView(int row, int col);
    // Opens the current cell's editing control.
    BOOL SetCurrentCellActive();
    BOOL IsCurrentCellActive() const;
    // The text of the current cell's editing control (its value when no control is open).
    std::string GetCurrentCellText() const;
    // Stores the text of the open editing control into its cell (range check, then OnValidateCell); FALSE
    // when the text was refused and the user stays in the cell. TRUE when no control is open.
    BOOL TransferCurrentCell();

    // Rows with selected cells, top to bottom. rangeRowsOnly: only rows selected as a whole;
    // currentIfNone: the current cell's row stands in for an empty selection.
    void GetSelectedRows(std::vector<int>& rows, BOOL rangeRowsOnly, BOOL currentIfNone) const;
    void SelectRows(int from, int to, BOOL select);
    // Shows the data rows in a new order: row k + 1 becomes the row that was row order[k], with its values
    // and hidden mark. FALSE, and nothing changed, unless the order names every data row once. The
    // selection and the current cell are cleared (they were places, not rows).
    BOOL ReorderRows(const std::vector<int>& order);
    // The arrow in a column heading telling the rows are sorted by that column (0: no arrow).
    void SetSortIndicator(int col, BOOL ascending);
    BOOL HideRows(int from, int to, BOOL hide);
    BOOL IsRowHidden(int row) const;

    // While locked, changes of the row and column counts wait for Redraw; answers the previous state.
    BOOL LockUpdate(BOOL lock);
    BOOL IsLockUpdate() const { return m_locked; }
    BOOL Redraw();
    void RedrawRowCol(int row, int col = 0);

    void SetReadOnly(BOOL readOnly);
    BOOL IsReadOnly() const { return m_readOnly; }
    // The empty row after the last data row where the user types a new row.
    void SetAppendRow(BOOL show);
    BOOL HasAppendRow() const { return m_appendRow; }
    // The smallest row height and column width the user can drag to.
    void SetMinTrackSize(int rowHeight, int colWidth);
    void SetDrawCurrentCellFrame(BOOL draw);
    // A click selects the whole row.
    void SetSelectWholeRows(BOOL wholeRows);

protected:
    // The initialise step: the layout's columns, headings and widths. Derived grids pick their layout
    // before calling it and set their options after.
    virtual void OnInitialUpdate();
    // Fills the style of a data cell as it is drawn; FALSE leaves the cell empty.
    virtual BOOL OnLoadCellStyle(int row, int col, CGXStyle& style, const std::string& existingValue) {
        return TRUE;
    }
    // FALSE keeps the cell from being edited.
    virtual BOOL OnStartEditing(int row, int col) { return TRUE; }
    // The user left an edited cell whose text passed the layout's range; FALSE keeps the user there.
    virtual BOOL OnValidateCell(int row, int col) { return TRUE; }
    // The user changed a cell's text.
    virtual void OnModifyCell(int row, int col) {}
    // A click on a cell, a row header (column 0) or a column heading (row 0).
    virtual BOOL OnLButtonClickedRowCol(int row, int col) { return TRUE; }
    virtual BOOL OnLButtonDblClkRowCol(int row, int col) { return TRUE; }
    // A check box (or other button cell) was clicked.
    virtual void OnClickedButtonRowCol(int row, int col) {}
    // The user finished dragging a column's or row's border; FALSE puts the old size back.
    virtual BOOL OnTrackColWidthEnd(int col, int width) { return TRUE; }
    virtual BOOL OnTrackRowHeightEnd(int row, int height) { return TRUE; }
    virtual void OnChangedSelection(const CGXRange* range, BOOL dragging, BOOL key) {}
    // The Delete key with whole rows selected.
    virtual void OnDeleteRecords() {}
    // Ins, and Ctrl+Del, pressed while no cell is being edited; FALSE when the grid has no use for them.
    virtual BOOL OnInsertRowKey() { return FALSE; }
    virtual BOOL OnDeleteRowsKey() { return FALSE; }

private:
    friend class GridView;
    friend class GridModel;
    friend class GridDelegate;
    friend struct GridTestAccess;
    BOOL BuildView();
    // Stores an edited text: the layout's range first, then OnValidateCell and the value.
    BOOL CommitText(int row, int col, const std::string& text);
    bool CheckRange(int col, const std::string& text) const;

    std::unique_ptr<GridStore> m_store;
    const IGridCellSource* m_source = nullptr;
    std::optional<std::string> m_committingText; // the text being stored, while its handlers run
    GridView* m_view = nullptr;                  // owned by the window
    const GridLayout* m_layout = nullptr;
    int m_colCount = 0;
    BOOL m_locked = FALSE;
    BOOL m_readOnly = FALSE;
    BOOL m_appendRow = FALSE;
};
