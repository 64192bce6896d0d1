// The heading of a grid's row-header column: the text of cell (0, 0), drawn on the table's corner, where the
// row headers and the column headings meet.
#pragma once

class CGXBrowserWnd;
class QTableView;

// Draws the grid's (0, 0) text on the view's corner from now on; an empty text leaves the corner plain.
void ShowCornerHeading(QTableView& view, const CGXBrowserWnd& grid);
