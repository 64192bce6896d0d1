#include "platform/grid/GridView.h"

#include "platform/grid/GXBrowserWnd.h"
#include "platform/grid/GridStore.h"
#include "platform/ui/WndQt.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace {
constexpr int kDefaultRowHeight = 20;
}

GridView::GridView(CGXBrowserWnd& grid, QWidget* parent)
    : QTableView(parent), m_grid(grid), m_model(new GridModel(grid)),
      m_delegate(new GridDelegate(grid, *this)) {
    m_model->setParent(this);
    setModel(m_model);
    setItemDelegate(m_delegate);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    setWordWrap(false);
    verticalHeader()->setDefaultSectionSize(kDefaultRowHeight);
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
    connect(verticalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { RunGuarded([&] { m_grid.OnLButtonClickedRowCol(section + 1, 0); }); });
    connect(verticalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int section) { RunGuarded([&] { m_grid.OnLButtonDblClkRowCol(section + 1, 0); }); });
}

void GridView::WatchHeader(QHeaderView* header, Tracking& tracking) {
    header->viewport()->installEventFilter(this);
    connect(header, &QHeaderView::sectionResized, this,
            [this, &tracking](int section, int oldSize, int newSize) {
                if (!tracking.pressed || m_restoring)
                    return;
                if (tracking.section != section) {
                    tracking.section = section;
                    tracking.oldSize = oldSize;
                }
                tracking.newSize = newSize;
            });
}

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
    const Tracking done = tracking;
    tracking = Tracking{};
    if (done.section < 0)
        return;
    const bool columns = orientation == Qt::Horizontal;
    const BOOL accepted = columns ? m_grid.OnTrackColWidthEnd(done.section + 1, done.newSize)
                                  : m_grid.OnTrackRowHeightEnd(done.section + 1, done.newSize);
    if (accepted) {
        if (columns)
            m_grid.m_store->SetColWidth(done.section + 1, done.newSize);
        return;
    }
    m_restoring = true;
    (columns ? horizontalHeader() : verticalHeader())->resizeSection(done.section, done.oldSize);
    m_restoring = false;
}

void GridView::ApplyRowsAndColumns(int from, int to, bool widths) {
    for (int row = from; row <= std::min(to, m_grid.m_store->GetRowCount()); ++row)
        if (m_grid.m_store->IsHidden(row))
            setRowHidden(row - 1, true);
    if (!widths)
        return;
    m_restoring = true;
    for (int col = 1; col <= m_model->columnCount(); ++col)
        if (const int width = m_grid.m_store->GetColWidth(col); width > 0)
            horizontalHeader()->resizeSection(col - 1, width);
    m_restoring = false;
}

bool GridView::CommitOpenEditor() {
    QWidget* editor = m_delegate->GetOpenEditor();
    const QModelIndex index = m_delegate->GetOpenIndex();
    if (editor == nullptr || !index.isValid())
        return true;
    const QString text = GridDelegate::EditorText(editor);
    if (!m_grid.CommitText(index.row() + 1, index.column() + 1, text.toStdString()))
        return false;
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

void GridView::SetMinTrackSize(int rowHeight, int colWidth) {
    verticalHeader()->setMinimumSectionSize(rowHeight);
    horizontalHeader()->setMinimumSectionSize(colWidth);
}

void GridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    QTableView::closeEditor(editor, m_delegate->HasRefusal() ? QAbstractItemDelegate::NoHint : hint);
}

void GridView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete && state() != QAbstractItemView::EditingState) {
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
    m_model->Invalidate();
    QTableView::paintEvent(event);
}

void GridView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QTableView::selectionChanged(selected, deselected);
    const QItemSelection& changed = selected.isEmpty() ? deselected : selected;
    if (changed.isEmpty())
        return;
    CGXRange range{changed.first().top() + 1, changed.first().left() + 1, changed.first().bottom() + 1,
                   changed.first().right() + 1};
    for (const QItemSelectionRange& part : changed) {
        range.top = std::min(range.top, part.top() + 1);
        range.left = std::min(range.left, part.left() + 1);
        range.bottom = std::max(range.bottom, part.bottom() + 1);
        range.right = std::max(range.right, part.right() + 1);
    }
    RunGuarded([&] { m_grid.OnChangedSelection(&range, FALSE, FALSE); });
}
