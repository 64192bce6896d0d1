/*
 * Turns what Qt reports about the table into calls of the grid's handlers, and shows the sizes and
 * hidden rows kept in the grid's store. Qt counts from 0 and the grid from 1, so each crossing
 * adds or subtracts one. A border drag is gathered between press and release in a Tracking, and
 * the grid then accepts or refuses the new size. While m_restoring is set, size changes are the
 * program's own and are not tracked. Tab moves from cell to cell until AtEdge finds no further
 * visible cell.
 */
#include "platform/grid/GridView.h"

#include "platform/grid/GXBrowserWnd.h"
#include "platform/grid/GridRowHeader.h"
#include "platform/grid/GridStore.h"
#include "platform/ui/WndQt.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>

#include <algorithm>

namespace {
// The height of a row for which none was set: the constructor makes it the vertical header's
// default, and ApplyRowHeights falls back on that default.
constexpr int kDefaultRowHeight = 20;
}

GridView::GridView(CGXBrowserWnd& grid, QWidget* parent)
    : QTableView(parent), m_grid(grid), m_model(new GridModel(grid)),
      m_delegate(new GridDelegate(grid, *this)) {
    // Must come before anything is set on or connected to the vertical header, since this replaces
    // the header and those settings would be lost with the old one.
    setVerticalHeader(new GridRowHeader(this));
    // setModel does not take ownership, so the parent is what ties the model's life to the view.
    m_model->setParent(this);
    setModel(m_model);
    setItemDelegate(m_delegate);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    setWordWrap(false);
    verticalHeader()->setDefaultSectionSize(kDefaultRowHeight);
    // A heading drawn bold for the current column would no longer fit the width measured for it.
    horizontalHeader()->setHighlightSections(false);
    WatchHeader(horizontalHeader(), m_colTracking);
    WatchHeader(verticalHeader(), m_rowTracking);
    // Every entry from Qt into the grid's handlers is guarded: an exception there must not end the program
    // with the user's edits unsaved.
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        RunGuarded([&] { m_grid.OnLButtonClickedRowCol(index.row() + 1, index.column() + 1); });
    });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        RunGuarded([&] { m_grid.OnLButtonDblClkRowCol(index.row() + 1, index.column() + 1); });
    });
    // Both signals can mean a higher last row number, which may need a wider row header.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] { FitRowHeader(); });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { FitRowHeader(); });
    // A click on a heading is reported as row 0, and one on a row header as column 0.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { RunGuarded([&] { m_grid.OnLButtonClickedRowCol(0, section + 1); }); });
    connect(verticalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { RunGuarded([&] { m_grid.OnLButtonClickedRowCol(section + 1, 0); }); });
    connect(verticalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int section) { RunGuarded([&] { m_grid.OnLButtonDblClkRowCol(section + 1, 0); }); });
}

// Mouse events reach the header's viewport, not the header, so the filter goes there. The
// connection keeps a reference to `tracking`, which must therefore live as long as the view.
void GridView::WatchHeader(QHeaderView* header, Tracking& tracking) {
    header->viewport()->installEventFilter(this);
    connect(header, &QHeaderView::sectionResized, this,
            [this, &tracking](int section, int oldSize, int newSize) {
                if (!tracking.pressed || m_restoring)
                    return;
                // A drag reports many sizes, and only the first report holds the size to go back
                // to: 80 to 90, then 90 to 120, leaves oldSize 80 and newSize 120.
                if (tracking.section != section) {
                    tracking.section = section;
                    tracking.oldSize = oldSize;
                }
                tracking.newSize = newSize;
            });
}

// Only watches: each event is passed on. A press starts a fresh Tracking, and the release ends it
// before the header itself handles that release.
bool GridView::eventFilter(QObject* watched, QEvent* event) {
    const bool columns = watched == horizontalHeader()->viewport();
    if (columns || watched == verticalHeader()->viewport()) {
        Tracking& tracking = columns ? m_colTracking : m_rowTracking;
        if (event->type() == QEvent::MouseButtonPress)
            tracking = Tracking{true};
        else if (event->type() == QEvent::MouseButtonRelease)
            RunGuarded([&] { EndTracking(columns ? Qt::Horizontal : Qt::Vertical, tracking); });
    }
    return QTableView::eventFilter(watched, event);
}

void GridView::EndTracking(Qt::Orientation orientation, Tracking& tracking) {
    // Copied and cleared before the grid is called, so that a size the handler sets is not taken
    // for part of the drag.
    const Tracking done = tracking;
    tracking = Tracking{};
    // The button was pressed and released without any size change, as in a plain click.
    if (done.section < 0)
        return;
    const bool columns = orientation == Qt::Horizontal;
    const BOOL accepted = columns ? m_grid.OnTrackColWidthEnd(done.section + 1, done.newSize)
                                  : m_grid.OnTrackRowHeightEnd(done.section + 1, done.newSize);
    // An accepted size goes into the store, from which it can be shown again after the model is
    // rebuilt. A refused one is undone: a column dragged from 80 to 120 returns to 80.
    if (accepted) {
        if (columns)
            m_grid.m_store->SetColWidth(done.section + 1, done.newSize);
        else
            m_grid.m_store->SetRowHeight(done.section + 1, done.newSize);
        return;
    }
    m_restoring = true;
    (columns ? horizontalHeader() : verticalHeader())->resizeSection(done.section, done.oldSize);
    m_restoring = false;
}

// Rows count from 1, and `to` may lie beyond the last row. With `widths` the heights are applied
// from the heading row down to `to`, whatever `from` is.
void GridView::ApplyRowsAndColumns(int from, int to, bool widths) {
    // Both ways: the view keeps a row hidden through a reset of its model, while a row filled anew in
    // that place is shown.
    for (int row = from; row <= std::min(to, m_grid.m_store->GetRowCount()); ++row)
        setRowHidden(row - 1, m_grid.m_store->IsHidden(row));
    // A model reset gives every row the default height again.
    ApplyRowHeights(widths ? 0 : from, to);
    if (!widths)
        return;
    // Set only now, because ApplyRowHeights leaves the flag cleared. resizeSection reports a size
    // change like a drag does, which must not be recorded if a mouse button is down. A column
    // without a set width keeps the one it has.
    m_restoring = true;
    for (int col = 1; col <= m_model->columnCount(); ++col)
        if (const int width = m_grid.m_store->GetColWidth(col); width > 0)
            horizontalHeader()->resizeSection(col - 1, width);
    m_restoring = false;
}

void GridView::ApplyRowHeights(int from, int to) {
    m_restoring = true;
    if (from == 0) {
        // With no height set, the heading row stays as it is.
        if (const int height = m_grid.m_store->GetRowHeight(0); height > 0)
            horizontalHeader()->setFixedHeight(height);
        from = 1;
    }
    // The view keeps a section's size through a reset of its model, whichever row then stands there.
    QHeaderView* rows = verticalHeader();
    // Bounded by the model's rows, not the store's, because the header has sections only for
    // those.
    for (int row = from; row <= std::min(to, m_model->rowCount()); ++row) {
        const int set = m_grid.m_store->GetRowHeight(row);
        // A row with no height of its own is put back to the default, not skipped: 0 gives 20,
        // while 35 stays 35.
        const int height = set > 0 ? set : rows->defaultSectionSize();
        if (rows->sectionSize(row - 1) != height)
            rows->resizeSection(row - 1, height);
    }
    m_restoring = false;
}

bool GridView::CommitOpenEditor() {
    QWidget* editor = m_delegate->GetOpenEditor();
    const QModelIndex index = m_delegate->GetOpenIndex();
    // With nothing open there is nothing to refuse, so the caller may go on.
    if (editor == nullptr || !index.isValid())
        return true;
    const QString text = GridDelegate::EditorText(editor);
    if (!m_grid.CommitText(index.row() + 1, index.column() + 1, text.toStdString()))
        return false;
    // The text is already stored, so the control closes without a hint to submit it or move on.
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

void GridView::FitRowHeader() {
    const int set = m_grid.m_store->GetColWidth(0);
    if (set <= 0)
        return; // the header sizes itself
    QHeaderView* header = verticalHeader();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // Room for the highest row number, the margin on both sides, the frame and 2 to spare. With
    // 1000 rows, a number 28 wide, a margin of 4 and no frame, 38 is needed: a set width of 30
    // becomes 38, one of 60 stays.
    const int needed = header->fontMetrics().horizontalAdvance(QString::number(m_model->rowCount())) +
                       2 * margin + header->frameWidth() * 2 + 2;
    header->setFixedWidth(std::max(set, needed));
}

void GridView::SetMinTrackSize(int rowHeight, int colWidth) {
    verticalHeader()->setMinimumSectionSize(rowHeight);
    horizontalHeader()->setMinimumSectionSize(colWidth);
}

void GridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    if (m_delegate->HasRefusal()) {
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        return;
    }
    const bool next = hint == QAbstractItemDelegate::EditNextItem;
    // From the last cell Qt would go on to the first one and edit it, so at the edge the hint is
    // replaced by one that does not move.
    if ((next || hint == QAbstractItemDelegate::EditPreviousItem) && AtEdge(next)) {
        QTableView::closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
        // Done after the control has closed, and with QWidget's version, because the table's own
        // would turn the Tab into a move between cells.
        QWidget::focusNextPrevChild(next);
        return;
    }
    QTableView::closeEditor(editor, hint);
}

// The current cell is the last visible cell of the grid (next) or its first.
bool GridView::AtEdge(bool next) const {
    const QModelIndex current = currentIndex();
    // Without a current cell there is nothing to move from, so Tab leaves the grid.
    if (!current.isValid())
        return true;
    const int rows = model()->rowCount();
    const int columns = model()->columnCount();
    // Steps over hidden rows from one end. With 10 rows and the last one hidden, the last visible
    // is index 8. If all are hidden the result is out of range and equals no current row.
    auto visibleRow = [&](int row, int step) {
        while (row >= 0 && row < rows && isRowHidden(row))
            row += step;
        return row;
    };
    auto visibleColumn = [&](int column, int step) {
        while (column >= 0 && column < columns && isColumnHidden(column))
            column += step;
        return column;
    };
    if (next)
        return current.row() == visibleRow(rows - 1, -1) &&
               current.column() == visibleColumn(columns - 1, -1);
    return current.row() == visibleRow(0, 1) && current.column() == visibleColumn(0, 1);
}

bool GridView::focusNextPrevChild(bool next) {
    if (AtEdge(next))
        return QWidget::focusNextPrevChild(next);
    return QTableView::focusNextPrevChild(next);
}

// The grid is offered Ins and Ctrl+Del first. A Ctrl+Del it does not take goes on to the Delete
// branch below, which does not look at modifiers. While a cell is being edited, neither branch
// applies.
void GridView::keyPressEvent(QKeyEvent* event) {
    const bool editing = state() == QAbstractItemView::EditingState;
    const bool insert = event->key() == Qt::Key_Insert && event->modifiers() == Qt::NoModifier;
    const bool deleteRows = event->key() == Qt::Key_Delete && event->modifiers() == Qt::ControlModifier;
    if (!editing && (insert || deleteRows)) {
        BOOL taken = FALSE;
        RunGuarded([&] { taken = insert ? m_grid.OnInsertRowKey() : m_grid.OnDeleteRowsKey(); });
        if (taken)
            return;
    }
    if (event->key() == Qt::Key_Delete && state() != QAbstractItemView::EditingState) {
        // Set before the records are deleted, so the key counts as used even if the handler fails.
        // With no rows selected, it goes on to the table.
        bool deleting = false;
        RunGuarded([&] {
            std::vector<int> rows;
            m_grid.GetSelectedRows(rows, TRUE, FALSE);
            deleting = !rows.empty();
            if (deleting)
                m_grid.OnDeleteRecords();
        });
        if (deleting)
            return;
    }
    QTableView::keyPressEvent(event);
}

void GridView::paintEvent(QPaintEvent* event) {
    // Has to precede the base call, which reads the cells from the model as it draws.
    m_model->Invalidate();
    QTableView::paintEvent(event);
}

void GridView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QTableView::selectionChanged(selected, deselected);
    // Newly selected cells take precedence; the deselected ones are reported only when nothing was
    // selected.
    const QItemSelection& changed = selected.isEmpty() ? deselected : selected;
    if (changed.isEmpty())
        return;
    CGXRange range{changed.first().top() + 1, changed.first().left() + 1, changed.first().bottom() + 1,
                   changed.first().right() + 1};
    // The grid gets one range enclosing all the parts, so rows between them are included: parts at
    // indexes 2 to 3 and 7 become rows 3 to 8.
    for (const QItemSelectionRange& part : changed) {
        range.top = std::min(range.top, part.top() + 1);
        range.left = std::min(range.left, part.left() + 1);
        range.bottom = std::max(range.bottom, part.bottom() + 1);
        range.right = std::max(range.right, part.right() + 1);
    }
    RunGuarded([&] { m_grid.OnChangedSelection(&range, FALSE, FALSE); });
}
