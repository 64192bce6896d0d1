/*
 * Translates between the view's 0-based indexes and the grid's 1-based cells. The model keeps its
 * own counts, m_shownRows and m_shownCols, which are what the view has been told and may lag
 * behind the grid's. MarkReset and MarkAppended note a change, and Flush compares both sets of
 * counts, then resets the view or announces the missing rows. Cell styles pass through a one-cell
 * cache that Invalidate voids by raising the generation.
 */
#include "platform/grid/GridModel.h"

#include "platform/grid/GXBrowserWnd.h"
#include "platform/grid/GridStore.h"
#include "platform/grid/GridView.h"
#include "platform/ui/WndQt.h"

#include <QBrush>
#include <QColor>

namespace {
// How long rows arriving one by one gather before the view hears of them.
constexpr int kAppendBlockMs = 40;

QColor ToColor(COLORREF color) {
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

bool IsTextControl(GridControl control) {
    return control != GridControl::CheckBox && control != GridControl::Static;
}
} // namespace

GridModel::GridModel(CGXBrowserWnd& grid)
    : m_grid(grid), m_rowNumbers([&grid](int row) { return grid.IsRowHidden(row) != FALSE; }) {
    // Connected before a view can attach to the model, so old row numbers are gone when the view
    // reacts. `first` is 0-based: an insertion at model row 4 drops the numbers from grid row 5
    // on.
    QObject::connect(this, &QAbstractItemModel::rowsInserted,
                     [this](const QModelIndex&, int first, int) { m_rowNumbers.ForgetFrom(first + 1); });
    QObject::connect(this, &QAbstractItemModel::rowsRemoved,
                     [this](const QModelIndex&, int first, int) { m_rowNumbers.ForgetFrom(first + 1); });
    QObject::connect(this, &QAbstractItemModel::modelReset, [this] { m_rowNumbers.ForgetFrom(1); });
    m_appendTimer.setSingleShot(true);
    m_appendTimer.setInterval(kAppendBlockMs);
    QObject::connect(&m_appendTimer, &QTimer::timeout, [this] {
        RunGuarded([this] {
            // While the grid is locked the block waits another interval instead of reaching the
            // view.
            if (m_grid.IsLockUpdate())
                m_appendTimer.start();
            else
                Flush();
        });
    });
}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_shownRows;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_shownCols;
}

// The view asks for one cell's roles one after another, and they share one ComposeStyle call. The
// result points into the cache, so it holds only until another cell is asked for.
const CGXStyle* GridModel::CellStyle(int row, int col) const {
    if (m_cache.generation != m_generation || m_cache.row != row || m_cache.col != col) {
        // The key is stored before the handler runs, so after a throw the cell counts as having no
        // style and repeated questions about it do not run the handler again.
        m_cache.generation = m_generation;
        m_cache.row = row;
        m_cache.col = col;
        m_cache.style = CGXStyle();
        m_cache.shown = false; // stays so when the grid's style handler throws
        m_cache.shown = m_grid.ComposeStyle(row, col, m_cache.style) != FALSE;
    }
    return m_cache.shown ? &m_cache.style : nullptr;
}

// The model's answers to the view run the grid's handlers (cell styles, editing checks, typed values);
// each is guarded, as every other entry from Qt is, and answers as for a cell without a style when one
// throws.
QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    return RunGuardedOr(QVariant(), [&]() -> QVariant {
        const CGXStyle* style = CellStyle(index.row() + 1, index.column() + 1);
        if (style == nullptr)
            return {};
        const bool checkBox = style->GetControl() == GridControl::CheckBox;
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            // A check box gives no text, or its stored "1" would be drawn beside the box.
            return checkBox ? QVariant() : QVariant(QString::fromStdString(style->GetValue()));
        case Qt::CheckStateRole:
            if (!checkBox)
                return {};
            return style->GetValue() == "1" ? Qt::Checked : Qt::Unchecked;
        case Qt::BackgroundRole:
            return style->GetInterior() ? QVariant(QBrush(ToColor(*style->GetInterior()))) : QVariant();
        case Qt::ForegroundRole:
            return style->GetTextColor() ? QVariant(QBrush(ToColor(*style->GetTextColor()))) : QVariant();
        default:
            return {};
        }
    });
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    return RunGuardedOr(QVariant(), [&] {
        if (orientation == Qt::Vertical) {
            // A row header shows its row's number among the rows shown unless the program gave it a text.
            const std::string header = m_grid.GetValueRowCol(section + 1, 0);
            // The number must stay an int: GridRowHeader tells numbers from program texts by the
            // variant's type.
            return header.empty() ? QVariant(m_rowNumbers.NumberOf(section + 1))
                                  : QVariant(QString::fromStdString(header));
        }
        return QVariant(QString::fromStdString(m_grid.GetValueRowCol(0, section + 1)));
    });
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    const int row = index.row() + 1;
    const int col = index.column() + 1;
    return RunGuardedOr(Qt::ItemFlags(Qt::ItemIsSelectable), [&] {
        const CGXStyle* style = CellStyle(row, col);
        Qt::ItemFlags flags = Qt::ItemIsSelectable;
        if (style == nullptr)
            return flags | Qt::ItemIsEnabled;
        if (style->GetEnabled())
            flags |= Qt::ItemIsEnabled;
        // OnStartEditing comes last, so it is asked only about cells that are otherwise
        // changeable. It runs whenever the view queries flags, not just when an editor opens.
        const bool changeable = !m_grid.IsReadOnly() && !style->GetReadOnly() && style->GetEnabled() &&
                                m_grid.OnStartEditing(row, col);
        if (changeable && IsTextControl(style->GetControl()))
            flags |= Qt::ItemIsEditable;
        if (changeable && style->GetControl() == GridControl::CheckBox)
            flags |= Qt::ItemIsUserCheckable;
        return flags;
    });
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid())
        return false;
    const int row = index.row() + 1;
    const int col = index.column() + 1;
    return RunGuardedOr(false, [&] {
        if (role == Qt::CheckStateRole) {
            const bool checked = value.toInt() == Qt::Checked;
            m_grid.SetCurrentCell(row, col);
            // The store is written before the handlers run, so they can read the new state. The
            // cached style still has the old value and must be voided before dataChanged makes the
            // view ask again.
            m_grid.m_store->SetValue(row, col, checked ? "1" : "0");
            m_grid.OnModifyCell(row, col);
            m_grid.OnClickedButtonRowCol(row, col);
            Invalidate();
            emit dataChanged(index, index);
            return true;
        }
        if (role != Qt::EditRole)
            return false;
        // False makes GridDelegate::setModelData reopen the editor with the refused text.
        return m_grid.CommitText(row, col, value.toString().toStdString()) != FALSE;
    });
}

void GridModel::MarkReset() {
    m_resetPending = true;
    // The reset will also bring in rows waiting for the timer. Under a lock it stays pending until
    // a later Flush.
    m_appendTimer.stop();
    if (!m_grid.IsLockUpdate())
        Flush();
}

void GridModel::RenumberFrom(int row) {
    m_rowNumbers.ForgetFrom(row);
    // Rows past m_shownRows have no header in the view yet. With 20 shown, row 5 renews sections 4
    // to 19.
    if (row <= m_shownRows)
        emit headerDataChanged(Qt::Vertical, row - 1, m_shownRows - 1);
}

void GridModel::MarkAppended() {
    // A running timer is not restarted, so a steady stream of rows still appears block by block
    // instead of being put off by each new row.
    if (!m_resetPending && !m_appendTimer.isActive())
        m_appendTimer.start();
}

void GridModel::NotifyInserted(int at, int count) {
    // Levels the counts first. The grid's count must not include the new rows yet, or Flush would
    // announce them as appended and they would be counted twice. With at 3 and count 2, model rows
    // 2 to 3 are inserted.
    Flush();
    beginInsertRows(QModelIndex(), at - 1, at - 2 + count);
    m_shownRows += count;
    endInsertRows();
}

void GridModel::Flush() {
    Invalidate();
    m_appendTimer.stop();
    // Only growth in rows with unchanged columns can be shown by appending; fewer rows or another
    // column count needs a reset.
    if (m_resetPending || m_shownCols != m_grid.GetColCount() || m_shownRows > m_grid.GetRowCount())
        Reset();
    else if (m_shownRows < m_grid.GetRowCount())
        ShowAppended();
}

void GridModel::Reset() {
    m_resetPending = false;
    beginResetModel();
    m_shownRows = m_grid.GetRowCount();
    m_shownCols = m_grid.GetColCount();
    endResetModel();
    if (m_grid.m_view != nullptr)
        m_grid.m_view->ApplyRowsAndColumns(1, m_shownRows, true);
}

void GridModel::ShowAppended() {
    // With 10 rows shown and 13 in the grid, model rows 10 to 12 are inserted and the view then
    // sets up grid rows 11 to 13.
    const int from = m_shownRows + 1;
    beginInsertRows(QModelIndex(), m_shownRows, m_grid.GetRowCount() - 1);
    m_shownRows = m_grid.GetRowCount();
    endInsertRows();
    if (m_grid.m_view != nullptr)
        m_grid.m_view->ApplyRowsAndColumns(from, m_shownRows, false);
}
