#include "platform/ui/Cursor.h"

#include "platform/ui/Wnd.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

namespace {
bool HasWindowSystem() {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

QWidget* MouseGrabber() {
    return HasWindowSystem() ? QWidget::mouseGrabber() : nullptr;
}
} // namespace

void BeginWaitCursor() {
    if (HasWindowSystem())
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

void EndWaitCursor() {
    if (HasWindowSystem() && QApplication::overrideCursor() != nullptr)
        QApplication::restoreOverrideCursor();
}

BOOL IsWaitCursorShown() {
    const QCursor* cursor = HasWindowSystem() ? QApplication::overrideCursor() : nullptr;
    return cursor != nullptr && cursor->shape() == Qt::WaitCursor;
}

CWnd* SetCapture(CWnd* window) {
    QWidget* grabber = MouseGrabber();
    CWnd* previous = grabber != nullptr ? CWnd::FromWidget(grabber) : nullptr;
    if (QWidget* widget = window != nullptr ? window->GetWidget() : nullptr; widget && widget->isVisible())
        widget->grabMouse();
    return previous;
}

BOOL ReleaseCapture() {
    QWidget* grabber = MouseGrabber();
    if (grabber == nullptr)
        return FALSE;
    grabber->releaseMouse();
    return TRUE;
}
