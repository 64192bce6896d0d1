/*
 * Drives a grid window as a user would, by giving Qt mouse and key events to its view and headers,
 * and reads back what the view shows. Calls that take a grid reach the view through
 * GridTestAccess::View, which flushes the model first. Grid rows and columns count from 1, with 0
 * for the headers, while Qt sections and indexes count from 0, hence the many "- 1". Sent events
 * are handled before the call returns; posted ones and any work they defer wait for Settle.
 */
#include "platform/grid/GridTestDriver.h"

#include "platform/grid/GXBrowserWnd.h"
#include "platform/grid/GridView.h"
#include "platform/ui/TypingLimit.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>

#include <memory>

// The grid's private side, as the driver needs it.
struct GridTestAccess {
    // The flush comes before the view is handed out, so positions, sizes and texts are read from a
    // model with nothing left to flush. The grid must already have its view.
    static GridView& View(CGXBrowserWnd& grid) {
        grid.m_view->Model().Flush();
        return *grid.m_view;
    }
};

namespace gridtest {
namespace {
// The caller owns the event. A release names the left button as its cause but no longer as held
// down, as Qt reports it, so the held buttons differ by type.
QMouseEvent* NewMouseEvent(QWidget* target, QEvent::Type type, QPoint at) {
    const QPointF local(at);
    const QPointF global(target->mapToGlobal(at));
    return new QMouseEvent(type, local, global, Qt::LeftButton,
                           type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                           Qt::NoModifier);
}

// sendEvent handles the event before it returns and does not take it over, so it is freed here,
// unlike a posted one.
void SendMouse(QWidget* target, QEvent::Type type, QPoint at) {
    const std::unique_ptr<QMouseEvent> event(NewMouseEvent(target, type, at));
    QApplication::sendEvent(target, event.get());
}

// The application owns a posted event.
void PostMouse(QWidget* target, QEvent::Type type, QPoint at) {
    QApplication::postEvent(target, NewMouseEvent(target, type, at));
}

// A double click is press, release, double click, release: Qt delivers the double click event in
// place of the second press, so the first click is seen as a plain one too.
void SendClick(QWidget* target, QPoint at, bool twice) {
    SendMouse(target, QEvent::MouseButtonPress, at);
    SendMouse(target, QEvent::MouseButtonRelease, at);
    if (!twice)
        return;
    SendMouse(target, QEvent::MouseButtonDblClick, at);
    SendMouse(target, QEvent::MouseButtonRelease, at);
}

// The middle of a data cell in the view's viewport, of a row header in the vertical header, or of a
// column heading in the horizontal one.
std::pair<QWidget*, QPoint> Spot(GridView& view, int row, int col) {
    // Section positions are relative to the header's viewport and already count in its scrolling.
    // A column that starts at 120 and is 80 wide gives x = 160.
    if (row == 0) {
        QHeaderView* header = view.horizontalHeader();
        return {header->viewport(),
                QPoint(header->sectionViewportPosition(col - 1) + header->sectionSize(col - 1) / 2,
                       header->height() / 2)};
    }
    if (col == 0) {
        QHeaderView* header = view.verticalHeader();
        return {header->viewport(), QPoint(header->width() / 2, header->sectionViewportPosition(row - 1) +
                                                                    header->sectionSize(row - 1) / 2)};
    }
    const QModelIndex index = view.model()->index(row - 1, col - 1);
    // Scrolling must come before visualRect, whose result is in viewport coordinates: for a cell
    // out of sight the point would lie outside the viewport.
    view.scrollTo(index);
    return {view.viewport(), view.visualRect(index).center()};
}

// For keys that carry no text. The release goes to the widget that got the press, even if the
// press moved the focus elsewhere.
void Send(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(target, &release);
}

// Grips the last pixel of the section, where the header takes a press as the start of a resize,
// and moves by the difference in size. A section at 100 that is 80 wide is gripped at 179; for a
// new size of 120 the mouse is let go at 219.
void DragBorder(QHeaderView* header, int section, int size) {
    const int edge = header->sectionViewportPosition(section) + header->sectionSize(section) - 1;
    const bool across = header->orientation() == Qt::Horizontal;
    const QPoint from = across ? QPoint(edge, header->height() / 2) : QPoint(header->width() / 2, edge);
    const int delta = size - header->sectionSize(section);
    const QPoint to = across ? from + QPoint(delta, 0) : from + QPoint(0, delta);
    QWidget* target = header->viewport();
    SendMouse(target, QEvent::MouseButtonPress, from);
    // A move has no button as its cause, but the left one must be given as held down, or the
    // header would not take it for a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(target->mapToGlobal(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    SendMouse(target, QEvent::MouseButtonRelease, to);
}
} // namespace

CellLook LookAt(CGXBrowserWnd& grid, int row, int col) {
    GridView& view = GridTestAccess::View(grid);
    // GridView::paintEvent makes the same call before it draws, so the look is read as a repaint
    // would read it.
    view.Model().Invalidate();
    const QModelIndex index = view.model()->index(row - 1, col - 1);
    CellLook look;
    look.text = index.data(Qt::DisplayRole).toString().toStdString();
    auto color = [&](int role) -> std::optional<COLORREF> {
        const QVariant value = index.data(role);
        // No value means that the model names no colour. Without this check the empty brush would
        // come out as black and could not be told from a black that was set.
        if (!value.isValid())
            return std::nullopt;
        const QColor c = value.value<QBrush>().color();
        return RGB(BYTE(c.red()), BYTE(c.green()), BYTE(c.blue()));
    };
    look.interior = color(Qt::BackgroundRole);
    look.textColor = color(Qt::ForegroundRole);
    const Qt::ItemFlags flags = view.model()->flags(index);
    look.enabled = flags.testFlag(Qt::ItemIsEnabled);
    look.editable = flags.testFlag(Qt::ItemIsEditable);
    look.checkable = flags.testFlag(Qt::ItemIsUserCheckable);
    // A cell without a check state gives 0 here, which is Unchecked, so `checked` stays false.
    look.checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    return look;
}

void Click(CGXBrowserWnd& grid, int row, int col) {
    auto [target, at] = Spot(GridTestAccess::View(grid), row, col);
    SendClick(target, at, false);
}

// The point is worked out now but used when the events run: if the grid scrolls or changes in
// between, the click lands on whatever is there then.
void PostClick(CGXBrowserWnd& grid, int row, int col) {
    auto [target, at] = Spot(GridTestAccess::View(grid), row, col);
    PostMouse(target, QEvent::MouseButtonPress, at);
    PostMouse(target, QEvent::MouseButtonRelease, at);
}

void DoubleClick(CGXBrowserWnd& grid, int row, int col) {
    auto [target, at] = Spot(GridTestAccess::View(grid), row, col);
    SendClick(target, at, true);
}

BOOL TypeIntoCell(CGXBrowserWnd& grid, int row, int col, const std::string& text) {
    GridView& view = GridTestAccess::View(grid);
    const QModelIndex index = view.model()->index(row - 1, col - 1);
    GridDelegate& delegate = view.Delegate();
    // A control already open on this very cell is used again; otherwise the cell is made current
    // and asked to open one.
    if (delegate.GetOpenEditor() == nullptr || delegate.GetOpenIndex() != index) {
        view.setCurrentIndex(index);
        view.edit(index);
    }
    // Asked for again, since edit() may have opened a control or, for a cell that cannot be
    // edited, none.
    QWidget* editor = view.Delegate().GetOpenEditor();
    if (editor == nullptr)
        return FALSE;
    auto* combo = qobject_cast<QComboBox*>(editor);
    // A combo box without an edit part has no line edit, so no typing limit applies and the Tab
    // goes to the combo box itself.
    auto* line = combo != nullptr ? combo->lineEdit() : qobject_cast<QLineEdit*>(editor);
    QString typed = QString::fromStdString(text);
    // Typed, the text goes no further than the control's typing limit.
    if (line != nullptr && ui::TypingLimit(line) > 0)
        typed.truncate(ui::TypingLimit(line));
    // The text is handed over in one call, not key by key; TypeKeys sends single key presses.
    GridDelegate::SetEditorText(editor, typed);
    Send(line != nullptr ? static_cast<QWidget*>(line) : editor, Qt::Key_Tab);
    Settle();
    // TRUE says that a control was open and got the text, not that the grid accepted it.
    return TRUE;
}

namespace {
// Where a key typed now lands: the open control (an editable combo box's edit part), else the view.
QWidget* KeyTarget(GridView& view) {
    QWidget* editor = view.Delegate().GetOpenEditor();
    if (editor == nullptr)
        return &view;
    // A combo box that only offers a list takes the keys itself.
    auto* combo = qobject_cast<QComboBox*>(editor);
    return combo != nullptr && combo->isEditable() ? static_cast<QWidget*>(combo->lineEdit()) : editor;
}
} // namespace

void TypeKeys(CGXBrowserWnd& grid, const std::string& text) {
    GridView& view = GridTestAccess::View(grid);
    for (const QChar ch : QString::fromStdString(text)) {
        const QString typed(ch);
        // Qt's key codes for letters are those of the capitals, while the text keeps the case
        // typed: "a" is sent as the key A with the text "a".
        QKeyEvent press(QEvent::KeyPress, typed.toUpper()[0].unicode(), Qt::NoModifier, typed);
        QApplication::sendEvent(KeyTarget(view), &press);
        QKeyEvent release(QEvent::KeyRelease, typed.toUpper()[0].unicode(), Qt::NoModifier, typed);
        // The target is looked up again, because the press may have opened a control that now has
        // the keyboard.
        QApplication::sendEvent(KeyTarget(view), &release);
    }
    Settle();
}

void PressKey(CGXBrowserWnd& grid, GridKey key) {
    // Both tables are indexed by GridKey and must keep its order: CtrlDelete is 5 and finds
    // Key_Delete and ControlModifier. A new key needs an entry at the same place in each.
    static constexpr int kQtKeys[] = {Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Return,
                                      Qt::Key_Escape, Qt::Key_Insert,  Qt::Key_Delete};
    static constexpr Qt::KeyboardModifiers kModifiers[] = {Qt::NoModifier, Qt::ShiftModifier,
                                                           Qt::NoModifier, Qt::NoModifier,
                                                           Qt::NoModifier, Qt::ControlModifier};
    GridView& view = GridTestAccess::View(grid);
    Send(KeyTarget(view), kQtKeys[int(key)], kModifiers[int(key)]);
    Settle();
}

void ClickCheckBox(CGXBrowserWnd& grid, int row, int col) {
    GridView& view = GridTestAccess::View(grid);
    // The change goes straight to the model without a mouse event, and a cell the user cannot
    // check is left alone.
    const QModelIndex index = view.model()->index(row - 1, col - 1);
    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    // What the delegate does for a click on the check mark.
    if (view.model()->flags(index).testFlag(Qt::ItemIsUserCheckable))
        view.model()->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

// The drag runs through the header, so GridView tracks it and asks the grid whether the new width
// may stay.
void DragColumnBorder(CGXBrowserWnd& grid, int col, int width) {
    DragBorder(GridTestAccess::View(grid).horizontalHeader(), col - 1, width);
}

void DragRowBorder(CGXBrowserWnd& grid, int row, int height) {
    DragBorder(GridTestAccess::View(grid).verticalHeader(), row - 1, height);
}

void PressDelete(CGXBrowserWnd& grid) {
    // Sent to the view itself even when an editing control is open, unlike PressKey.
    Send(&GridTestAccess::View(grid), Qt::Key_Delete);
}

std::string OpenChoices(CGXBrowserWnd& grid) {
    // With no control open, or one that is not a combo box, the cast gives null and the result is
    // empty.
    auto* combo = qobject_cast<QComboBox*>(GridTestAccess::View(grid).Delegate().GetOpenEditor());
    std::string choices;
    for (int i = 0; combo != nullptr && i < combo->count(); ++i)
        choices += combo->itemText(i).toStdString() + "\n";
    return choices;
}

void Settle() {
    // Handling one event can queue another, such as a control that opens again, so one pass may
    // not be enough.
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
}

int ShownColumnWidth(CGXBrowserWnd& grid, int col) {
    GridView& view = GridTestAccess::View(grid);
    return col == 0 ? view.verticalHeader()->width() : view.horizontalHeader()->sectionSize(col - 1);
}

int ShownRowHeight(CGXBrowserWnd& grid, int row) {
    GridView& view = GridTestAccess::View(grid);
    return row == 0 ? view.horizontalHeader()->height() : view.rowHeight(row - 1);
}

int ShownRowCount(CGXBrowserWnd& grid) {
    return GridTestAccess::View(grid).model()->rowCount();
}

bool IsRowShownHidden(CGXBrowserWnd& grid, int row) {
    return GridTestAccess::View(grid).isRowHidden(row - 1);
}

int ShownSortColumn(CGXBrowserWnd& grid, bool* pointsUp) {
    QHeaderView* header = GridTestAccess::View(grid).horizontalHeader();
    // With no arrow shown, *pointsUp is left as it was.
    if (!header->isSortIndicatorShown())
        return 0;
    // The header draws Qt's descending order as the arrow pointing up.
    if (pointsUp != nullptr)
        *pointsUp = header->sortIndicatorOrder() == Qt::DescendingOrder;
    return header->sortIndicatorSection() + 1;
}

std::string ShownRowHeader(CGXBrowserWnd& grid, int row) {
    return GridTestAccess::View(grid).model()->headerData(row - 1, Qt::Vertical).toString().toStdString();
}

std::pair<int, int> RowHeaderWidthAndQtsOwn(CGXBrowserWnd& grid) {
    QHeaderView* header = GridTestAccess::View(grid).verticalHeader();
    // The plain header shares the model, and so the rows, and the font; any difference in width
    // then comes from the grid's own header class.
    QHeaderView plain(Qt::Vertical);
    plain.setFont(header->font());
    plain.setModel(header->model());
    return {header->sizeHint().width(), plain.sizeHint().width()};
}

bool RowHeaderShowsWhole(CGXBrowserWnd& grid, int row) {
    QHeaderView* header = GridTestAccess::View(grid).verticalHeader();
    // The margin counts on both sides: a text 30 wide with a margin of 4 needs a header at least
    // 38 wide.
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const QString text = QString::fromStdString(ShownRowHeader(grid, row));
    return header->fontMetrics().horizontalAdvance(text) + 2 * margin <= header->width();
}
} // namespace gridtest
