/*
 * Hands key and mouse-button presses to the application object before Qt delivers them to a
 * widget. The filter builds an MSG from the Qt event, with the screen position for a mouse press,
 * and its return value decides whether the event goes on. It sits on the application object, so it
 * has to be installed after that exists.
 */
#include "platform/ui/AppMessageFilter.h"

#include "platform/ui/Msg.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WndQt.h"

#include <QApplication>
#include <QMouseEvent>

namespace {
UINT MouseMessageOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::RightButton:
        return WM_RBUTTONDOWN;
    case Qt::MiddleButton:
        return WM_MBUTTONDOWN;
    default:
        return WM_LBUTTONDOWN;
    }
}

class AppMessageFilter : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type != QEvent::KeyPress && type != QEvent::MouseButtonPress) || !object->isWidgetType())
            return false;
        CWinApp* app = AfxGetApp();
        if (!app)
            return false;
        MSG msg;
        msg.hwnd = CWnd::FromWidget(static_cast<QWidget*>(object));
        if (type == QEvent::KeyPress) {
            msg.message = WM_KEYDOWN;
        } else {
            auto* mouse = static_cast<QMouseEvent*>(event);
            msg.message = MouseMessageOf(mouse->button());
            msg.pt = {LONG(mouse->globalPosition().x()), LONG(mouse->globalPosition().y())};
        }
        // Starts as FALSE, so the event still goes to its widget if PreTranslateMessage does not
        // return.
        BOOL taken = FALSE;
        RunGuarded([&] { taken = app->PreTranslateMessage(&msg); });
        return taken != FALSE;
    }
};
} // namespace

void InstallAppMessageFilter() {
    static AppMessageFilter* filter = nullptr;
    // Before the application object exists nothing is stored, so a later call can still install
    // the filter.
    if (!filter && qApp) {
        filter = new AppMessageFilter;
        qApp->installEventFilter(filter);
    }
}
