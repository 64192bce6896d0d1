// What tests need of a grid window without including the window system: the user's clicks, double clicks,
// typing, check box clicks, border drags and keys, and a cell as the view draws it.
#pragma once

#include "platform/base/Types.h"

#include <optional>
#include <string>
#include <utility>

class CGXBrowserWnd;

namespace gridtest {
// A data cell as the view shows it.
struct CellLook {
    std::string text;
    std::optional<COLORREF> interior;
    std::optional<COLORREF> textColor;
    bool enabled = false;
    bool editable = false;
    bool checkable = false;
    bool checked = false;
};
CellLook LookAt(CGXBrowserWnd& grid, int row, int col);

// Clicks or double-clicks a data cell, with col 0 the row's header, with row 0 the column's heading.
void Click(CGXBrowserWnd& grid, int row, int col);
void DoubleClick(CGXBrowserWnd& grid, int row, int col);
// Queues the click as the window system does when the program is busy: it is handled when window events
// next run.
void PostClick(CGXBrowserWnd& grid, int row, int col);
// Opens the cell's editing control, types the text into it and leaves the cell with Tab, as the user
// would. FALSE when the cell opened no editing control.
BOOL TypeIntoCell(CGXBrowserWnd& grid, int row, int col, const std::string& text);
// Keys as the user types them where the keyboard is in the grid: into the open editing control, or to the
// grid itself when none is open (a character then opens the current cell's control). Each character is
// one key press; Tab leaves the cell for the next one, Enter stores it, Escape drops what was typed.
void TypeKeys(CGXBrowserWnd& grid, const std::string& text);
// Insert and Delete as the keys that insert a row and delete the selected ones: Ins, and Ctrl+Del.
enum class GridKey { Tab, ShiftTab, Enter, Escape, Insert, CtrlDelete };
void PressKey(CGXBrowserWnd& grid, GridKey key);
// Clicks the check box of a cell.
void ClickCheckBox(CGXBrowserWnd& grid, int row, int col);
// Drags the right border of column col (or the lower border of row `row`) to the new size.
void DragColumnBorder(CGXBrowserWnd& grid, int col, int width);
void DragRowBorder(CGXBrowserWnd& grid, int row, int height);
// The Delete key pressed in the grid.
void PressDelete(CGXBrowserWnd& grid);
// The choices the open editing control offers, each followed by "\n".
std::string OpenChoices(CGXBrowserWnd& grid);
// Runs pending window events (deferred redraws and reopened editing controls).
void Settle();
// The widths the view shows now.
int ShownColumnWidth(CGXBrowserWnd& grid, int col);
// The height the view shows for the row; row 0 is the heading row.
int ShownRowHeight(CGXBrowserWnd& grid, int row);
int ShownRowCount(CGXBrowserWnd& grid);
bool IsRowShownHidden(CGXBrowserWnd& grid, int row);
// The column whose heading shows the sort arrow (0: none), and whether the arrow points up.
int ShownSortColumn(CGXBrowserWnd& grid, bool* pointsUp);
// The text the row's header shows.
std::string ShownRowHeader(CGXBrowserWnd& grid, int row);
// The row's header text fits the header's width.
bool RowHeaderShowsWhole(CGXBrowserWnd& grid, int row);
// The width the row headers ask for, and the width a plain Qt header over the same rows asks for.
std::pair<int, int> RowHeaderWidthAndQtsOwn(CGXBrowserWnd& grid);
} // namespace gridtest
