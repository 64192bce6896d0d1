// The layer's private side of CWnd: the Qt widget behind a window, the lookup from widgets to their
// handlers, and the event filter that turns Qt events into the window messages of the class library.
#pragma once

#include "platform/ui/Wnd.h"

#include <QPointer>
#include <QWidget>

#include <cstdio>
#include <exception>
#include <map>
#include <utility>

class QMouseEvent;
class QTimer;

struct WndQt {
    QPointer<QWidget> widget;
    bool owned = false;
    std::map<UINT_PTR, QTimer*> timers;

    static void FocusChanged(CWnd& wnd, BOOL gained) { wnd.OnFocusChange(gained); }
};

// Runs a handler called from Qt: no exception may cross back into the event loop.
template <class F> void RunGuarded(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "unhandled exception in a window handler: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "unhandled exception in a window handler\n");
    }
}

// The same for a handler Qt asks for an answer: `fallback` when the handler threw.
template <class R, class F> R RunGuardedOr(R fallback, F&& f) {
    R answer = std::move(fallback);
    RunGuarded([&] { answer = f(); });
    return answer;
}

// Sends WM_COMMAND with `code` for the control now behind `widget` (the handler that subclassed it last).
void NotifyFromWidget(QWidget* widget, UINT code);
// The window state kept by the widget rather than its handler, so that it survives a change of handler.
struct WidgetWords {
    DWORD ctrlId = 0;
    bool hasCtrlId = false; // only a widget given an id is found among a dialog's items
    DWORD style = 0;
    DWORD exStyle = 0;
    DWORD helpId = 0;
};
// The words of an attached widget; nullptr when none were set.
const WidgetWords* FindWidgetWords(const QWidget* widget);
// The words of an attached widget, made empty when it has none yet; nullptr for no widget.
WidgetWords* WidgetWordsOf(QWidget* widget);

// The MK_* flags of the buttons and the Shift and Ctrl keys held.
WPARAM MouseKeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
// Mouse messages: the message of a Qt mouse event (0 for events that have none) with the MK_* flags it
// carries, sent to a window at the event's place in the window's client area.
void SendMouseMessage(CWnd& wnd, const QMouseEvent& event);
// The mouse events of a scroll area's viewport come to the area's window as its own mouse messages, and the
// viewport reports moves without a button held, as every window does.
void RouteViewportMouse(QWidget* area);
