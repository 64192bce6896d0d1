// GridView: the table view of a grid window. It turns the user's clicks, double clicks, border drags,
// selection changes and the Delete key into the grid's handlers, and keeps hidden rows and column widths
// of the grid when the model is rebuilt.
#pragma once

#include "platform/grid/GridDelegate.h"
#include "platform/grid/GridModel.h"

#include <QTableView>

class CGXBrowserWnd;

class GridView : public QTableView {
public:
    GridView(CGXBrowserWnd& grid, QWidget* parent);

    GridModel& Model() { return *m_model; }
    GridDelegate& Delegate() { return *m_delegate; }
    // Shows the grid's hidden state for rows from..to, and with `widths` its column widths too.
    void ApplyRowsAndColumns(int from, int to, bool widths);
    // The heights the program set for rows from .. to (0: the heading row), shown.
    void ApplyRowHeights(int from, int to);
    // Stores the open editing control's text; FALSE when the grid refused it (the control stays open).
    bool CommitOpenEditor();
    void SetMinTrackSize(int rowHeight, int colWidth);
    // The row headers as wide as the program set them, and wider when the highest row number needs it.
    void FitRowHeader();

protected:
    // A refused text keeps the user in its cell: the control closes without moving on, and opens again.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Tab from the last cell and Shift+Tab from the first leave the grid for the dialog's next or previous
    // control, as they would from any other control; inside, they move from cell to cell.
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    // A border drag of one header: the section and its size before the drag.
    struct Tracking {
        bool pressed = false;
        int section = -1;
        int oldSize = 0;
        int newSize = 0;
    };
    bool AtEdge(bool next) const;
    void WatchHeader(QHeaderView* header, Tracking& tracking);
    void EndTracking(Qt::Orientation orientation, Tracking& tracking);

    CGXBrowserWnd& m_grid;
    GridModel* m_model;       // owned by the view
    GridDelegate* m_delegate; // owned by the view
    Tracking m_colTracking;
    Tracking m_rowTracking;
    bool m_restoring = false; // sizes set by the program are no border drag
};
