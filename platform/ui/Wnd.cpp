/*
 * Gives Qt widgets a message-based window interface. A table binds a widget to the handler object
 * that currently answers for it, and one shared event filter turns Qt events into messages for
 * that handler. A message meets the handler's mapped functions first, then the virtual On...
 * methods, then DefWindowProc, which may pass it to the parent. Styles, control ids and help ids
 * live in a second table keyed by widget. Widget and handler can end in either order, so the
 * widget's destroyed signal clears both tables, and delayed calls reach the handler through a weak
 * token.
 */
#include "platform/ui/WndQt.h"

#include "platform/ui/CreateContext.h"
#include "platform/ui/FontQt.h"
#include "platform/ui/HelpRequests.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/Msg.h"
#include "platform/ui/PaintCycle.h"
#include "platform/ui/ScrollBarsQt.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/WidgetText.h"
#include "platform/ui/WindowClass.h"
#include "platform/ui/WindowStyles.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCursor>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <unordered_map>

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

namespace {
// Holds one handler per widget, without owning either. Subclassing overwrites the entry and
// unsubclassing puts the earlier handler back.
std::unordered_map<const QWidget*, CWnd*>& Handlers() {
    static std::unordered_map<const QWidget*, CWnd*> handlers;
    return handlers;
}

// The words of each attached widget, removed with it. Not dynamic properties: reading one first looks
// through every property of the widget's classes by name, and finding a dialog's control reads the id of
// each child in turn.
std::unordered_map<const QWidget*, WidgetWords>& Words() {
    // References to elements of this map survive later insertions, so a caller may hold one for as
    // long as the widget's entry exists.
    static std::unordered_map<const QWidget*, WidgetWords> words;
    return words;
}

// The prefix keeps a caller's names apart from Qt's own properties: without it, setting
// "windowTitle" would change the title instead of storing a value.
std::string PropName(const std::string& name) {
    return "vlProp:" + name;
}

HELPINFO HelpInfoFor(CWnd& wnd) {
    HELPINFO info;
    info.iCtrlId = wnd.GetDlgCtrlID();
    info.hItemHandle = &wnd;
    info.dwContextId = wnd.GetWindowContextHelpId();
    const QPoint cursor = QCursor::pos();
    info.MousePos = {cursor.x(), cursor.y()};
    return info;
}

// The outer rectangle a top-level window was moved to while the window system had not told its frame yet
// (the window not yet shown, or coming out of the maximised state), with the frame it was placed by: once
// the window system tells another frame, the window is placed again, so it keeps the outer rectangle.
constexpr const char* kPendingOuterRect = "vlPendingOuterRect";
constexpr const char* kPendingFrame = "vlPendingFrame";
// Set while the pending rectangle gave the window its own size back: the window moves and keeps its size.
constexpr const char* kPendingKeepsSize = "vlPendingKeepsSize";

// A top-level window's frame: the window system's once it has framed the window, before that the frame it
// gave the last window it framed (its windows share one look), so that a window's code measuring it before
// it is shown gets the rectangle it will have. `real` tells which.
struct WindowFrame {
    QMargins margins;
    // Also true, with null margins, for a window that takes no frame, so code that needs an actual
    // frame tests the margins as well.
    bool real = false;
};

// Null margins until the first window has been framed, so placements before that reckon with no
// frame at all.
QMargins& LastRealFrame() {
    static QMargins frame;
    return frame;
}

// Compares the window type, so a Qt::Tool window does not count: its own frame is still measured,
// but never becomes the one remembered for others.
bool TakesAFrame(const QWidget& window) {
    const Qt::WindowType type = window.windowType();
    return (type == Qt::Window || type == Qt::Dialog) && !(window.windowFlags() & Qt::FramelessWindowHint);
}

// Takes the margins from the distances between frame and client edges: a frame starting at x 100
// round a client area starting at 108 has a left margin of 8. Measuring a framed window also
// updates LastRealFrame.
WindowFrame FrameOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    const QMargins margins{client.left() - frame.left(), client.top() - frame.top(),
                           frame.right() - client.right(), frame.bottom() - client.bottom()};
    if (!margins.isNull() || !TakesAFrame(window)) {
        if (!margins.isNull() && TakesAFrame(window))
            LastRealFrame() = margins;
        return {margins, true};
    }
    // Only a hidden window gets the remembered frame. A visible one that still shows no margins
    // reports them as they are, and neither counts as real.
    return {window.isVisible() ? margins : LastRealFrame(), false};
}

// The rectangle is only a carrier for four numbers in a property: margins 8, 31, 8, 8 become x, y,
// width and height in that order. It is good for comparing with another such value, not as a place
// on the screen.
QRect AsRect(const QMargins& margins) {
    return {margins.left(), margins.top(), margins.right(), margins.bottom()};
}

bool HasFixedSize(const QWidget& window) {
    return window.minimumSize() == window.maximumSize();
}

// Places a top-level window so that its frame covers the rectangle: the frame's corner where asked (the
// window system puts it there whatever the frame's size), the client area the rectangle less the frame.
// A window of fixed size takes a new size only when `resizeFixed` says so (its own code moves it).
void PlaceOuterRect(QWidget& window, const QRect& outer, bool resizeFixed) {
    // A rectangle is a place of the normal state: a maximised window comes out of it to take it.
    const bool leavingState =
        window.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen);
    // Done before the frame is measured. The change of state may finish later, so a placement made
    // in this branch stays pending below.
    if (leavingState)
        window.setWindowState(Qt::WindowNoState);
    const WindowFrame frame = FrameOf(window);
    // A window not framed yet that is given the rectangle it has (its code measured it, worked out a place
    // and gives it back) keeps its size when its frame comes: only the frame's corner is placed.
    const bool keepsSize = !frame.real && !leavingState && outer.size() == window.size().grownBy(frame.margins);
    // With margins 8, 31, 8, 8 an outer rectangle of 416 x 339 leaves a client area of 400 x 300.
    const QSize client(outer.width() - frame.margins.left() - frame.margins.right(),
                       outer.height() - frame.margins.top() - frame.margins.bottom());
    // resize() stays within the minimum and maximum size, so for a fixed size the limits
    // themselves have to move.
    if (resizeFixed && HasFixedSize(window))
        window.setFixedSize(client);
    else
        window.resize(client);
    // A frameless window (a tip, the splash) is where its client area is, at once.
    QWindow* handle = window.windowHandle();
    // There is no handle before the native window exists; move() then sets the place, which for a
    // top-level widget also means the frame's corner.
    if (handle && !(window.windowFlags() & Qt::FramelessWindowHint))
        handle->setFramePosition(outer.topLeft());
    else
        window.move(outer.topLeft());
    // Settled means that a measured frame was used, or that there will be none. Otherwise the
    // rectangle is kept for PlaceWhenFrameKnown.
    const bool settled = (frame.real && !frame.margins.isNull() && !leavingState) ||
                         (window.windowFlags() & Qt::FramelessWindowHint);
    // The size kept is the one the window took (a fixed size stays against an outside move).
    const QRect taken(outer.topLeft(), window.size().grownBy(frame.margins));
    // Setting an invalid QVariant removes a dynamic property, so a valid value here means that a
    // placement is still waiting.
    window.setProperty(kPendingOuterRect, settled ? QVariant() : QVariant(taken));
    window.setProperty(kPendingFrame, settled ? QVariant() : QVariant(AsRect(frame.margins)));
    window.setProperty(kPendingKeepsSize, settled || !keepsSize ? QVariant() : QVariant(true));
}

// Called for moves and resizes of a top-level window. If a placement of 416 x 339 assumed a top
// margin of 31 and the real one is 27, the client area grows from 400 x 300 to 400 x 304. With
// kPendingKeepsSize it stays 400 x 300 and the outer height becomes 335.
void PlaceWhenFrameKnown(QWidget& window) {
    const QVariant pending = window.property(kPendingOuterRect);
    if (!pending.isValid())
        return;
    const WindowFrame frame = FrameOf(window);
    // Maximised or minimised meanwhile, the window keeps its state and forgets the rectangle.
    if (window.windowState() != Qt::WindowNoState) {
        // Clearing this one is enough: the other two are read only after it was found valid, and
        // PlaceOuterRect writes all three together.
        window.setProperty(kPendingOuterRect, QVariant());
        return;
    }
    // Nothing needs correcting while the frame is unknown or when it came out as assumed.
    if (!frame.real || frame.margins.isNull() || AsRect(frame.margins) == window.property(kPendingFrame).toRect())
        return;
    // The size the window was given stays, also for a window of fixed size.
    const QRect outer = window.property(kPendingKeepsSize).isValid()
                            ? QRect(pending.toRect().topLeft(), window.size().grownBy(frame.margins))
                            : pending.toRect();
    PlaceOuterRect(window, outer, true);
}

// Turns the events of every attached widget into messages for its handler.
class WndEventFilter : public QObject {
public:
    // Looks the handler up anew for each event, so subclassing takes effect without installing the
    // filter again. Returning true keeps the event from the widget's own handling.
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(object);
        CWnd* wnd = widget ? CWnd::FromWidget(widget) : nullptr;
        if (!wnd)
            return false;
        bool handled = false;
        RunGuarded([&] { handled = Handle(*widget, *wnd, *event); });
        return handled;
    }

private:
    static bool Handle(QWidget& widget, CWnd& wnd, QEvent& event) {
        switch (event.type()) {
        case QEvent::KeyPress: {
            auto& key = static_cast<QKeyEvent&>(event);
            // The key is recorded before any message it causes is sent.
            KeyState::Press(key.key(), int(key.modifiers().toInt()));
            if (key.key() == Qt::Key_Menu) {
                // The context-menu key asks once, in the keyboard form: no point, the window's selection.
                if (!key.isAutoRepeat())
                    wnd.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(&wnd),
                                    MAKELPARAM(WORD(-1), WORD(-1)));
                return true;
            }
            if (key.key() != Qt::Key_F1)
                return false;
            // The structure lives on this stack frame, so a handler must copy what it wants to
            // keep beyond the message.
            HELPINFO info = HelpInfoFor(wnd);
            wnd.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
            // Consumed even if no window answered: DefWindowProc has already offered the request
            // to the parents, and Qt would otherwise offer the key to them again.
            return true;
        }
        case QEvent::KeyRelease: {
            auto& key = static_cast<QKeyEvent&>(event);
            KeyState::Release(key.key(), int(key.modifiers().toInt()));
            return false;
        }
        case QEvent::WhatsThis: {
            // The caption's "?" button was used and this control clicked.
            HELPINFO info = HelpInfoFor(wnd);
            wnd.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
            return true;
        }
        case QEvent::ContextMenu: {
            // The window system's own request for the context-menu key comes at the pointer and, on some
            // systems, besides the key itself: the key's press above is the one request.
            if (static_cast<QContextMenuEvent&>(event).reason() == QContextMenuEvent::Keyboard)
                return true;
            // Each coordinate travels in 16 bits and is read back with its sign, so -5, on a
            // screen left of the primary one, goes as 0xFFFB and returns as -5.
            const QPoint at = static_cast<QContextMenuEvent&>(event).globalPos();
            wnd.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(&wnd),
                            MAKELPARAM(WORD(at.x()), WORD(at.y())));
            return true;
        }
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            // A look at the mouse: the window's own handling follows.
            SendMouseMessage(wnd, static_cast<QMouseEvent&>(event));
            return false;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            WndQt::FocusChanged(wnd, event.type() == QEvent::FocusIn);
            return false;
        case QEvent::Paint:
            RunPaintCycle(widget, wnd, static_cast<QPaintEvent&>(event));
            // True keeps the widget's own paintEvent from running after the paint cycle.
            return true;
        case QEvent::Move:
        case QEvent::Resize:
            if (widget.isWindow())
                PlaceWhenFrameKnown(widget);
            return false;
        case QEvent::Close:
            if (!widget.isWindow())
                return false;
            // Qt must not close the widget itself: WM_CLOSE decides. A handler that does nothing
            // keeps the window open, while the default one destroys it.
            event.ignore();
            wnd.SendMessage(WM_CLOSE);
            return true;
        default:
            return false;
        }
    }
};

WndEventFilter& EventFilter() {
    // Never deleted, so it outlives the widgets it is installed on, even those destroyed while the
    // program ends.
    static WndEventFilter* filter = new WndEventFilter;
    return *filter;
}
} // namespace

// Only looks, without creating an entry. The pointer serves as a key and is not followed.
const WidgetWords* FindWidgetWords(const QWidget* widget) {
    const auto& words = Words();
    const auto found = words.find(widget);
    return found == words.end() ? nullptr : &found->second;
}

// Creates the entry if there is none. Its removal hangs on the destroyed connection made in
// AttachWidget, so this is meant for attached widgets.
WidgetWords* WidgetWordsOf(QWidget* widget) {
    return widget ? &Words()[widget] : nullptr;
}

void NotifyFromWidget(QWidget* widget, UINT code) {
    if (CWnd* wnd = CWnd::FromWidget(widget))
        RunGuarded([&] { wnd->NotifyParent(code); });
}

// The token m_life holds the address of this object and is owned by it. Queued calls and timers
// keep weak references, which can no longer be locked once the object is gone.
CWnd::CWnd() : m_qt(std::make_unique<WndQt>()), m_life(std::make_shared<CWnd*>(this)) {}

// Unsubclassing comes first: it gives a borrowed widget back and clears the pointer, so a
// subclassing handler returns early and leaves the widget alone.
CWnd::~CWnd() {
    UnsubclassWindow();
    QWidget* widget = m_qt->widget;
    if (!widget)
        return;
    auto& handlers = Handlers();
    // The entry may belong to another handler that subclassed this widget, and then it has to
    // stay.
    if (auto it = handlers.find(widget); it != handlers.end() && it->second == this)
        handlers.erase(it);
    // m_life is still alive here, so deleting the widget runs the destroyed handler, which calls
    // ReleaseWidget on this object before its members go.
    if (m_qt->owned)
        delete widget;
}

QWidget* CWnd::GetWidget() const {
    return m_qt->widget;
}

CWnd* CWnd::FromWidget(const QWidget* widget) {
    auto& handlers = Handlers();
    auto it = handlers.find(widget);
    return it == handlers.end() ? nullptr : it->second;
}

// Binds this handler to the widget. `owned` decides whether the destructor and DestroyWindow
// delete the widget directly.
void CWnd::AttachWidget(QWidget* widget, bool owned) {
    m_qt->widget = widget;
    m_qt->owned = owned;
    Handlers()[widget] = this;
    widget->installEventFilter(&EventFilter());
    std::weak_ptr<CWnd*> life = m_life;
    // The widget pointer is captured as a key only, since the widget is mostly torn down when this
    // signal comes. The handler forgets the widget before PostNcDestroy, the last call made on it,
    // because an override may delete the handler there.
    QObject::connect(widget, &QObject::destroyed, [life, widget] {
        auto& handlers = Handlers();
        handlers.erase(widget);
        Words().erase(widget);
        if (auto self = life.lock()) {
            (*self)->ReleaseWidget();
            (*self)->PostNcDestroy();
        }
    });
}

// Fails without side effects if this handler already has a window or a child is asked for without
// a parent widget. The rest builds the widget, stores its words, sends WM_CREATE and only then
// shows it.
BOOL CWnd::CreateEx(DWORD exStyle, const std::string& windowName, DWORD style, const CRect& rect,
                    CWnd* parent, UINT id) {
    QWidget* parentWidget = parent ? parent->GetWidget() : nullptr;
    const bool popup = (style & WS_CHILD) == 0;
    if (IsWindow() || (!popup && !parentWidget))
        return FALSE;
    // A pop-up stays above its owner's window; without a caption it has no frame at all.
    Qt::WindowFlags flags = popup ? Qt::Window : Qt::Widget;
    // Tool is a window type and replaces the one chosen above, so this has to come before hints
    // are added to the flags.
    if (popup && (exStyle & WS_EX_TOOLWINDOW))
        flags = Qt::Tool;
    if (popup && (exStyle & WS_EX_TOPMOST))
        flags |= Qt::WindowStaysOnTopHint;
    // Both caption bits are needed: WS_BORDER alone gives 0x00800000 here and so a frameless
    // window.
    if (popup && (style & WS_CAPTION) != WS_CAPTION)
        flags |= Qt::FramelessWindowHint;
    // A pop-up hangs on the owner's top-level window, so Qt deletes it with that window; a child
    // hangs on the parent itself.
    auto* widget = new QWidget(popup && parentWidget ? parentWidget->window() : parentWidget, flags);
    if (popup && parentWidget) {
        // The window system keeps an owned window above its owner only when told whose it is.
        widget->winId();
        // Asking for winId() creates the native window; before that, windowHandle() would be null
        // on either side.
        parentWidget->window()->winId();
        widget->windowHandle()->setTransientParent(parentWidget->window()->windowHandle());
    }
    widget->setWindowTitle(QString::fromStdString(windowName));
    // Without tracking, Qt reports mouse moves only while a button is held, and the filter would
    // miss the others.
    widget->setMouseTracking(true);
    widget->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    AttachWidget(widget, true);
    // The words are filled in before WM_CREATE, so its handler can already ask for the styles and
    // the id.
    WidgetWords& words = *WidgetWordsOf(widget);
    words.style = style;
    words.exStyle = exStyle;
    // Only a child has a control id; the `id` given for a pop-up is ignored.
    if (!popup)
        SetDlgCtrlID(int(id));
    CREATESTRUCT create{nullptr, style};
    // A handler refuses the window by returning -1. No member is touched after DestroyWindow, as
    // PostNcDestroy may have deleted this object. An unhandled WM_CREATE gives 0 and creation goes
    // on.
    if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        DestroyWindow();
        return FALSE;
    }
    widget->setVisible((style & WS_VISIBLE) != 0);
    return TRUE;
}

// The class is looked up first, so an unknown name creates nothing. Its colour and cursor are
// applied only after the window was made and WM_CREATE was handled.
BOOL CWnd::CreateEx(DWORD exStyle, const std::string& className, const std::string& windowName, DWORD style,
                    const CRect& rect, CWnd* parent, UINT id) {
    WNDCLASS windowClass;
    if (!GetClassInfo(className, &windowClass) || !CreateEx(exStyle, windowName, style, rect, parent, id))
        return FALSE;
    // Creation ran message handlers, and one of them may have destroyed the window again.
    QWidget* widget = GetWidget();
    if (!widget)
        return FALSE;
    QPalette palette = widget->palette();
    const COLORREF background = GetSysColor(windowClass.backgroundSysColor);
    palette.setColor(QPalette::Window,
                     QColor(GetRValue(background), GetGValue(background), GetBValue(background)));
    widget->setPalette(palette);
    // Without this a child widget would not fill itself with the colour just set, and its parent
    // would show through.
    widget->setAutoFillBackground(true);
    if (windowClass.hCursor == IDC_ARROW)
        widget->setCursor(Qt::ArrowCursor);
    return TRUE;
}

void CWnd::ReleaseWidget() {
    m_qt->widget = nullptr;
    m_qt->owned = false;
    m_qt->timers.clear();
}

// Takes over the messages of a control that already has a handler. That handler is remembered and
// keeps its own widget pointer. Returns TRUE at once if this object is the control's handler
// already, FALSE if there is no such control. The pointer to the widget is overwritten, so call it
// on a handler without a window.
BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    CWnd* item = parent ? parent->GetDlgItem(int(id)) : nullptr;
    if (!item || item == this)
        return item == this;
    m_subclassedFrom = item;
    m_qt->widget = item->GetWidget();
    m_qt->owned = false;
    Handlers()[GetWidget()] = this;
    PreSubclassWindow();
    return TRUE;
}

// Does nothing for a handler that did not subclass. Handlers stacked on one widget have to leave
// in reverse order, as each puts back the one it found.
void CWnd::UnsubclassWindow() {
    if (!m_subclassedFrom)
        return;
    if (QWidget* widget = GetWidget())
        Handlers()[widget] = m_subclassedFrom;
    m_subclassedFrom = nullptr;
    m_qt->widget = nullptr;
}

// WM_DESTROY goes out while the widget still exists, so handlers can read their controls a last
// time. Returns FALSE if there is no window.
BOOL CWnd::DestroyWindow() {
    QWidget* widget = GetWidget();
    if (!widget)
        return FALSE;
    SendMessage(WM_DESTROY);
    if (m_qt->owned) {
        // The handler lets go first, so code running during the deletion finds no window here.
        // PostNcDestroy may delete this object within the next statement, so no member is used
        // after it.
        ReleaseWidget();
        delete widget;
    } else {
        // A widget not owned here may still be in use by its owner, so it disappears now and is
        // deleted from the event loop. Until then the handler stays bound to it.
        widget->hide();
        widget->deleteLater();
    }
    return TRUE;
}

int CWnd::GetDlgCtrlID() const {
    const WidgetWords* words = FindWidgetWords(GetWidget());
    return words ? int(words->ctrlId) : 0;
}

// hasCtrlId tells an id of 0 from no id at all, so GetDlgItem(0) does not find a widget that was
// never given one. A negative id survives the DWORD: -1 is stored as 0xFFFFFFFF and read back as
// -1.
void CWnd::SetDlgCtrlID(int id) {
    if (WidgetWords* words = WidgetWordsOf(GetWidget())) {
        words->ctrlId = DWORD(id);
        words->hasCtrlId = true;
    }
}

// Searches direct children only. With duplicate ids the first match that has a handler wins.
CWnd* CWnd::GetDlgItem(int id) const {
    QWidget* widget = GetWidget();
    if (!widget)
        return nullptr;
    for (QObject* object : widget->children()) {
        if (!object->isWidgetType())
            continue;
        const auto* child = static_cast<const QWidget*>(object);
        if (const WidgetWords* words = FindWidgetWords(child);
            words && words->hasCtrlId && int(words->ctrlId) == id)
            if (CWnd* wnd = FromWidget(child))
                return wnd;
    }
    return nullptr;
}

// Skips ancestors without a handler. For a top-level window the search goes on into its owner, so
// callers that must stay within one window have to check isWindow() first.
CWnd* CWnd::GetParent() const {
    QWidget* widget = GetWidget();
    for (QWidget* up = widget ? widget->parentWidget() : nullptr; up; up = up->parentWidget())
        if (CWnd* wnd = FromWidget(up))
            return wnd;
    return nullptr;
}

// Follows the parent's child list from this widget on, passing over siblings without a handler. It
// does not wrap round: after the last one the result is null.
CWnd* CWnd::GetNextWindow() const {
    QWidget* widget = GetWidget();
    QWidget* parent = widget ? widget->parentWidget() : nullptr;
    if (!parent)
        return nullptr;
    const auto siblings = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (auto it = std::find(siblings.begin(), siblings.end(), widget); it != siblings.end();) {
        if (++it == siblings.end())
            break;
        if (CWnd* next = FromWidget(*it))
            return next;
    }
    return nullptr;
}

// The focus may sit in an inner Qt widget without a handler, such as the edit field of a combo
// box, so the nearest ancestor that has one is returned.
CWnd* CWnd::GetFocus() {
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (CWnd* wnd = FromWidget(w))
            return wnd;
    return nullptr;
}

CWnd* CWnd::SetFocus() {
    CWnd* previous = GetFocus();
    if (QWidget* widget = GetWidget())
        widget->setFocus(Qt::OtherFocusReason);
    return previous;
}

void CWnd::SetActiveWindow() {
    if (QWidget* widget = GetWidget()) {
        widget->window()->raise();
        widget->window()->activateWindow();
    }
}

// An open modal window counts first, because activeWindow() is null while another application is
// in front.
std::string CWnd::GetActiveWindowText() {
    QWidget* active = QApplication::activeModalWidget();
    if (active == nullptr)
        active = QApplication::activeWindow();
    return active ? active->windowTitle().toStdString() : std::string();
}

// Sent as a message so that a mapped WM_SETTEXT handler can step in. The pointer is good only
// during the call, which is why this cannot be posted.
void CWnd::SetWindowText(const std::string& text) {
    SendMessage(WM_SETTEXT, 0, LPARAM(text.c_str()));
}

std::string CWnd::GetWindowText() const {
    return WidgetText(GetWidget());
}

void CWnd::SetDlgItemText(int id, const std::string& text) {
    if (CWnd* item = GetDlgItem(id))
        item->SetWindowText(text);
}

// A missing control and an empty one both give an empty string.
std::string CWnd::GetDlgItemText(int id) const {
    CWnd* item = GetDlgItem(id);
    return item ? item->GetWindowText() : std::string();
}

CFont CWnd::GetFont() const {
    QWidget* widget = GetWidget();
    return FontAccess::Make(widget ? widget->font() : QApplication::font());
}

void CWnd::SetFont(const CFont& font) {
    if (QWidget* widget = GetWidget())
        widget->setFont(FontAccess::Of(font));
}

// Returns whether the window was disabled before. isEnabled() also counts the ancestors, so a
// control in a disabled window reports disabled whatever its own setting.
BOOL CWnd::EnableWindow(BOOL enable) {
    QWidget* widget = GetWidget();
    if (!widget)
        return FALSE;
    const BOOL wasDisabled = !widget->isEnabled();
    widget->setEnabled(enable != FALSE);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const {
    QWidget* widget = GetWidget();
    return widget && widget->isEnabled();
}

BOOL CWnd::ShowWindow(int command) {
    QWidget* widget = GetWidget();
    if (!widget)
        return FALSE;
    const BOOL wasVisible = widget->isVisible();
    // Written on each call and before the window is shown; otherwise an earlier SW_SHOWNA would
    // keep a later SW_SHOW from activating the window.
    widget->setAttribute(Qt::WA_ShowWithoutActivating, command == SW_SHOWNOACTIVATE || command == SW_SHOWNA);
    widget->setVisible(command != SW_HIDE);
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const {
    QWidget* widget = GetWidget();
    return widget && widget->isVisible();
}

// Gives screen coordinates with right and bottom one past the last pixel. They are built from left
// plus width, as QRect::right() is one less: left 100 and width 400 give 500, not 499.
void CWnd::GetWindowRect(CRect* rect) const {
    QWidget* widget = GetWidget();
    if (!widget) {
        *rect = {};
        return;
    }
    // A window not framed yet counts the frame it will have (the last one the window system gave).
    QRect r = widget->isWindow()
                  ? QRect(widget->frameGeometry().topLeft(), widget->size().grownBy(FrameOf(*widget).margins))
                  : widget->frameGeometry();
    // A child's geometry is relative to its parent, so its corner is moved to screen coordinates
    // here.
    if (!widget->isWindow())
        r.moveTopLeft(widget->mapToGlobal(QPoint(0, 0)));
    *rect = {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// Leaves out the space reserved for scroll bars and stops at zero when the bars need more than the
// widget has.
void CWnd::GetClientRect(CRect* rect) const {
    QWidget* widget = GetWidget();
    const CSize bars = ScrollBarReserve(widget);
    *rect = widget
                ? CRect{0, 0, std::max(widget->width() - bars.cx, 0), std::max(widget->height() - bars.cy, 0)}
                : CRect{};
}

void CWnd::ScreenToClient(CPoint* point) const {
    if (QWidget* widget = GetWidget()) {
        const QPoint p = widget->mapFromGlobal(QPoint(point->x, point->y));
        *point = {p.x(), p.y()};
    }
}

void CWnd::ClientToScreen(CPoint* point) const {
    if (QWidget* widget = GetWidget()) {
        const QPoint p = widget->mapToGlobal(QPoint(point->x, point->y));
        *point = {p.x(), p.y()};
    }
}

void CWnd::ScreenToClient(CRect* rect) const {
    CPoint topLeft = rect->TopLeft();
    CPoint bottomRight{rect->right, rect->bottom};
    ScreenToClient(&topLeft);
    ScreenToClient(&bottomRight);
    *rect = {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

void CWnd::ClientToScreen(CRect* rect) const {
    CPoint topLeft = rect->TopLeft();
    CPoint bottomRight{rect->right, rect->bottom};
    ClientToScreen(&topLeft);
    ClientToScreen(&bottomRight);
    *rect = {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

// A top-level window takes x, y and size as its outer rectangle on the screen, a child as its
// place in the parent. A top-level window of fixed size is moved but keeps its size.
void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
    QWidget* widget = GetWidget();
    if (!widget)
        return;
    if (widget->isWindow())
        PlaceOuterRect(*widget, QRect(x, y, width, height), false);
    else
        widget->setGeometry(x, y, width, height);
    if (repaint)
        widget->update();
}

// Centres on the given owner, else on the parent, else on the usable area of the screen. Over an
// owner at x 100 and 800 wide, a window 300 wide goes to 100 + (800 - 300) / 2 = 350. A window
// larger than the area sticks out on both sides.
void CWnd::CenterWindow(CWnd* alternateOwner) {
    QWidget* widget = GetWidget();
    if (!widget)
        return;
    CWnd* owner = alternateOwner ? alternateOwner : GetParent();
    QRect area;
    if (owner && owner->GetWidget()) {
        CRect r;
        owner->GetWindowRect(&r);
        area = QRect(r.left, r.top, r.Width(), r.Height());
    } else {
        QScreen* screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
        area = screen->availableGeometry();
    }
    CRect mine;
    GetWindowRect(&mine);
    QPoint topLeft(area.left() + (area.width() - mine.Width()) / 2,
                   area.top() + (area.height() - mine.Height()) / 2);
    // The place was worked out in screen coordinates, but a child is moved in those of its parent.
    if (!widget->isWindow())
        topLeft = widget->parentWidget()->mapFromGlobal(topLeft);
    widget->move(topLeft);
}

// Takes client coordinates and looks at visible direct children, the first in the child list
// winning where they overlap. Without a hit the window itself is returned, even for a point
// outside it.
CWnd* CWnd::ChildWindowFromPoint(CPoint point) const {
    QWidget* widget = GetWidget();
    if (!widget)
        return nullptr;
    const QPoint at(point.x, point.y);
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && child->geometry().contains(at))
            if (CWnd* wnd = FromWidget(child))
                return wnd;
    }
    return const_cast<CWnd*>(this);
}

void CWnd::UpdateWindow() {
    if (QWidget* widget = GetWidget())
        RepaintWidget(*widget);
}

void CWnd::Invalidate(BOOL) {
    if (QWidget* widget = GetWidget())
        InvalidateWidget(*widget);
}

// Bits are removed before others are added, so a bit in both masks ends up set. For a child only
// the stored word changes, as ApplyStyles acts on top-level windows.
BOOL CWnd::ModifyStyle(DWORD remove, DWORD add) {
    QWidget* widget = GetWidget();
    if (!widget)
        return FALSE;
    WidgetWordsOf(widget)->style = (GetStyle() & ~remove) | add;
    ApplyStyles();
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add) {
    QWidget* widget = GetWidget();
    if (!widget)
        return FALSE;
    WidgetWordsOf(widget)->exStyle = (GetExStyle() & ~remove) | add;
    ApplyStyles();
    return TRUE;
}

// The word as created or last modified; ShowWindow and EnableWindow do not write to it.
DWORD CWnd::GetStyle() const {
    const WidgetWords* words = FindWidgetWords(GetWidget());
    return words ? words->style : 0;
}

DWORD CWnd::GetExStyle() const {
    const WidgetWords* words = FindWidgetWords(GetWidget());
    return words ? words->exStyle : 0;
}

void CWnd::ApplyStyles() {
    QWidget* widget = GetWidget();
    if (!widget || !widget->isWindow())
        return;
    const bool visible = widget->isVisible();
    // CustomizeWindowHint turns off Qt's default title bar buttons, so only those named by the
    // hints here appear.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (GetStyle() & WS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (GetExStyle() & WS_EX_CONTEXTHELP)
        flags |= Qt::WindowContextHelpButtonHint;
    // setWindowFlags() hides the window, hence the saved visibility, and is left out when nothing
    // would change.
    if (widget->windowFlags() != flags) {
        widget->setWindowFlags(flags);
        widget->setVisible(visible);
    }
}

BOOL CWnd::SetWindowContextHelpId(DWORD id) {
    if (!GetWidget())
        return FALSE;
    WidgetWordsOf(GetWidget())->helpId = id;
    return TRUE;
}

DWORD CWnd::GetWindowContextHelpId() const {
    const WidgetWords* words = FindWidgetWords(GetWidget());
    return words ? words->helpId : 0;
}

// Only the number is stored, so if it is a pointer, what it points to remains the caller's to
// free.
BOOL CWnd::SetProp(const std::string& name, LPARAM value) {
    QWidget* widget = GetWidget();
    if (!widget)
        return FALSE;
    widget->setProperty(PropName(name).c_str(), QVariant::fromValue(qint64(value)));
    return TRUE;
}

// An absent property reads as 0 and cannot be told from a stored 0.
LPARAM CWnd::GetProp(const std::string& name) const {
    QWidget* widget = GetWidget();
    return widget ? LPARAM(widget->property(PropName(name).c_str()).toLongLong()) : 0;
}

// Hands the old value back, so a caller that stored a pointer can still free its target.
LPARAM CWnd::RemoveProp(const std::string& name) {
    const LPARAM value = GetProp(name);
    if (QWidget* widget = GetWidget())
        widget->setProperty(PropName(name).c_str(), QVariant());
    return value;
}

// Runs the handler at once on the caller's stack, and works without a widget too.
LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return WindowProc(message, wParam, lParam);
}

// Delivered later from the event loop. Qt drops the call if the widget goes first, and the weak
// token stops it if the handler does. A pointer in wParam or lParam must stay valid until then.
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    QWidget* widget = GetWidget();
    if (!widget)
        return FALSE;
    std::weak_ptr<CWnd*> life = m_life;
    QMetaObject::invokeMethod(
        widget,
        [life, message, wParam, lParam] {
            if (auto self = life.lock())
                RunGuarded([&] { (*self)->SendMessage(message, wParam, lParam); });
        },
        Qt::QueuedConnection);
    return TRUE;
}

// Packs id and code into one value that OnCommand splits again: id 1001 (0x3E9) with code 0x300
// becomes 0x030003E9. Only the low 16 bits of the id travel.
void CWnd::NotifyParent(UINT code) {
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(GetDlgCtrlID()), WORD(code)),
                            reinterpret_cast<LPARAM>(this));
}

// Fills in the sender and leaves `code` to the caller. The answer is the parent's, or 0 without
// one.
LRESULT CWnd::NotifyParent(NMHDR& header) {
    header.hwndFrom = this;
    header.idFrom = UINT_PTR(GetDlgCtrlID());
    CWnd* parent = GetParent();
    return parent ? parent->SendMessage(WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header)) : 0;
}

// The child list is taken once. Each pointer is only a key for the lookup, so a child destroyed by
// an earlier handler is passed over. A deep search also reaches handlers below widgets that have
// none.
void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL deep) {
    QWidget* widget = GetWidget();
    if (!widget)
        return;
    const auto options = deep ? Qt::FindChildrenRecursively : Qt::FindDirectChildrenOnly;
    for (QWidget* child : widget->findChildren<QWidget*>(options))
        if (CWnd* wnd = FromWidget(child))
            wnd->SendMessage(message, wParam, lParam);
}

// The timer repeats until killed and, as the widget's child, ends with the widget at the latest.
// Returns 0 if there is no window.
UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse) {
    QWidget* widget = GetWidget();
    if (!widget)
        return 0;
    // An id has one timer: without this, setting it again would leave the old one running with no
    // entry to stop it by.
    KillTimer(id);
    auto* timer = new QTimer(widget);
    std::weak_ptr<CWnd*> life = m_life;
    QObject::connect(timer, &QTimer::timeout, widget, [life, id] {
        if (auto self = life.lock())
            RunGuarded([&] { (*self)->SendMessage(WM_TIMER, id); });
    });
    timer->start(int(elapse));
    m_qt->timers[id] = timer;
    return id;
}

BOOL CWnd::KillTimer(UINT_PTR id) {
    auto it = m_qt->timers.find(id);
    if (it == m_qt->timers.end())
        return FALSE;
    delete it->second;
    m_qt->timers.erase(it);
    return TRUE;
}

void CWnd::WinHelp(DWORD_PTR data, UINT command) {
    RequestHelp(command, data);
}

void CWnd::MapMessage(UINT message, MessageHandler handler) {
    m_messageMap[message] = std::move(handler);
}

void CWnd::MapNotify(UINT id, UINT code, NotifyHandler handler) {
    m_notifyMap[{id, code}] = std::move(handler);
}

// `result` is written only if a handler was found.
bool CWnd::DispatchMapped(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto it = m_messageMap.find(message);
    if (it == m_messageMap.end())
        return false;
    *result = it->second(wParam, lParam);
    return true;
}

// A mapped handler replaces the virtual method and the default handling, so it must call
// DefWindowProc itself if it still wants that. Commands and notifications nobody took fall through
// to the default below.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (DispatchMapped(message, wParam, lParam, &result))
        return result;
    switch (message) {
    case WM_COMMAND:
        if (OnCommand(wParam, lParam))
            return 0;
        break;
    case WM_NOTIFY:
        if (OnNotify(wParam, lParam, &result))
            return result;
        break;
    case WM_TIMER:
        OnTimer(wParam);
        return 0;
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_HELP:
        return OnHelpInfo(reinterpret_cast<HELPINFO*>(lParam));
    case WM_CONTEXTMENU:
        OnContextMenu(reinterpret_cast<CWnd*>(wParam), {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_CLOSE:
        OnClose();
        return 0;
    case WM_DESTROY:
        OnDestroy();
        return 0;
    default:
        break;
    }
    return DefWindowProc(message, wParam, lParam);
}

// The control that sent the command is asked first and can keep it from the parent. Without a
// control in lParam the command goes straight to OnCmdMsg.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(DWORD(wParam));
    const UINT code = HIWORD(DWORD(wParam));
    LRESULT result = 0;
    if (auto* control = reinterpret_cast<CWnd*>(lParam);
        control && control->OnChildNotify(WM_COMMAND, wParam, lParam, &result))
        return TRUE;
    return OnCmdMsg(id, int(code), nullptr, nullptr);
}

// The sending control comes first here too, then the handler mapped for exactly this id and code.
// A null header counts as not handled.
BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (!header)
        return FALSE;
    if (header->hwndFrom && header->hwndFrom->OnChildNotify(WM_NOTIFY, wParam, lParam, result))
        return TRUE;
    auto it = m_notifyMap.find({UINT(header->idFrom), header->code});
    if (it == m_notifyMap.end())
        return FALSE;
    it->second(header, result);
    return TRUE;
}

// An override returns TRUE to deal with its own notification, and the parent's handling is then
// skipped.
BOOL CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) {
    return FALSE;
}

BOOL CWnd::OnHelpInfo(HELPINFO* info) {
    return BOOL(DefWindowProc(WM_HELP, 0, reinterpret_cast<LPARAM>(info)));
}

// `window` stays the one first asked while the request climbs, so a parent can tell which control
// it concerns.
void CWnd::OnContextMenu(CWnd* window, CPoint point) {
    DefWindowProc(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window), MAKELPARAM(WORD(point.x), WORD(point.y)));
}

// An override that does not call this keeps the window open.
void CWnd::OnClose() {
    DefWindowProc(WM_CLOSE, 0, 0);
}

void CWnd::OnPaint() {
    DefWindowProc(WM_PAINT, 0, 0);
}

// The climb for help and context menus stops at the top-level window, since GetParent would
// otherwise go on into the owner. Each parent gets the request through SendMessage, so its own
// mapped handlers see it. Other messages, an unhandled WM_COMMAND included, end here with 0.
LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_HELP:
    case WM_CONTEXTMENU:
        // Unhandled requests go up to the parent, as the window system does for child windows.
        if (CWnd* parent = GetWidget() && !GetWidget()->isWindow() ? GetParent() : nullptr)
            return parent->SendMessage(message, wParam, lParam);
        return 0;
    case WM_SETTEXT:
        SetWidgetText(GetWidget(), reinterpret_cast<const char*>(lParam));
        return TRUE;
    case WM_CLOSE:
        // This may delete the handler, so nothing of it is used afterwards.
        DestroyWindow();
        return 0;
    case WM_PAINT:
        PaintDefault(GetWidget());
        return 0;
    case WM_VSCROLL:
    case WM_HSCROLL:
        // The low word of wParam holds the scroll command, and the message alone tells which bar
        // is meant.
        ScrollViewByLine(GetWidget(), message == WM_VSCROLL ? SB_VERT : SB_HORZ, LOWORD(DWORD(wParam)));
        return 0;
    default:
        return 0;
    }
}
