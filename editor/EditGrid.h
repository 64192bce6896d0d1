// CEDIEditGrid: the grid of a detail page. It shows a join table, one grid row per visible join row and one
// column per data item, stores what the user types through the join rows into the object rows, and asks
// its page (the parent window) for new rows, choice lists and reactions with the messages below.
#pragma once

#include "platform/grid/GXBrowserWnd.h"

#include <cstdint>
#include <string>
#include <vector>

class CDataExchange;
class CEDIJoinTable;
class CEDIObManager;
class CJoinRow;

// The cell reference the grid passes with its messages: data row and data item, -1 for none.
class GridCellRef {
public:
    void Init(int first, int second, int row, int col) {
        m_first = first;
        m_second = second;
        m_row = row;
        m_col = col;
    }
    int GetFirst() const { return m_first; }
    int GetSecond() const { return m_second; }
    int GetRow() const { return m_row; }
    int GetCol() const { return m_col; }
    // The page names the join row it created for WM_EDITGRID_NEWROW here.
    void SetRow(int row) { m_row = row; }

private:
    std::int32_t m_first = -1;
    std::int32_t m_second = -1;
    std::int32_t m_row = -1;
    std::int32_t m_col = -1;
};

// Messages from an edit grid to its page. lParam carries a GridCellRef* unless said otherwise.
inline constexpr UINT WM_EDITGRID_STORED = WM_USER + 311;   // nonzero answer: the grid reloads the row
inline constexpr UINT WM_EDITGRID_NEWROW = WM_USER + 312;   // nonzero answer: the page made the row
inline constexpr UINT WM_EDITGRID_DELETING = WM_USER + 314; // lParam: std::vector<UINT>* of data rows
// lParam: void** pointing at the GridCellRef; the page may put a std::vector<std::string>* of choices there
// (nonzero answer), or nullptr to empty the cell.
inline constexpr UINT WM_EDITGRID_CHOICES = WM_USER + 315;
inline constexpr UINT WM_EDITGRID_LOADROW = WM_USER + 316;   // before the row's cells are loaded
inline constexpr UINT WM_EDITGRID_ROWHEADER = WM_USER + 317; // wParam: data row double-clicked
inline constexpr UINT WM_EDITGRID_SELECTION = WM_USER + 319; // lParam: CGXRange* of the changed cells
inline constexpr UINT WM_EDITGRID_COLWIDTH = WM_USER + 320;  // wParam column, lParam width; 0 refuses
inline constexpr UINT WM_EDITGRID_ROWHEIGHT = WM_USER + 321; // wParam row, lParam height; 0 refuses
// As WM_EDITGRID_CHOICES for fixed lists: the page may put a nullptr-terminated const char* array there.
inline constexpr UINT WM_EDITGRID_LISTCHOICES = WM_USER + 322;

class CEDIEditGrid : public CGXBrowserWnd {
public:
    // Anchors: the grid follows the page's width (2), or its width and height (3).
    static constexpr int kFollowWidth = 2;
    static constexpr int kFollowSize = 3;

    CEDIEditGrid() = default;

    BOOL AttachToDlgItem(int controlId, CWnd* parent, int anchors);
    // Read-only exactly when the document is not editable; the append row only when it is.
    BOOL SetTable(CEDIObManager* document, CEDIJoinTable* table);
    CEDIJoinTable* GetTable() const { return m_pTable; }

    // Rebuilds the grid from the table's visible rows (only clears for another table).
    BOOL LoadRows(CEDIJoinTable* table);
    BOOL LoadRow(int gridRow, int dataRow, CJoinRow* row);
    void ClearRows();
    // After a save: drops the rows deleted in the grid, then loads all rows again.
    BOOL Reload(BOOL saved);
    // Writes every shown cell into its join row (no rule check, the object marked modified).
    void StoreAllRows(CEDIJoinTable* table);

    BOOL InsertRow();
    BOOL DeleteSelectedRows();
    BOOL DeleteDataRow(int dataRow);
    // The data rows ordered by the texts of up to three grid columns (-1 for none).
    BOOL SortByColumns(std::vector<UINT>& order, int col1, int col2, int col3);
    void GetSelectedDataRows(std::vector<UINT>& rows) const;
    void GetAllDataRows(std::vector<UINT>& rows) const;
    // Shows text in grid cell (row + 1, item + 1) without storing it.
    void SetCellText(int row, int item, const std::string& text);

    // Nonzero protects the item's column; FALSE for an item outside 0 to 100.
    BOOL SetColumnSetting(int item, int value);
    // The most characters the item's cells take from then on (0: the layout's limit); FALSE for an item
    // outside 0 to 100.
    BOOL SetColumnMaxLength(int item, int length);
    int GetRowValue(int item, int dataRow) const;
    BOOL UpdateRowObject(int item, int dataRow, BOOL readOnly);

    // The page's WM_SIZE: the grid keeps its offset and follows the page as its anchors say.
    void FitToParent(UINT type, int cx, int cy);
    // The page's Insert and Delete buttons (0 for none), which Ins and Ctrl+Del press while the keyboard
    // is in the grid, as long as the page has them enabled.
    void SetRowButtons(int insertButton, int deleteButton);

protected:
    void OnInitialUpdate() override;
    BOOL OnLoadCellStyle(int row, int col, CGXStyle& style, const std::string& existingValue) override;
    BOOL OnValidateCell(int row, int col) override;
    void OnModifyCell(int row, int col) override;
    BOOL OnLButtonDblClkRowCol(int row, int col) override;
    void OnClickedButtonRowCol(int row, int col) override;
    BOOL OnTrackColWidthEnd(int col, int width) override;
    BOOL OnTrackRowHeightEnd(int row, int height) override;
    void OnChangedSelection(const CGXRange* range, BOOL dragging, BOOL key) override;
    void OnDeleteRecords() override;
    BOOL OnInsertRowKey() override;
    BOOL OnDeleteRowsKey() override;

private:
    static constexpr int kMaxColumnSetting = 100;

    // -1 when the grid row shows no join row.
    int DataRowOf(int gridRow) const;
    int GridRowOf(int dataRow) const;
    CJoinRow* JoinRow(int dataRow) const;
    // Loads the row's cells into the grid row without repainting it; `overwrite` FALSE skips empty cells,
    // for a grid row that was just added empty.
    BOOL FillRow(int gridRow, int dataRow, CJoinRow* row, BOOL overwrite);
    LRESULT SendCellRef(UINT message, int first, int second, int row, int col);
    BOOL StoreCell(int row, int col);
    BOOL PressPageButton(int id);
    // The page's choice list for a combo cell.
    void AskChoices(GridControl control, int dataRow, int item, CGXStyle& style);

    CEDIObManager* m_pDocument = nullptr;
    CEDIJoinTable* m_pTable = nullptr;
    std::vector<int> m_columnSettings;
    std::vector<int> m_columnLengths;
    std::vector<int> m_rowMap{-1};
    int m_nAnchors = 0;
    int m_insertButton = 0;
    int m_deleteButton = 0;
    GridCellRef m_cellRef;
};

// Dialog data exchange of an edit grid: loading fills the grid from the table, saving writes it back.
void DDX_EDIEditGrid(CDataExchange* dx, int controlId, CEDIJoinTable* table);
