/*
 * Builds the report-mode list from a Qt tree view, a model that holds the rows and columns, and a
 * delegate that draws the cells. CreateWidget wires these together once, and the member functions
 * then find the view and model again from the window's widget on each call, so CListCtrl keeps no
 * list state of its own here. Row texts, item data and the drop highlight live in the model, while
 * selection and focus live in the view's selection model. User actions travel the other way, from
 * Qt signals and a mouse filter to the parent window as notifications. Changes the program makes
 * to rows, selection or focus run inside Quietly, so that they are not announced as the user's.
 */
#include "platform/ui/ListCtrl.h"

#include "platform/ui/ChildControl.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/HeaderCtrl.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ListViewQt.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

namespace {
// Draws a cell as the list's extended styles ask: the selection across the whole row or on the first
// column only, the drop highlight, and grid lines.
class ListCellDelegate : public QStyledItemDelegate {
public:
    ListCellDelegate(ListCtrlModel* model, QObject* parent) : QStyledItemDelegate(parent), m_model(model) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The caller's option is const, so the state changes go into a copy.
        QStyleOptionViewItem cell(option);
        // Without LVS_EX_FULLROWSELECT the selection shows in column 0 alone. The view still
        // selects whole rows; the other cells just lose the flag for drawing. The index is the
        // control column, so the marked cell moves with column 0 when the header is reordered.
        if (index.column() != 0 && !(m_model->extendedStyle & LVS_EX_FULLROWSELECT))
            cell.state &= ~QStyle::State_Selected;
        // Comes after the clearing above, so a drop target is highlighted across the whole row
        // whatever the extended style. State_Active gives it the colours of an active window even
        // while the drag has activated another one.
        if (index.data(ListCtrlModel::kDropHighlightRole).toBool())
            cell.state |= QStyle::State_Selected | QStyle::State_Active;
        QStyledItemDelegate::paint(painter, cell, index);
        // Drawn after the base class has painted, or the cell's background would cover the lines.
        // Each cell draws its right and bottom edge only, which together make the full grid
        // without doubled lines.
        if (m_model->extendedStyle & LVS_EX_GRIDLINES) {
            // The painter is shared with the cells drawn next, so the pen has to be put back.
            painter->save();
            painter->setPen(option.palette.color(QPalette::Mid));
            painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
            painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
            painter->restore();
        }
    }

private:
    // Not owned. The model and this delegate are both children of the view.
    ListCtrlModel* m_model;
};

// The header's window object, owned by the header widget: a list made by the dialog builder has no object
// of its own to keep it.
class HeaderHandlerHolder : public QObject {
public:
    // As a QObject child of the header, the holder is deleted along with it, and the window object
    // goes at the same time. GetHeaderCtrl returns this object.
    HeaderHandlerHolder(QWidget* header) : QObject(header), handler(std::make_unique<CHeaderCtrl>()) {
        handler->AttachWidget(header, false);
        handler->SetDlgCtrlID(0);
    }
    std::unique_ptr<CHeaderCtrl> handler;
};

// Qt reports the logical section, so `column` is the control column even after the user has
// dragged columns into another order. iItem keeps its default of -1, as no row is involved. A view
// without a window object has no one to tell.
void NotifyColumnClick(ListViewWidget* view, int column) {
    CWnd* list = CWnd::FromWidget(view);
    if (!list)
        return;
    RunGuarded([&] {
        NMLISTVIEW click;
        click.hdr.code = LVN_COLUMNCLICK;
        click.iSubItem = column;
        list->NotifyParent(click.hdr);
    });
}

// The right clicks and the drags that start on the list's rows, told to its parent.
class ListMouseNotices : public QObject {
public:
    explicit ListMouseNotices(ListViewWidget* view) : QObject(view), m_view(view) {}

    // Follows one press at a time: the press stores button and place, a move may turn it into a
    // drag, the release ends it. Returns false throughout, so the view still handles each event
    // for selection and its own click signals. Left clicks are not reported here; they come from
    // the view's clicked signal.
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
            type != QEvent::MouseMove)
            return false;
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        if (type == QEvent::MouseButtonPress) {
            m_button = mouse->button();
            m_pressedAt = at;
            m_started = false;
        } else if (type == QEvent::MouseButtonRelease) {
            // A right press that became a drag is not also a click. This holds for a drag from
            // empty space too, since m_started is set before the row is looked up.
            if (m_button == Qt::RightButton && !m_started)
                Notify(NM_RCLICK, at);
            m_button = Qt::NoButton;
        } else if (m_button != Qt::NoButton && !m_started &&
                   (at - m_pressedAt).manhattanLength() >= QApplication::startDragDistance()) {
            // Set before notifying, so that moves arriving while the parent handles the drag do
            // not start it again. The distance is the sum of both axes: with a start distance of
            // 10, a press at (50, 40) becomes a drag at (56, 44), as 6 + 4 = 10.
            m_started = true;
            // The drag is reported from where the button went down, not from where the mouse is
            // now, which may already be over another row.
            if (m_view->indexAt(m_pressedAt).isValid())
                Notify(m_button == Qt::RightButton ? LVN_BEGINRDRAG : LVN_BEGINDRAG, m_pressedAt);
        }
        return false;
    }

private:
    // Takes a point in viewport coordinates, as the mouse events deliver it, and maps it to the
    // list's own for the parent. With a header 24 pixels high and no frame, viewport (10, 5)
    // becomes client (10, 29).
    void Notify(UINT code, QPoint inViewport) {
        CWnd* list = CWnd::FromWidget(m_view);
        if (!list)
            return;
        NMLISTVIEW notice;
        notice.hdr.code = code;
        const QModelIndex index = m_view->indexAt(inViewport);
        notice.iItem = index.isValid() ? index.row() : -1;
        const QPoint client = m_view->viewport()->mapTo(m_view, inViewport);
        notice.ptAction = {client.x(), client.y()};
        RunGuarded([&] { list->NotifyParent(notice.hdr); });
    }

    ListViewWidget* m_view;
    // The button of the press being followed; NoButton between presses, which keeps plain mouse
    // moves from counting as drags.
    Qt::MouseButton m_button = Qt::NoButton;
    QPoint m_pressedAt;
    bool m_started = false;
};

// Gives an invalid index without a view or for a cell out of range, so callers need a single
// isValid check for both cases.
QModelIndex CellOf(const ListViewWidget* view, int item, int subItem) {
    return view ? view->model()->index(item, subItem) : QModelIndex();
}

// The view with every row announced: for whatever needs the view's indexes or geometry.
ListViewWidget* ShownViewOf(const CWnd* wnd) {
    ListViewWidget* view = ListViewOf(wnd);
    // The model may hold rows the view has not been told of yet; the view would have no position
    // for them.
    if (view != nullptr)
        static_cast<ListCtrlModel*>(view->model())->ShowPendingRows();
    return view;
}

// The viewport's rectangle in the list's client coordinates.
CRect ToClient(const ListViewWidget* view, const QRect& inViewport) {
    const QPoint offset = view->viewport()->mapTo(view, QPoint(0, 0));
    const QRect r = inViewport.translated(offset);
    // The right and bottom edges are exclusive, unlike QRect's. A rectangle at left 0 with width
    // 100 gets right 100, where QRect::right() would give 99.
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}
} // namespace

// nullptr when the window has no widget or the widget is of another kind. The member functions
// turn that into their failure value instead of assuming that the list exists.
ListViewWidget* ListViewOf(const CWnd* wnd) {
    return dynamic_cast<ListViewWidget*>(wnd->GetWidget());
}

// The static cast relies on CreateWidget having given the view a ListCtrlModel; a view must never
// be given another kind of model.
ListCtrlModel* ListModelOf(const CWnd* wnd) {
    ListViewWidget* view = ListViewOf(wnd);
    return view ? static_cast<ListCtrlModel*>(view->model()) : nullptr;
}

QWidget* CListCtrl::CreateWidget(const DialogControl& control, QWidget* parent) {
    auto* view = new ListViewWidget(parent);
    auto* model = new ListCtrlModel(view);
    auto* header = new HeaderViewQt(view);
    // Given its model first, the header is wired to it once, instead of to the view's empty stand-in model
    // and then again to this one.
    header->setModel(model);
    view->setHeader(header);
    // Must precede the selectionChanged connection below: setModel gives the view a new selection
    // model, and a connection made earlier would stay with the old one.
    view->setModel(model);
    // Titles are buttons; columns move only with LVS_EX_HEADERDRAGDROP (the first one too).
    header->setSectionsClickable(true);
    header->setSectionsMovable(false);
    header->setFirstSectionMovable(true);
    view->setItemDelegate(new ListCellDelegate(model, view));
    view->setRootIsDecorated(false);
    // Lets the view take one row's height for all of them instead of measuring each, which matters
    // for long lists.
    view->setUniformRowHeights(true);
    view->setAllColumnsShowFocus(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode((control.style & LVS_SINGLESEL) ? QAbstractItemView::SingleSelection
                                                           : QAbstractItemView::ExtendedSelection);
    header->setVisible((control.style & LVS_NOCOLUMNHEADER) == 0);
    // The result is not kept because the header, as QObject parent, owns the holder. The mouse
    // filter below belongs to the view in the same way.
    new HeaderHandlerHolder(header);
    RouteViewportMouse(view);
    RouteViewportMouse(header);
    view->viewport()->installEventFilter(new ListMouseNotices(view));
    // NotifyUnlessQuiet is the counterpart of Quietly: a selection change made by SetItemState or
    // by deleting a row passes through this same signal but is held back from the parent.
    QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, view,
                     [view] { NotifyUnlessQuiet(view, LVN_ITEMCHANGED); });
    QObject::connect(view, &QTreeView::clicked, view, [view] { NotifyUnlessQuiet(view, NM_CLICK); });
    QObject::connect(view, &QTreeView::doubleClicked, view, [view] { NotifyUnlessQuiet(view, NM_DBLCLK); });
    QObject::connect(header, &QHeaderView::sectionClicked, view,
                     [view](int column) { NotifyColumnClick(view, column); });
    return view;
}

BOOL CListCtrl::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
    // Describes the list as a dialog's control line, so that CreateWidget serves both ways of
    // making one. The rectangle is passed separately.
    const DialogControl line{ControlKind::ListView, int(id), "", style, 0, 0, 0, 0};
    return CreateChildControl(*this, &CListCtrl::CreateWidget, line, rect, parent);
}

// Applies again the two style bits that CreateWidget read at creation, header visibility and
// single selection. A further style that must take effect on a living list has to be handled in
// both places.
void CListCtrl::ApplyStyles() {
    ListViewWidget* view = ListViewOf(this);
    if (!view)
        return;
    const DWORD style = GetStyle();
    view->header()->setVisible((style & LVS_NOCOLUMNHEADER) == 0);
    view->setSelectionMode((style & LVS_SINGLESEL) ? QAbstractItemView::SingleSelection
                                                   : QAbstractItemView::ExtendedSelection);
}

int CListCtrl::InsertColumn(int column, const std::string& heading, int format, int width) {
    LVCOLUMN description;
    // A negative width, the default, leaves LVCF_WIDTH out, and the column then keeps the width
    // the view gives it.
    description.mask = LVCF_TEXT | LVCF_FMT | (width >= 0 ? LVCF_WIDTH : 0);
    description.text = heading;
    description.fmt = format;
    description.cx = width;
    return InsertColumn(column, description);
}

int CListCtrl::InsertColumn(int column, const LVCOLUMN& description) {
    ListCtrlModel* model = ListModelOf(this);
    if (!model || column < 0)
        return -1;
    ListCtrlModel::Column added;
    added.title = (description.mask & LVCF_TEXT) ? description.text : std::string();
    added.format = (description.mask & LVCF_FMT) ? description.fmt : LVCFMT_LEFT;
    added.subItem = (description.mask & LVCF_SUBITEM) ? description.iSubItem : column;
    // The model decides the final position, so the width below goes to `at` and not to `column`.
    // The subitem number, when not given, stays the index the caller asked for.
    const int at = model->InsertColumn(column, std::move(added));
    if (description.mask & LVCF_WIDTH)
        ListViewOf(this)->setColumnWidth(at, description.cx);
    return at;
}

BOOL CListCtrl::GetColumn(int column, LVCOLUMN* description) const {
    ListCtrlModel* model = ListModelOf(this);
    if (!model || !description || column < 0 || column >= model->columnCount())
        return FALSE;
    // The mask is input: the caller sets the bits of the fields wanted, and the others are left as
    // they were.
    const ListCtrlModel::Column& found = model->Columns()[std::size_t(column)];
    if (description->mask & LVCF_TEXT)
        description->text = found.title;
    if (description->mask & LVCF_FMT)
        description->fmt = found.format & LVCFMT_JUSTIFYMASK;
    if (description->mask & LVCF_WIDTH)
        description->cx = ListViewOf(this)->columnWidth(column);
    if (description->mask & LVCF_SUBITEM)
        description->iSubItem = found.subItem;
    return TRUE;
}

BOOL CListCtrl::DeleteColumn(int column) {
    ListCtrlModel* model = ListModelOf(this);
    if (!model || column < 0 || column >= model->columnCount())
        return FALSE;
    model->RemoveColumn(column);
    return TRUE;
}

int CListCtrl::GetColumnCount() const {
    ListCtrlModel* model = ListModelOf(this);
    return model ? model->columnCount() : 0;
}

int CListCtrl::GetColumnWidth(int column) const {
    ListViewWidget* view = ListViewOf(this);
    return view ? view->columnWidth(column) : 0;
}

BOOL CListCtrl::SetColumnWidth(int column, int width) {
    ListViewWidget* view = ListViewOf(this);
    if (!view || column < 0 || column >= view->model()->columnCount())
        return FALSE;
    if (width == LVSCW_AUTOSIZE_USEHEADER) {
        view->resizeColumnToContents(column);
        width = view->columnWidth(column);
        // The last column by control index, whatever its place on screen, also takes up the free
        // width. In a viewport of 400 with other columns of 120 and 90, it becomes at least 400 -
        // 210 = 190 wide; if its texts need 230, it stays at 230.
        if (column == view->model()->columnCount() - 1) {
            int others = 0;
            for (int i = 0; i < column; ++i)
                others += view->isColumnHidden(i) ? 0 : view->columnWidth(i);
            width = std::max(width, view->viewport()->width() - others);
        }
    }
    view->setColumnWidth(column, width);
    return TRUE;
}

BOOL CListCtrl::GetColumnOrderArray(std::vector<int>& order) const {
    ListViewWidget* view = ListViewOf(this);
    if (!view)
        return FALSE;
    const QHeaderView* header = view->header();
    order.clear();
    // Position i of the result holds the control column shown i-th. With the third of three
    // columns dragged to the front, the result is {2, 0, 1}.
    for (int visual = 0; visual < header->count(); ++visual)
        order.push_back(header->logicalIndex(visual));
    return TRUE;
}

BOOL CListCtrl::SetColumnOrderArray(const std::vector<int>& order) {
    ListViewWidget* view = ListViewOf(this);
    if (!view || int(order.size()) != view->header()->count())
        return FALSE;
    QHeaderView* header = view->header();
    // Fills the places from left to right. Each move takes a section from its present place to
    // `visual` and shifts only those between, so the places already filled stay put. From 0, 1, 2
    // to {2, 0, 1}, the first step moves column 2 to the front and the others are then in place.
    // `order` has to name each column once.
    for (int visual = 0; visual < int(order.size()); ++visual)
        header->moveSection(header->visualIndex(order[std::size_t(visual)]), visual);
    return TRUE;
}

CHeaderCtrl* CListCtrl::GetHeaderCtrl() const {
    ListViewWidget* view = ListViewOf(this);
    return view ? dynamic_cast<CHeaderCtrl*>(FromWidget(view->header())) : nullptr;
}

DWORD CListCtrl::GetExtendedStyle() const {
    ListCtrlModel* model = ListModelOf(this);
    return model ? model->extendedStyle : 0;
}

DWORD CListCtrl::SetExtendedStyle(DWORD style) {
    ListCtrlModel* model = ListModelOf(this);
    if (!model)
        return 0;
    const DWORD previous = model->extendedStyle;
    // Replaces the whole set of styles, so a caller adding one combines it with GetExtendedStyle
    // first. The delegate reads this value at each paint, hence the repaint below.
    model->extendedStyle = style;
    ListViewOf(this)->header()->setSectionsMovable((style & LVS_EX_HEADERDRAGDROP) != 0);
    ListViewOf(this)->viewport()->update();
    return previous;
}

int CListCtrl::InsertItem(int item, const std::string& text) {
    LVITEM description;
    description.mask = LVIF_TEXT;
    description.iItem = item;
    description.pszText = text.c_str();
    return InsertItem(description);
}

int CListCtrl::InsertItem(const LVITEM& description) {
    // One look-up of the view per row: a fill of thousands of rows comes through here row by row.
    ListViewWidget* view = ListViewOf(this);
    auto* model = view != nullptr ? static_cast<ListCtrlModel*>(view->model()) : nullptr;
    if (!model || description.iItem < 0)
        return -1;
    ListCtrlModel::Row row;
    // Compares the pointer itself. LPSTR_TEXTCALLBACK is a marker and not a readable address, so
    // it must be ruled out before pszText is copied as a string. LVIF_TEXT is not consulted: a
    // non-null pszText is enough.
    row.callback = description.pszText == LPSTR_TEXTCALLBACK;
    if (!row.callback && description.pszText)
        row.texts.emplace_back(description.pszText);
    if (description.mask & LVIF_PARAM)
        row.data = DWORD_PTR(description.lParam);
    int at = -1;
    Quietly(view, [&] { at = model->InsertRow(description.iItem, std::move(row)); });
    return at;
}

BOOL CListCtrl::SetItemText(int item, int subItem, const std::string& text) {
    ListCtrlModel* model = ListModelOf(this);
    // The max lets the first text be set while the list has no columns yet. With no columns only
    // subitem 0 is accepted; with three, 0 to 2.
    if (!model || !model->RowAt(item) || subItem < 0 || subItem >= std::max(1, model->columnCount()))
        return FALSE;
    model->SetText(item, subItem, text);
    return TRUE;
}

std::string CListCtrl::GetItemText(int item, int subItem) const {
    ListCtrlModel* model = ListModelOf(this);
    return model ? model->Text(item, subItem) : std::string();
}

BOOL CListCtrl::DeleteItem(int item) {
    ListCtrlModel* model = ListModelOf(this);
    if (!model || !model->RowAt(item))
        return FALSE;
    // Removing a selected row changes the selection, which would otherwise reach the parent as
    // LVN_ITEMCHANGED.
    Quietly(ListViewOf(this), [&] { model->RemoveRow(item); });
    return TRUE;
}

BOOL CListCtrl::DeleteAllItems() {
    ListCtrlModel* model = ListModelOf(this);
    if (!model)
        return FALSE;
    Quietly(ListViewOf(this), [&] { model->Clear(); });
    return TRUE;
}

int CListCtrl::GetItemCount() const {
    ListCtrlModel* model = ListModelOf(this);
    return model ? model->ItemCount() : 0;
}

BOOL CListCtrl::SetItemData(int item, DWORD_PTR data) {
    ListCtrlModel* model = ListModelOf(this);
    ListCtrlModel::Row* row = model ? model->RowAt(item) : nullptr;
    if (!row)
        return FALSE;
    row->data = data;
    return TRUE;
}

DWORD_PTR CListCtrl::GetItemData(int item) const {
    ListCtrlModel* model = ListModelOf(this);
    const ListCtrlModel::Row* row = model ? model->RowAt(item) : nullptr;
    // 0 stands both for a missing item and for an item whose data is 0; callers that must tell
    // them apart check the index against GetItemCount.
    return row ? row->data : 0;
}

int CListCtrl::GetNextItem(int start, UINT flags) const {
    ListViewWidget* view = ListViewOf(this);
    if (!view)
        return -1;
    const QItemSelectionModel* selection = view->selectionModel();
    const ListCtrlModel* model = ListModelOf(this);
    // The flags are combined: a row must have each requested state. With LVNI_ALL, which is 0, any
    // row matches and the result is simply the row after `start`.
    const auto matches = [&](int row) {
        return (!(flags & LVNI_SELECTED) || selection->isRowSelected(row, {})) &&
               (!(flags & LVNI_DROPHILITED) || (model->RowAt(row)->state & LVIS_DROPHILITED));
    };
    const int first = std::max(0, start + 1);
    if (!(flags & LVNI_SELECTED)) {
        for (int row = first; row < model->ItemCount(); ++row)
            if (matches(row))
                return row;
        return -1;
    }
    // Only the rows of the selection's ranges can be selected: a long list with a few selected rows (or
    // none) is answered without a walk through every row.
    std::vector<std::pair<int, int>> spans;
    // Ranges ending before `first` are dropped and the rest cut to start there. With rows 2 to 5
    // and 9 selected and `start` 3, `first` is 4 and the spans are (4, 5) and (9, 9).
    for (const QItemSelectionRange& range : selection->selection())
        if (range.bottom() >= first)
            spans.emplace_back(std::max(range.top(), first), range.bottom());
    // The selection lists its ranges in no promised row order, and the answer must be the lowest
    // matching row.
    std::sort(spans.begin(), spans.end());
    // The last row already tested, so overlapping spans are not walked twice. After (4, 8), a span
    // (6, 10) goes on at row 9.
    int checked = first - 1;
    for (const auto& [top, bottom] : spans)
        for (int row = std::max(top, checked + 1); row <= bottom; checked = row++)
            if (matches(row))
                return row;
    return -1;
}

UINT CListCtrl::GetSelectedCount() const {
    ListViewWidget* view = ListViewOf(this);
    return view ? UINT(view->selectionModel()->selectedRows().size()) : 0;
}

BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask) {
    // Pending rows are announced first, since selecting or focusing a row needs an index the view
    // knows.
    ListViewWidget* view = ShownViewOf(this);
    ListCtrlModel* model = ListModelOf(this);
    ListCtrlModel::Row* row = model ? model->RowAt(item) : nullptr;
    if (!row)
        return FALSE;
    const QModelIndex cell = model->index(item, 0);
    // `mask` names the states to touch and `state` their new values: mask LVIS_SELECTED with state
    // 0 deselects, and a bit missing from the mask changes nothing. Focus can be given but not
    // taken away here, and NoUpdate moves it without disturbing the selection.
    Quietly(view, [&] {
        if (mask & LVIS_SELECTED)
            view->selectionModel()->select(cell, ((state & LVIS_SELECTED) ? QItemSelectionModel::Select
                                                                          : QItemSelectionModel::Deselect) |
                                                     QItemSelectionModel::Rows);
        if ((mask & LVIS_FOCUSED) && (state & LVIS_FOCUSED))
            view->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
    });
    if (mask & LVIS_DROPHILITED) {
        // The selection model has no drop highlight, so it is kept in the row, where only this one
        // bit is replaced. RowChanged then has the row redrawn, and the delegate picks the
        // highlight up.
        row->state = (row->state & ~LVIS_DROPHILITED) | (state & LVIS_DROPHILITED);
        model->RowChanged(item);
    }
    return TRUE;
}

UINT CListCtrl::GetItemState(int item, UINT mask) const {
    ListViewWidget* view = ListViewOf(this);
    const ListCtrlModel* model = ListModelOf(this);
    const ListCtrlModel::Row* row = model ? model->RowAt(item) : nullptr;
    if (!row)
        return 0;
    // Puts the state together from its three homes: the row for the drop highlight, the selection
    // model for the selection, the current index for the focus. A row with all three gives 8 + 2 +
    // 1 = 11, and mask LVIS_SELECTED reduces that to 2.
    UINT state = row->state;
    if (view->selectionModel()->isRowSelected(item, {}))
        state |= LVIS_SELECTED;
    if (view->selectionModel()->currentIndex().row() == item)
        state |= LVIS_FOCUSED;
    return state & mask;
}

// The mark is the view's current index, the same one LVIS_FOCUSED stands for, so setting either
// moves the other. An item out of range leaves the mark alone, and the previous mark is returned
// in both cases.
int CListCtrl::SetSelectionMark(int item) {
    const int previous = GetSelectionMark();
    ListCtrlModel* model = ListModelOf(this);
    if (model && model->RowAt(item))
        Quietly(ShownViewOf(this), [&] {
            ListViewOf(this)->selectionModel()->setCurrentIndex(model->index(item, 0),
                                                                QItemSelectionModel::NoUpdate);
        });
    return previous;
}

int CListCtrl::GetSelectionMark() const {
    ListViewWidget* view = ListViewOf(this);
    return view && view->selectionModel()->currentIndex().isValid()
               ? view->selectionModel()->currentIndex().row()
               : -1;
}

BOOL CListCtrl::EnsureVisible(int item, BOOL) {
    const QModelIndex cell = CellOf(ShownViewOf(this), item, 0);
    if (!cell.isValid())
        return FALSE;
    ListViewOf(this)->scrollTo(cell);
    return TRUE;
}

BOOL CListCtrl::Update(int item) {
    ListCtrlModel* model = ListModelOf(this);
    if (!model || !model->RowAt(item))
        return FALSE;
    model->RowChanged(item);
    return TRUE;
}

int CListCtrl::SubItemHitTest(LVHITTESTINFO* info) const {
    ListViewWidget* view = ShownViewOf(this);
    // The answer is set to a miss first, so the early returns below leave no stale values from the
    // caller. `info` must not be null; its `pt` is the input.
    info->flags = LVHT_NOWHERE;
    info->iItem = -1;
    info->iSubItem = 0;
    if (!view)
        return -1;
    const QPoint inViewport = view->viewport()->mapFrom(view, QPoint(info->pt.x, info->pt.y));
    // A point on the header or frame lies outside the viewport and counts as a miss. With a header
    // 24 pixels high, client y 10 maps to viewport y -14.
    const QModelIndex cell =
        view->viewport()->rect().contains(inViewport) ? view->indexAt(inViewport) : QModelIndex();
    if (!cell.isValid())
        return -1;
    info->flags = LVHT_ONITEMLABEL;
    info->iItem = cell.row();
    info->iSubItem = cell.column();
    return cell.row();
}

BOOL CListCtrl::GetSubItemRect(int item, int subItem, int, CRect* rect) const {
    ListViewWidget* view = ShownViewOf(this);
    const QModelIndex cell = CellOf(view, item, subItem);
    if (!cell.isValid() || !rect)
        return FALSE;
    *rect = ToClient(view, view->visualRect(cell));
    return TRUE;
}

CImageList* CListCtrl::CreateDragImage(int item, CPoint* upperLeft) {
    ListViewWidget* view = ShownViewOf(this);
    const QModelIndex label = CellOf(view, item, 0);
    if (!label.isValid())
        return nullptr;
    // Asked through the model's display role, the same source the view draws from, so the picture
    // does not depend on how the row's text is supplied.
    const QString text = label.data(Qt::DisplayRole).toString();
    const QFontMetrics metrics(view->font());
    const QRect cell = view->visualRect(label);
    constexpr int kMargin = 2;
    // The text's width plus a margin on both sides, not the column's width: a text of 60 pixels
    // gives a picture of 64, even when the column cuts the text short.
    const int width = metrics.horizontalAdvance(text) + 2 * kMargin;
    const int height = std::max(cell.height(), metrics.height() + kMargin);
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(view->palette().base().color());
    QPainter painter(&picture);
    painter.setFont(view->font());
    painter.setPen(view->palette().text().color());
    painter.drawText(QRect(kMargin, 0, width - kMargin, height), Qt::AlignLeft | Qt::AlignVCenter, text);
    painter.end();
    auto dragImage = std::make_unique<CImageList>();
    // On failure the unique_ptr frees the half-made list, and `upperLeft` has not been written
    // yet.
    if (!dragImage->Create(width, height, ILC_COLOR32, 1, 0) || dragImage->AddPicture(picture) < 0)
        return nullptr;
    if (upperLeft)
        *upperLeft = ToClient(view, cell).TopLeft();
    return dragImage.release();
}

BOOL CListCtrl::SortItems(PFNLVCOMPARE compare, DWORD_PTR sortData) {
    ListCtrlModel* model = ListModelOf(this);
    if (!model || !compare)
        return FALSE;
    // The comparison sees the items' data and never their texts or row numbers, so items need
    // telling data from LVIF_PARAM or SetItemData before sorting.
    model->Sort(compare, sortData);
    return TRUE;
}
