/*
 * Keeps a grid's values, sizes and hidden marks in a store and shows them through a Qt view built
 * inside a dialog control. Setters write the store first and then mark the view's model as
 * changed; Flush, called by Redraw and by the methods that need current model indexes, brings the
 * model up to date. Reading goes the other way: a cell's style starts from its column's layout,
 * takes the value from the store or the cell source, and passes through OnLoadCellStyle. Grid rows
 * and columns count from 1, the model's from 0, so calls to the view subtract one.
 */
#include "platform/grid/GXBrowserWnd.h"

#include "platform/base/Seams.h"
#include "platform/grid/GridCellSource.h"
#include "platform/grid/GridCornerHeading.h"
#include "platform/grid/GridLayout.h"
#include "platform/grid/GridStore.h"
#include "platform/grid/GridView.h"

#include <QHeaderView>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <charconv>
#include <set>

// The store exists from the start, so counts, values and widths can be set before there is a view;
// the methods below therefore test m_view before using it.
CGXBrowserWnd::CGXBrowserWnd() : m_store(std::make_unique<GridStore>()) {}

CGXBrowserWnd::~CGXBrowserWnd() {
    // The view calls back into this object; it may not outlive it inside a window that stays.
    if (m_view != nullptr) {
        // The handler connected in BuildView writes m_view through this object, so it is taken off
        // before the delete sets off the signal.
        QObject::disconnect(m_view, &QObject::destroyed, nullptr, nullptr);
        delete m_view;
    }
}

namespace {
// The view, made after the dialog's controls, takes its control's place among them in the tab order: after
// the last control before it that Tab stops at (or before the first after it).
void PlaceInTabOrder(QWidget& host, QWidget& view) {
    // Children are walked in the parent's order, with the host as the dividing point. For children
    // A, B, host, C that all take Tab, before ends as B and after as C, and the view is placed
    // after B; C matters only when nothing stands before the host.
    QWidget* parent = host.parentWidget();
    if (parent == nullptr)
        return;
    QWidget* before = nullptr;
    QWidget* after = nullptr;
    bool passed = false;
    for (QObject* child : parent->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control == &host)
            passed = true;
        if (control == nullptr || control == &host || !(control->focusPolicy() & Qt::TabFocus))
            continue;
        if (!passed)
            before = control;
        else if (after == nullptr)
            after = control;
    }
    if (before != nullptr)
        QWidget::setTabOrder(before, &view);
    else if (after != nullptr)
        QWidget::setTabOrder(&view, after);
}
} // namespace

BOOL CGXBrowserWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    // The view is built only once the control has been taken over, since BuildView needs its
    // widget.
    return CWnd::SubclassDlgItem(id, parent) && BuildView();
}

BOOL CGXBrowserWnd::BuildView() {
    QWidget* host = GetWidget();
    // A second call is refused, so the object keeps a single view and a single layout on the host.
    if (host == nullptr || m_view != nullptr)
        return FALSE;
    auto* layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    // The host is the view's Qt parent and deletes it with itself; m_view only points to it.
    m_view = new GridView(*this, host);
    layout->addWidget(m_view);
    // Tab reaches the grid where its control stands among the dialog's, not after the last of them, and
    // the focus given to the grid's window goes to its cells.
    PlaceInTabOrder(*host, *m_view);
    host->setFocusProxy(m_view);
    ShowCornerHeading(*m_view, *this);
    // When the window goes first and takes the view along, this clears the pointer, so later calls
    // and the destructor see no view.
    QObject::connect(m_view, &QObject::destroyed, [this] { m_view = nullptr; });
    return TRUE;
}

void CGXBrowserWnd::Initialize() {
    OnInitialUpdate();
}

void CGXBrowserWnd::OnInitialUpdate() {
    if (m_layout == nullptr)
        return;
    // The count comes first because SetValueRange and SetColWidth refuse columns beyond it.
    // Without a layout the method has already returned, so SetLayout must come before Initialize
    // for the columns to appear.
    SetColCount(int(m_layout->columns.size()));
    for (int col = 1; col <= m_colCount; ++col) {
        const GridColumnLayout& column = m_layout->columns[std::size_t(col - 1)];
        SetValueRange(0, col, column.heading);
        SetColWidth(col, column.width);
    }
}

void CGXBrowserWnd::SetLayout(const GridLayout* layout) {
    // Only the pointer is kept, so the layout must stay alive as long as the grid uses it.
    m_layout = layout;
}

BOOL CGXBrowserWnd::SetRowCount(int rows) {
    if (rows < 0)
        return FALSE;
    const int before = m_store->GetRowCount();
    m_store->SetRowCount(rows);
    if (m_view != nullptr) {
        // Growth, or an unchanged count, leaves the known rows in place and is marked as an
        // append; a smaller count takes rows away and needs a reset.
        if (rows >= before)
            m_view->Model().MarkAppended();
        else
            m_view->Model().MarkReset();
    }
    return TRUE;
}

int CGXBrowserWnd::GetRowCount() const {
    // With 5 data rows and the append row on, this gives 6. Checks against the store's count
    // refuse row 6, while those against this method accept it, which is how the append row can be
    // edited without holding stored values.
    return m_store->GetRowCount() + (m_appendRow ? 1 : 0);
}

BOOL CGXBrowserWnd::SetColCount(int cols) {
    if (cols < 0)
        return FALSE;
    if (cols == m_colCount)
        return TRUE;
    m_colCount = cols;
    m_store->SetColCount(cols);
    if (m_view != nullptr)
        m_view->Model().MarkReset();
    return TRUE;
}

BOOL CGXBrowserWnd::InsertRows(int at, int count) {
    // One past the last data row is allowed and adds at the end: with 5 rows, at may be 6.
    if (count <= 0 || at < 1 || at > m_store->GetRowCount() + 1)
        return FALSE;
    m_store->InsertRows(at, count);
    if (m_view != nullptr) {
        // A locked view must not hear of single inserts, so the change is left as a mark for the
        // next flush.
        if (m_locked)
            m_view->Model().MarkReset();
        else
            m_view->Model().NotifyInserted(at, count);
    }
    return TRUE;
}

BOOL CGXBrowserWnd::SetColWidth(int col, int width) {
    if (col < 0 || col > m_colCount || width < 0)
        return FALSE;
    m_store->SetColWidth(col, width);
    if (m_view == nullptr)
        return TRUE;
    if (col == 0) {
        m_view->FitRowHeader();
    } else if (col <= m_view->Model().columnCount()) {
        m_view->ApplyRowsAndColumns(1, 0, true);
    }
    return TRUE;
}

BOOL CGXBrowserWnd::SetRowHeight(int fromRow, int toRow, int height) {
    // Heights go to the heading row and the data rows; the append row lies outside the range.
    // Unlike a column width, a height of 0 is refused.
    if (fromRow < 0 || toRow < fromRow || toRow > m_store->GetRowCount() || height <= 0)
        return FALSE;
    for (int row = fromRow; row <= toRow; ++row)
        m_store->SetRowHeight(row, height);
    if (m_view != nullptr)
        m_view->ApplyRowHeights(fromRow, toRow);
    return TRUE;
}

int CGXBrowserWnd::GetColWidth(int col) const {
    // A stored width of 0 counts as none set, and the answer then comes from the view: the row
    // header's actual width, or the default section size for other columns.
    if (const int width = m_store->GetColWidth(col); width > 0)
        return width;
    if (m_view == nullptr)
        return 0;
    return col == 0 ? m_view->verticalHeader()->width() : m_view->horizontalHeader()->defaultSectionSize();
}

BOOL CGXBrowserWnd::SetValueRange(int row, int col, const std::string& value) {
    if (row < 0 || row > m_store->GetRowCount() || col < 0 || col > m_colCount)
        return FALSE;
    // A cell source replaces data cells only; headings and row headers still come from the store
    // and can be written.
    if (m_source != nullptr && row >= 1 && col >= 1)
        return FALSE;
    m_store->SetValue(row, col, value);
    if (m_view != nullptr)
        m_view->Model().Invalidate();
    return TRUE;
}

BOOL CGXBrowserWnd::SetRowValues(int row, const std::vector<std::optional<std::string_view>>& values) {
    // Fewer values than columns are accepted, more are not. The checks come before the write, so a
    // refused row is left untouched.
    if (row < 1 || row > m_store->GetRowCount() || values.size() > std::size_t(m_colCount) ||
        m_source != nullptr)
        return FALSE;
    m_store->SetRowValues(row, values);
    if (m_view != nullptr)
        m_view->Model().Invalidate();
    return TRUE;
}

std::string CGXBrowserWnd::GetValueRowCol(int row, int col) const {
    if (m_source != nullptr && row >= 1 && col >= 1) {
        // The source is asked only for cells within the store's row count, so a grid with a source
        // still needs SetRowCount, and its append row reads as empty.
        if (row > m_store->GetRowCount() || col > m_colCount)
            return std::string();
        return std::string(m_source->GetCellText(row, col));
    }
    const std::optional<std::string_view> value = m_store->GetValue(row, col);
    return value ? std::string(*value) : std::string();
}

void CGXBrowserWnd::SetCellSource(const IGridCellSource* source) {
    m_source = source;
    if (m_view != nullptr)
        m_view->Model().Invalidate();
}

CGXStyle CGXBrowserWnd::GetColBaseStyle(int col) const {
    CGXStyle style;
    // A column the layout does not describe gets the default style.
    if (m_layout == nullptr || col < 1 || std::size_t(col) > m_layout->columns.size())
        return style;
    const GridColumnLayout& column = m_layout->columns[std::size_t(col - 1)];
    style.SetControl(column.control).SetMaxLength(column.maxLength);
    if (column.choices != nullptr)
        style.SetChoiceList(column.choices);
    if (column.control == GridControl::Static)
        style.SetReadOnly(TRUE);
    return style;
}

BOOL CGXBrowserWnd::ComposeStyle(int row, int col, CGXStyle& style) {
    if (row < 1 || col < 1 || col > m_colCount || row > GetRowCount())
        return FALSE;
    // The handler receives a style that already holds the column's control and the cell's value,
    // so it needs to set only what differs. If it answers FALSE the value is emptied, but its
    // other changes to the style remain. An out-of-range cell leaves the caller's style alone.
    style = GetColBaseStyle(col);
    const std::string existing = GetValueRowCol(row, col);
    style.SetValue(existing);
    if (OnLoadCellStyle(row, col, style, existing))
        return TRUE;
    style.SetValue({});
    return FALSE;
}

BOOL CGXBrowserWnd::SetCurrentCell(int row, int col) {
    if (m_view == nullptr || row < 1 || row > GetRowCount() || col < 0 || col > m_colCount)
        return FALSE;
    // Waiting row and column changes go into the model first, or an index for a newly added row
    // could not be made.
    m_view->Model().Flush();
    // Column 0 has no model column, so it stands for the first data column: max(0, 1) - 1 = 0.
    const QModelIndex index = m_view->Model().index(row - 1, std::max(col, 1) - 1);
    // NoUpdate moves the current cell without touching the selection.
    m_view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    return index.isValid();
}

BOOL CGXBrowserWnd::GetCurrentCell(int& row, int& col) const {
    if (m_view == nullptr || !m_view->currentIndex().isValid())
        return FALSE;
    row = m_view->currentIndex().row() + 1;
    col = m_view->currentIndex().column() + 1;
    return TRUE;
}

void CGXBrowserWnd::ScrollCellInView(int row, int col) {
    if (m_view == nullptr)
        return;
    m_view->Model().Flush();
    m_view->scrollTo(m_view->Model().index(row - 1, std::max(col, 1) - 1));
}

BOOL CGXBrowserWnd::SetCurrentCellActive() {
    if (m_view == nullptr || !m_view->currentIndex().isValid())
        return FALSE;
    m_view->edit(m_view->currentIndex());
    // Qt's edit gives no answer, so success is read from whether the delegate now has an open
    // editor.
    return IsCurrentCellActive();
}

BOOL CGXBrowserWnd::IsCurrentCellActive() const {
    return m_view != nullptr && m_view->Delegate().GetOpenEditor() != nullptr;
}

std::string CGXBrowserWnd::GetCurrentCellText() const {
    // The text being stored comes before the editor and the cell, so handlers called from
    // CommitText read the new text even in the append row, which has no stored value yet.
    if (m_committingText)
        return *m_committingText;
    if (IsCurrentCellActive())
        return GridDelegate::EditorText(m_view->Delegate().GetOpenEditor()).toStdString();
    int row = 0;
    int col = 0;
    return GetCurrentCell(row, col) ? GetValueRowCol(row, col) : std::string();
}

BOOL CGXBrowserWnd::TransferCurrentCell() {
    return m_view == nullptr || m_view->CommitOpenEditor();
}

bool CGXBrowserWnd::CheckRange(int col, const std::string& text) const {
    if (m_layout == nullptr || col < 1 || std::size_t(col) > m_layout->columns.size())
        return true;
    const GridColumnLayout& column = m_layout->columns[std::size_t(col - 1)];
    // An empty text passes, so a range does not make a column mandatory.
    if (!column.hasRange || text.empty())
        return true;
    long number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be one number. With a range of 1 to 99, "12" passes; "12a" fails because
    // reading stops before the end, "100" because it is too large, and a number too big for long
    // because of the error code.
    return error == std::errc() && stop == end && number >= column.minimum && number <= column.maximum;
}

BOOL CGXBrowserWnd::CommitText(int row, int col, const std::string& text) {
    // A cell outside the grid takes no text, and TRUE keeps the user from being held in it.
    if (row < 1 || col < 1 || row > GetRowCount() || col > m_colCount)
        return TRUE;
    if (!CheckRange(col, text)) {
        // The layout is certainly set here, because CheckRange refuses only on a layout column's
        // range.
        AfxMessageBox(m_layout->columns[std::size_t(col - 1)].rangeMessage, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    // Noted before the handlers run, since they may add rows and so change the answer.
    const bool wasDataRow = row <= m_store->GetRowCount();
    const std::string before = GetValueRowCol(row, col);
    // The new value is stored before the handlers are asked, so that they can read it from the
    // cell; the old one is kept in before and put back on refusal.
    if (wasDataRow)
        m_store->SetValue(row, col, text);
    m_committingText = text;
    BOOL valid = FALSE;
    try {
        // OnModifyCell hears only of real changes, while validation runs for an unchanged text
        // too.
        if (text != before)
            OnModifyCell(row, col);
        valid = OnValidateCell(row, col);
    } catch (...) {
        // A handler that fails leaves the cell as it was, as a refusal does.
        m_committingText.reset();
        if (wasDataRow)
            m_store->SetValue(row, col, before);
        throw;
    }
    m_committingText.reset();
    if (!valid) {
        if (wasDataRow)
            m_store->SetValue(row, col, before);
        return FALSE;
    }
    // A handler that turned the append row into a data row leaves the text to the grid.
    if (!wasDataRow && row <= m_store->GetRowCount())
        m_store->SetValue(row, col, text);
    RedrawRowCol(row, col);
    return TRUE;
}

void CGXBrowserWnd::GetSelectedRows(std::vector<int>& rows, BOOL rangeRowsOnly, BOOL currentIfNone) const {
    rows.clear();
    if (m_view == nullptr)
        return;
    // The set puts the rows in ascending order and counts a row once even when several selected
    // ranges touch it.
    std::set<int> picked;
    const int lastCol = m_view->Model().columnCount() - 1;
    for (const QItemSelectionRange& range : m_view->selectionModel()->selection()) {
        // A row counts as whole only when a single range spans it from the first column to the
        // last.
        if (rangeRowsOnly && (range.left() != 0 || range.right() != lastCol))
            continue;
        for (int row = range.top(); row <= range.bottom(); ++row)
            if (!m_store->IsHidden(row + 1))
                picked.insert(row + 1);
    }
    rows.assign(picked.begin(), picked.end());
    int row = 0;
    int col = 0;
    if (rows.empty() && currentIfNone && GetCurrentCell(row, col))
        rows.push_back(row);
}

void CGXBrowserWnd::SelectRows(int from, int to, BOOL select) {
    if (m_view == nullptr || from < 1 || to < from)
        return;
    m_view->Model().Flush();
    GridModel& model = m_view->Model();
    // The end is cut to the rows the model has after the flush, so a large value for to means down
    // to the last row.
    to = std::min(to, model.rowCount());
    if (from > to || model.columnCount() == 0)
        return;
    const QItemSelection block(model.index(from - 1, 0), model.index(to - 1, model.columnCount() - 1));
    // The block is added to or taken out of the selection; rows outside it keep their state.
    m_view->selectionModel()->select(block,
                                     select ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

BOOL CGXBrowserWnd::ReorderRows(const std::vector<int>& order) {
    const int rows = m_store->GetRowCount();
    if (int(order.size()) != rows)
        return FALSE;
    std::vector<bool> named(std::size_t(rows) + 1, false);
    for (const int row : order) {
        // With the size already equal to the row count, having no repeats and no strays proves
        // that each row is named once. For three rows {3, 1, 2} passes and puts old row 3 first;
        // {1, 1, 3} is refused at the second 1, before anything has moved.
        if (row < 1 || row > rows || named[std::size_t(row)])
            return FALSE;
        named[std::size_t(row)] = true;
    }
    m_store->ReorderRows(order);
    if (m_view != nullptr) {
        // The view builds its rows again, showing the hidden ones hidden at their new places.
        m_view->selectionModel()->clear();
        m_view->Model().MarkReset();
    }
    return TRUE;
}

void CGXBrowserWnd::SetSortIndicator(int col, BOOL ascending) {
    if (m_view == nullptr)
        return;
    QHeaderView* header = m_view->horizontalHeader();
    header->setSortIndicatorShown(col >= 1);
    // The view draws its ascending order as an arrow pointing down; the program's lists point up for
    // ascending (as the list control's header does).
    if (col >= 1)
        header->setSortIndicator(col - 1, ascending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

BOOL CGXBrowserWnd::HideRows(int from, int to, BOOL hide) {
    if (from < 1 || to < from || to > m_store->GetRowCount())
        return FALSE;
    for (int row = from; row <= to; ++row) {
        m_store->SetHidden(row, hide != FALSE);
        // The store keeps the mark for every row in the range; rows the model does not know yet
        // cannot be hidden in the view here.
        if (m_view != nullptr && row <= m_view->Model().rowCount())
            m_view->setRowHidden(row - 1, hide != FALSE);
    }
    if (m_view != nullptr)
        m_view->Model().RenumberFrom(from);
    return TRUE;
}

BOOL CGXBrowserWnd::IsRowHidden(int row) const {
    return m_store->IsHidden(row);
}

BOOL CGXBrowserWnd::LockUpdate(BOOL lock) {
    // The view hears of new rows and columns only while unlocked (Redraw brings it up to date), so a
    // paint in between shows the rows it knew, never half-loaded ones.
    const BOOL before = m_locked;
    m_locked = lock;
    // The previous state lets nested callers put back what they found. Unlocking does not refresh
    // the view by itself; Redraw has to follow.
    return before;
}

BOOL CGXBrowserWnd::Redraw() {
    if (m_view == nullptr)
        return FALSE;
    m_view->Model().Flush();
    m_view->viewport()->update();
    return TRUE;
}

void CGXBrowserWnd::RedrawRowCol(int row, int col) {
    if (m_view == nullptr)
        return;
    // The cell styles kept for the paint are forgotten even while locked: a cell source may have changed.
    m_view->Model().Invalidate();
    if (m_locked || row < 1 || row > m_view->Model().rowCount())
        return;
    const int top = m_view->rowViewportPosition(row - 1);
    // The strip covers the full width of the row, whichever column was named.
    if (top >= 0 && top < m_view->viewport()->height())
        m_view->viewport()->update(0, top, m_view->viewport()->width(), m_view->rowHeight(row - 1));
}

void CGXBrowserWnd::SetReadOnly(BOOL readOnly) {
    m_readOnly = readOnly;
    Redraw();
}

void CGXBrowserWnd::SetAppendRow(BOOL show) {
    if (m_appendRow == show)
        return;
    m_appendRow = show;
    // The row count the view sees changes by one although the store's does not, so the model has
    // to be reset.
    if (m_view != nullptr)
        m_view->Model().MarkReset();
}

void CGXBrowserWnd::SetMinTrackSize(int rowHeight, int colWidth) {
    // This setting, like the two below, is kept by the view alone: a call made before
    // SubclassDlgItem has built the view has no effect.
    if (m_view != nullptr)
        m_view->SetMinTrackSize(rowHeight, colWidth);
}

void CGXBrowserWnd::SetDrawCurrentCellFrame(BOOL draw) {
    if (m_view != nullptr)
        m_view->Delegate().SetDrawFocus(draw != FALSE);
}

void CGXBrowserWnd::SetSelectWholeRows(BOOL wholeRows) {
    if (m_view != nullptr)
        m_view->setSelectionBehavior(wholeRows ? QAbstractItemView::SelectRows
                                               : QAbstractItemView::SelectItems);
}
