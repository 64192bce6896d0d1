// Mouse messages and the mouse capture: Qt's mouse events become the window messages of the class library.
#include "platform/ui/Msg.h"
#include "platform/ui/VirtualKey.h"
#include "platform/ui/WndQt.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

namespace {
// Returns 0 for an event that has no message here, and SendMouseMessage then sends nothing. Qt
// delivers a double click in place of the second press, so two quick left clicks give down, up,
// double click, up.
UINT MouseMessageOf(const QMouseEvent& event) {
    const Qt::MouseButton button = event.button();
    switch (event.type()) {
    case QEvent::MouseMove:
        return WM_MOUSEMOVE;
    case QEvent::MouseButtonPress:
        return button == Qt::RightButton    ? WM_RBUTTONDOWN
               : button == Qt::MiddleButton ? WM_MBUTTONDOWN
                                            : WM_LBUTTONDOWN;
    case QEvent::MouseButtonRelease:
        return button == Qt::RightButton ? WM_RBUTTONUP : button == Qt::MiddleButton ? 0 : WM_LBUTTONUP;
    case QEvent::MouseButtonDblClick:
        return button == Qt::LeftButton ? WM_LBUTTONDBLCLK : 0;
    default:
        return 0;
    }
}

bool IsMouseEvent(QEvent::Type type) {
    return type == QEvent::MouseMove || type == QEvent::MouseButtonPress ||
           type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick;
}

// The one capture of the process. The QPointer turns null when the widget is destroyed, so a dead
// window cannot keep the capture.
QPointer<QWidget>& CaptureWidget() {
    static QPointer<QWidget> widget;
    return widget;
}

// While a window holds the capture: its mouse messages from every mouse event, and a first look at keys.
class CaptureFilter : public QObject {
public:
    // Installed on the application, so it sees events before the widgets they are addressed to and
    // before the viewport filters.
    bool eventFilter(QObject*, QEvent* event) override {
        CWnd* capture = CWnd::GetCapture();
        if (!capture)
            return false;
        if (event->type() == QEvent::KeyPress) {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            const UINT message = (key.modifiers() & Qt::AltModifier) ? WM_SYSKEYDOWN : WM_KEYDOWN;
            RunGuarded([&] { capture->SendMessage(message, VirtualKeyOfQtKey(key.key()), 0); });
            // The key is only shown to the capture window; it still goes on to the widget with the
            // focus.
            return false;
        }
        if (!IsMouseEvent(event->type()))
            return false;
        // The handler may release or move the capture, so it is looked up again afterwards. The
        // old pointer is only compared, never used. While the capture stands, the event is
        // swallowed and no other widget acts on it.
        SendMouseMessage(*capture, static_cast<const QMouseEvent&>(*event));
        // An event that ended the capture goes on to the window it was meant for.
        return CWnd::GetCapture() == capture;
    }
};

// Created on first use and never deleted, so ReleaseCapture can name it at any time.
CaptureFilter& TheCaptureFilter() {
    static auto* filter = new CaptureFilter;
    return *filter;
}

// A viewport's mouse events as messages of its scroll area's window.
class ViewportMouseFilter : public QObject {
public:
    using QObject::QObject;
    // The parent is the scroll area, set by RouteViewportMouse, and its window gets the message.
    // Returning false leaves the event to the viewport, so Qt's own handling still happens.
    bool eventFilter(QObject*, QEvent* event) override {
        if (!IsMouseEvent(event->type()))
            return false;
        auto* area = static_cast<QWidget*>(parent());
        if (CWnd* wnd = CWnd::FromWidget(area))
            SendMouseMessage(*wnd, static_cast<const QMouseEvent&>(*event));
        return false;
    }
};
} // namespace

// Builds the MK_ flags of a mouse message's wParam. KeyStateOf in the drop target code uses it too
// and adds Alt, which has no flag here.
WPARAM MouseKeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    WPARAM flags = 0;
    if (buttons & Qt::LeftButton)
        flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        flags |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        flags |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier)
        flags |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        flags |= MK_CONTROL;
    return flags;
}

void SendMouseMessage(CWnd& wnd, const QMouseEvent& event) {
    const UINT message = MouseMessageOf(event);
    QWidget* widget = wnd.GetWidget();
    if (message == 0 || !widget)
        return;
    // Mapping from the global position gives coordinates relative to this window even when the
    // event was addressed to a viewport or, under capture, to a different window.
    const QPoint at = widget->mapFromGlobal(event.globalPosition().toPoint());
    // Each coordinate is packed into 16 bits. Left of or above the window it is negative: x = -5
    // is sent as 65531, so a receiver must read the halves as signed.
    RunGuarded(
        [&] { wnd.SendMessage(message, MouseKeyFlags(event.buttons(), event.modifiers()), MAKELPARAM(WORD(at.x()), WORD(at.y()))); });
}

void RouteViewportMouse(QWidget* area) {
    auto* scrollArea = qobject_cast<QAbstractScrollArea*>(area);
    if (!scrollArea)
        return;
    // Without tracking, Qt reports moves only while a button is down.
    scrollArea->viewport()->setMouseTracking(true);
    // The filter is a child of the area and is deleted with it.
    scrollArea->viewport()->installEventFilter(new ViewportMouseFilter(area));
}

CWnd* CWnd::WindowFromPoint(CPoint point) {
    for (QWidget* widget = QApplication::widgetAt(QPoint(point.x, point.y)); widget;
         widget = widget->parentWidget())
        if (CWnd* wnd = FromWidget(widget))
            return wnd;
    return nullptr;
}

CWnd* CWnd::SetCapture() {
    CWnd* previous = GetCapture();
    if (QWidget* widget = GetWidget()) {
        CaptureWidget() = widget;
        // Installing the same filter again does not double it, so a second SetCapture without a
        // release is harmless.
        qApp->installEventFilter(&TheCaptureFilter());
    }
    return previous;
}

// Null when nothing is captured, when the widget has been destroyed, or when the widget no longer
// belongs to a CWnd.
CWnd* CWnd::GetCapture() {
    QWidget* widget = CaptureWidget();
    return widget ? FromWidget(widget) : nullptr;
}

// Ends the capture whichever window holds it; the answer tells whether one did.
BOOL ReleaseCapture() {
    const BOOL held = CWnd::GetCapture() != nullptr;
    CaptureWidget() = nullptr;
    if (qApp)
        qApp->removeEventFilter(&TheCaptureFilter());
    return held;
}

BOOL GetCursorPos(CPoint* point) {
    const QPoint at = QCursor::pos();
    *point = {at.x(), at.y()};
    return TRUE;
}
