/*
 * Plays the user's part from inside the process: it builds Qt key, mouse and context-menu events,
 * hands them to widgets with sendEvent, and reads back what the windows then show. Because
 * sendEvent delivers at once, a widget has handled an event before the next one is built. Keys
 * pass from VK_ codes to Qt codes through QtKey or QtMovingKey, and mouse calls meet in SendMouse,
 * which picks the receiving part with PartAt. The focused widget and the active window are asked
 * of Qt when needed and not stored here. StartHeadless comes first, since the other functions need
 * the application object.
 */
#include "platform/ui/UiTestDriver.h"

#include "platform/ui/KeyState.h"
#include "platform/ui/ListViewQt.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/VirtualKey.h"
#include "platform/ui/Wnd.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTabBar>
#include <QTextCursor>
#include <QWidget>
#include <QWindow>

#include <cstdlib>

namespace {
// The Qt key of a VK_ code that no character shares (function keys and the control characters' keys); any
// other code is taken as a character.
int QtKey(int virtualKey) {
    // Qt numbers its function keys in sequence too, so the distance from F1 carries over: VK_F1 +
    // 4 becomes Qt::Key_F5. The range ends at F24.
    if (virtualKey >= VK_F1 && virtualKey < VK_F1 + 24)
        return Qt::Key_F1 + (virtualKey - VK_F1);
    // Moving keys must stay out of this list: VK_DELETE is 46, which is also the code of '.', so
    // adding it would make the full stop unreachable through PressKey.
    for (const int key : {Qt::Key_Backspace, Qt::Key_Tab, Qt::Key_Return, Qt::Key_Escape})
        if (VirtualKeyOfQtKey(key) == virtualKey)
            return key;
    // Qt's code of a letter key is its upper-case character, 65 for 'A', so callers pass 'A'
    // rather than 'a'. Qt's own codes for special keys lie far above the VK_ range and come
    // through unchanged, which PressMovingKey and PressContextMenuKey rely on when they give
    // SendKey a Qt key.
    return virtualKey;
}

// The Qt key of a moving or editing key, whose VK_ code is also a character's.
int QtMovingKey(int virtualKey) {
    // Searches by the reverse mapping, so VirtualKeyOfQtKey stays the one table that pairs the two
    // sets of codes.
    for (const int key : {Qt::Key_End, Qt::Key_Home, Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down,
                          Qt::Key_Insert, Qt::Key_Delete, Qt::Key_Menu})
        if (VirtualKeyOfQtKey(key) == virtualKey)
            return key;
    // 0 means the code is no moving or editing key; PressMovingKey then sends nothing.
    return 0;
}

// Passes every paint event of one widget to a callback before the widget paints.
class PaintFilter : public QObject {
public:
    // The filter has no Qt parent, so whoever creates it owns it. With a null widget it is
    // installed nowhere and the callback never runs.
    PaintFilter(QWidget* widget, std::function<void()> painted) : m_painted(std::move(painted)) {
        if (widget)
            widget->installEventFilter(this);
    }
    // The base class returns false, which lets the event go on to the widget; returning true here
    // would keep the widget from painting.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            m_painted();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_painted;
};

// The events may live on the stack because sendEvent returns only after delivery and does not take
// ownership; postEvent would need heap objects.
void SendKey(QWidget* widget, int virtualKey, Qt::KeyboardModifiers modifiers) {
    const int key = QtKey(virtualKey);
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(widget, &release);
}

// The part of the window under a point of its client area.
QWidget* PartAt(CWnd& window, CPoint point) {
    // childAt gives null where no visible child covers the point, and the window's own widget then
    // stands in. The result is null only when the window has no widget.
    QWidget* widget = window.GetWidget();
    QWidget* part = widget ? widget->childAt(QPoint(point.x, point.y)) : nullptr;
    return part ? part : widget;
}

// Moves the pointer to a point of the window and sends the event to a part of the window (the part under the
// point unless given: a held button keeps sending to the part it was pressed on).
void SendMouse(CWnd& window, CPoint point, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held,
               QWidget* target = nullptr) {
    QWidget* widget = window.GetWidget();
    if (!widget)
        return;
    const QPoint at(point.x, point.y);
    if (!target)
        target = PartAt(window, point);
    // Qt expects the position in the receiver's own coordinates: a part at (10, 20) in the window
    // gets the window's point (15, 25) as (5, 5). The target must be the window's widget or lie
    // inside it for mapFrom to work.
    const QPoint local = target->mapFrom(widget, at);
    const QPoint global = widget->mapToGlobal(at);
    // The real pointer moves as well, so code that asks QCursor::pos() while handling the event,
    // or later as PressContextMenuKey does, finds the same place.
    QCursor::setPos(global);
    // `held` is the state after the event, as Qt defines it: a press includes its own button, a
    // release no longer does.
    QMouseEvent event(type, QPointF(local), QPointF(global), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}
} // namespace

namespace ui {
void StartHeadless() {
    // Must precede EnsureApplication, because Qt chooses its platform when the application object
    // is built. The last argument 0 keeps a value already in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    EnsureApplication();
}

BOOL SaveScreenshot(CWnd& window, const std::string& path) {
    QWidget* widget = window.GetWidget();
    if (!widget)
        return FALSE;
    // The result of mkpath is not needed: if the folder could not be made, save fails and gives
    // FALSE.
    QDir().mkpath(QFileInfo(QString::fromStdString(path)).absolutePath());
    return widget->grab().save(QString::fromStdString(path), "PNG");
}

BOOL SaveScreenshotWithPopups(CWnd& window, const std::string& path) {
    QWidget* widget = window.GetWidget();
    if (!widget)
        return FALSE;
    QPixmap picture = widget->grab();
    QPainter painter(&picture);
    const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
    // A pop-up is a top-level window of its own, so grabbing the window leaves it out. Its place
    // in the picture is the difference of screen positions: a window at (100, 100) and a list at
    // (120, 150) put the list at (20, 50). What reaches past the window's edges is cut off.
    for (QWidget* popup : QApplication::topLevelWidgets())
        if (popup->isVisible() && popup->windowType() == Qt::Popup)
            painter.drawPixmap(popup->mapToGlobal(QPoint(0, 0)) - origin, popup->grab());
    // The painter has to let go of the pixmap before the picture is saved.
    painter.end();
    QDir().mkpath(QFileInfo(QString::fromStdString(path)).absolutePath());
    return picture.save(QString::fromStdString(path), "PNG");
}

BOOL IsPopupOpen() {
    // topLevelWidgets also lists hidden windows, hence the visibility test. Comparing the whole
    // window type leaves out dialogs and tool tips.
    for (QWidget* popup : QApplication::topLevelWidgets())
        if (popup->isVisible() && popup->windowType() == Qt::Popup)
            return TRUE;
    return FALSE;
}

HorizontalScroll HorizontalScrollOf(CWnd& control) {
    auto* area = qobject_cast<QAbstractScrollArea*>(control.GetWidget());
    if (!area)
        return {};
    const QScrollBar* bar = area->horizontalScrollBar();
    // A viewport 200 wide with a last position of 150 reaches 350. When everything fits, the
    // maximum is 0 and the reach is just the viewport's width.
    return {bar->isVisible() ? TRUE : FALSE, area->viewport()->width() + bar->maximum()};
}

BOOL PressKeyInActiveWindow(int virtualKey) {
    // A modal window blocks input to the others, so it goes before the active one. The key goes to
    // the window itself, not to the focused widget inside it as in PressKeyWhereFocused.
    QWidget* target = QApplication::activeModalWidget();
    if (!target)
        target = QApplication::activeWindow();
    if (!target)
        return FALSE;
    SendKey(target, virtualKey, Qt::NoModifier);
    return TRUE;
}

namespace {
QWidget* ActiveWindow() {
    QWidget* target = QApplication::activeModalWidget();
    return target ? target : QApplication::activeWindow();
}
} // namespace

std::string ActiveWindowTitle() {
    QWidget* target = ActiveWindow();
    return target ? target->windowTitle().toStdString() : std::string();
}

CRect ActiveWindowRect() {
    QWidget* target = ActiveWindow();
    if (!target)
        return {};
    const QRect r = target->frameGeometry();
    // The right and bottom edges are one past the last pixel. QRect::right() would be one less:
    // left 10 and width 100 give 110 here, but 109 there.
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void PressKey(CWnd& window, int virtualKey, bool shift, bool control, bool alt) {
    QWidget* widget = window.GetWidget();
    if (!widget)
        return;
    // Starts out empty. The modifiers travel only as flags in the key's events; no press of Shift,
    // Ctrl or Alt itself is sent.
    Qt::KeyboardModifiers modifiers;
    if (shift)
        modifiers |= Qt::ShiftModifier;
    if (control)
        modifiers |= Qt::ControlModifier;
    if (alt)
        modifiers |= Qt::AltModifier;
    const int key = QtKey(virtualKey);
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(widget, &release);
}
void PressMovingKey(CWnd& window, int virtualKey, bool shift, bool control) {
    Qt::KeyboardModifiers modifiers;
    if (shift)
        modifiers |= Qt::ShiftModifier;
    if (control)
        modifiers |= Qt::ControlModifier;
    if (QWidget* widget = window.GetWidget(); widget && QtMovingKey(virtualKey))
        SendKey(widget, QtMovingKey(virtualKey), modifiers);
}

void PressContextMenuKey(CWnd& window) {
    QWidget* widget = window.GetWidget();
    if (!widget)
        return;
    const QPoint pointer = QCursor::pos();
    // The Keyboard reason lets a handler tell this request from a right click. The position is
    // given both in the widget's coordinates and on the screen.
    QContextMenuEvent request(QContextMenuEvent::Keyboard, widget->mapFromGlobal(pointer), pointer);
    QApplication::sendEvent(widget, &request);
    SendKey(widget, Qt::Key_Menu, Qt::NoModifier);
}

namespace {
// Sends each character of the text as its key to the widget `target` gives at that key.
template <typename Target> void TypeInto(Target target, const std::string& text) {
    // Goes by whole code points, so a character outside the 16-bit range is typed once and not as
    // two halves.
    for (const uint ch : QString::fromStdString(text).toUcs4()) {
        // Asked anew for each character because a key may move the focus, as when the first one
        // opens an editing control. If no widget is left, the rest of the text is dropped.
        QWidget* widget = target();
        if (!widget)
            return;
        // For 'a' the text is "a" and the key 65. A character that takes two 16-bit units is sent
        // with key 0 and carries only its text.
        const QString typed = QString::fromUcs4(reinterpret_cast<const char32_t*>(&ch), 1);
        // A key's code is its upper-case character where it has one of 16 bits; the text is what it types.
        const int key = typed.size() == 1 ? typed.toUpper()[0].unicode() : 0;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, typed);
        QApplication::sendEvent(widget, &release);
    }
}
} // namespace

void TypeText(CWnd& window, const std::string& text) {
    TypeInto([&window] { return window.GetWidget(); }, text);
}

BOOL TextFits(CWnd& control) {
    QWidget* widget = control.GetWidget();
    return widget && widget->sizeHint().width() <= widget->width();
}

BOOL ColumnTextFits(CWnd& list, int column) {
    ListViewWidget* view = ListViewOf(&list);
    if (!view)
        return FALSE;
    // Qt tells the needed width only by resizing, so the present width is read first and put back
    // after. A column 80 wide that needs 95 gives FALSE and is 80 wide again.
    const int shown = view->columnWidth(column);
    view->resizeColumnToContents(column);
    const int needed = view->columnWidth(column);
    view->setColumnWidth(column, shown);
    return shown >= needed;
}

CPoint CharacterPosition(CWnd& edit, int index) {
    auto* text = qobject_cast<QPlainTextEdit*>(edit.GetWidget());
    if (!text)
        return {};
    // A separate cursor on the same document, so the edit's own cursor and selection stay where
    // they are. The resulting position follows the scrolling and can lie outside the visible area.
    QTextCursor cursor(text->document());
    cursor.setPosition(index);
    const QRect rect = text->cursorRect(cursor);
    return {rect.left(), rect.top()};
}

BOOL TypeWhereFocused(const std::string& text) {
    // Only the start is checked: if the focus is lost halfway, TypeInto stops and the result is
    // still TRUE.
    if (!QApplication::focusWidget())
        return FALSE;
    TypeInto([] { return QApplication::focusWidget(); }, text);
    return TRUE;
}

BOOL PressKeyWhereFocused(int virtualKey) {
    QWidget* target = QApplication::focusWidget();
    if (!target)
        return FALSE;
    // Goes straight to the widget without the shortcut step of PressCharacterKey, so a menu
    // mnemonic is not triggered this way.
    SendKey(target, virtualKey, Qt::NoModifier);
    return TRUE;
}

} // namespace ui

// The window system's first look at a key from the keyboard: the focused widget's shortcut override, then
// the window's shortcuts; TRUE when a shortcut took the key. Qt exports it for its test library, whose key
// presses (inline code) call it.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* receiver, ulong timestamp, int key,
                                               Qt::KeyboardModifiers modifiers, const QString& text, bool repeat,
                                               ushort count);

namespace ui {
BOOL PressCharacterKey(char character, bool alt) {
    QWidget* target = QApplication::focusWidget();
    if (!target)
        return FALSE;
    const Qt::KeyboardModifiers modifiers = alt ? Qt::AltModifier : Qt::NoModifier;
    const QString text(QChar::fromLatin1(character));
    // For 'f' the key is 70, Qt::Key_F, while the text stays "f"; shortcuts compare the key and
    // edits insert the text.
    const int key = text.toUpper()[0].unicode();
    // When a shortcut takes the key, the press is not sent, so the character does not also land in
    // the focused widget.
    if (!qt_sendShortcutOverrideEvent(target, 0, key, modifiers, text, false, 1)) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(target, &press);
    }
    // The focus is looked up again because the press or the shortcut may have moved it or closed
    // the window. The release goes to whichever widget has it now, or nowhere.
    if (QWidget* focus = QApplication::focusWidget()) {
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(focus, &release);
    }
    return TRUE;
}

CRect MdiClientRect(CMDIFrameWnd& frame) {
    QMdiArea* area = frame.MDIClient();
    if (!area)
        return {};
    return {0, 0, area->viewport()->width(), area->viewport()->height()};
}

CRect MdiChildRect(CWnd& child) {
    QWidget* widget = child.GetWidget();
    if (!widget)
        return {};
    const QRect r = widget->geometry();
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

BOOL MdiClientScrolls(CMDIFrameWnd& frame) {
    QMdiArea* area = frame.MDIClient();
    return area && (area->horizontalScrollBar()->isVisible() || area->verticalScrollBar()->isVisible());
}

std::vector<CWnd*> MdiChildrenBackToFront(CMDIFrameWnd& frame) {
    std::vector<CWnd*> children;
    // StackingOrder lists the topmost window last, which gives the promised order without sorting.
    // Subwindows that belong to no CWnd and hidden ones are left out.
    if (QMdiArea* area = frame.MDIClient())
        for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::StackingOrder))
            if (CWnd* child = CWnd::FromWidget(sub); child != nullptr && sub->isVisible())
                children.push_back(child);
    return children;
}

BOOL IsOwnedWindowOf(CWnd& window, CWnd& owner) {
    QWidget* top = window.GetWidget() != nullptr ? window.GetWidget()->window() : nullptr;
    QWidget* ownerTop = owner.GetWidget() != nullptr ? owner.GetWidget()->window() : nullptr;
    // Qt makes the window handle only when the native window is created, so a window not yet
    // created counts as not owned.
    if (top == nullptr || ownerTop == nullptr || top->windowHandle() == nullptr)
        return FALSE;
    return top->windowHandle()->transientParent() == ownerTop->windowHandle();
}

void WhileAnotherWindowIsActive(CWnd& mainWindow, const std::function<void()>& meanwhile) {
    QWidget* window = mainWindow.GetWidget() != nullptr ? mainWindow.GetWidget()->window() : nullptr;
    if (window == nullptr)
        return;
    {
        // Modal, as the dialog that is closing: the program cannot take the activation back meanwhile, as a
        // window manager hands it back only after the program's own work is done.
        QWidget elsewhere;
        // Has to be set before show, since Qt does not apply a new modality to a window already
        // visible.
        elsewhere.setWindowModality(Qt::ApplicationModal);
        elsewhere.show();
        elsewhere.activateWindow();
        // Lets the program handle its loss of activation before `meanwhile` runs.
        ProcessPendingEvents();
        meanwhile();
    }
    // Comes after the inner block, whose end destroys the modal window; while that stood, it would
    // block the main window.
    window->activateWindow();
    ProcessPendingEvents();
}

void AtNextTurn(const std::function<void()>& what) {
    // The queued connection defers the call even though it is made on the same thread; a direct
    // call would run inside the caller's turn.
    QMetaObject::invokeMethod(qApp, what, Qt::QueuedConnection);
    ProcessPendingEvents();
}

void SwitchToAnotherProgramAndBack() {
    // A guarded pointer, because handling the deactivation may delete the window. It then reads as
    // null and no window is activated.
    const QPointer<QWidget> before = QApplication::activeWindow();
    AtNextTurn([] {
        QApplication::setActiveWindow(nullptr);
        QEvent deactivated(QEvent::ApplicationDeactivate);
        QApplication::sendEvent(qApp, &deactivated);
    });
    AtNextTurn([before] {
        QApplication::setActiveWindow(before);
        QEvent activated(QEvent::ApplicationActivate);
        QApplication::sendEvent(qApp, &activated);
    });
}

void MoveMouse(CWnd& window, CPoint point) {
    SendMouse(window, point, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
}

void ClickMouse(CWnd& window, CPoint point, MouseButton button) {
    const Qt::MouseButton pressed = button == MouseButton::Right ? Qt::RightButton : Qt::LeftButton;
    SendMouse(window, point, QEvent::MouseButtonPress, pressed, pressed);
    SendMouse(window, point, QEvent::MouseButtonRelease, pressed, Qt::NoButton);
}

void DoubleClickMouse(CWnd& window, CPoint point) {
    ClickMouse(window, point);
    // Qt reports the second press of a double click as MouseButtonDblClick in place of a press, so
    // the widget sees press, release, double click, release.
    SendMouse(window, point, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton);
    SendMouse(window, point, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
}

void RightClickMouse(CWnd& window, CPoint point) {
    ClickMouse(window, point, MouseButton::Right);
    // The widget and its part are looked up after the click, since handling the click may have
    // changed what lies under the point.
    QWidget* widget = window.GetWidget();
    QWidget* target = widget ? PartAt(window, point) : nullptr;
    if (!target)
        return;
    const QPoint at(point.x, point.y);
    QContextMenuEvent request(QContextMenuEvent::Mouse, target->mapFrom(widget, at), widget->mapToGlobal(at));
    QApplication::sendEvent(target, &request);
}

void DragMouse(CWnd& window, CPoint from, CPoint to) {
    // The part under the starting point receives the whole drag, even where the pointer leaves it;
    // its local coordinates may then be negative or beyond its size.
    QWidget* pressed = PartAt(window, from);
    if (!pressed)
        return;
    SendMouse(window, from, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, pressed);
    // A stop halfway gives the widget two moves with the button held: a drag from (0, 0) to (100,
    // 40) passes (50, 20). The changed button of a move is NoButton; the held one is given
    // separately.
    SendMouse(window, {(from.x + to.x) / 2, (from.y + to.y) / 2}, QEvent::MouseMove, Qt::NoButton,
              Qt::LeftButton, pressed);
    SendMouse(window, to, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, pressed);
    SendMouse(window, to, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, pressed);
}

void SelectTabAsUser(CWnd& tabControl, int index) {
    // Qt signals the change only when the index differs from the current one and is valid;
    // otherwise nothing happens.
    if (auto* bar = qobject_cast<QTabBar*>(tabControl.GetWidget()))
        bar->setCurrentIndex(index);
}

PaintWatch::PaintWatch(CWnd& window, std::function<void()> painted)
    : m_filter(std::make_unique<PaintFilter>(window.GetWidget(), std::move(painted))) {}

// Defined here because the header only declares QObject, and unique_ptr needs the full type to
// delete it. Deleting the filter also takes it off the widget, which ends the callbacks.
PaintWatch::~PaintWatch() = default;
} // namespace ui
