/*
 * Posts a message once the window's top-level window is first exposed, or after two seconds if
 * that does not happen. A window with no native handle, already exposed or not visible gets it at
 * once. Otherwise a helper object waits for exposure and timer, and the first to come posts.
 */
#include "platform/ui/PostWhenShown.h"

#include "platform/ui/Wnd.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {
constexpr int kLongestWaitMs = 2000;

// Waits on one top-level window for its first exposure, then posts the message once and goes.
class PostOnExposure : public QObject {
public:
    // Being a child of the QWindow, the helper is deleted with it, and the message is then never
    // posted.
    PostOnExposure(QWindow& window, QWidget& widget, UINT message, WPARAM wParam, LPARAM lParam)
        : QObject(&window), m_widget(&widget), m_message(message), m_wParam(wParam), m_lParam(lParam) {
        window.installEventFilter(this);
        QTimer::singleShot(kLongestWaitMs, this, [this] { Post(); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Qt also sends Expose when a window becomes hidden, hence the second test.
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed())
            Post();
        return false;
    }

private:
    void Post() {
        if (m_posted)
            return;
        m_posted = true;
        if (CWnd* window = m_widget ? CWnd::FromWidget(m_widget) : nullptr)
            window->PostMessage(m_message, m_wParam, m_lParam);
        // Deferred, because Post can run inside this object's own event filter; until then
        // m_posted stops a second post.
        deleteLater();
    }

    QPointer<QWidget> m_widget;
    UINT m_message;
    WPARAM m_wParam;
    LPARAM m_lParam;
    bool m_posted = false;
};
} // namespace

void PostMessageWhenShown(CWnd& window, UINT message, WPARAM wParam, LPARAM lParam) {
    QWidget* widget = window.GetWidget();
    QWindow* handle = widget != nullptr ? widget->window()->windowHandle() : nullptr;
    if (handle == nullptr || handle->isExposed() || !widget->isVisible()) {
        window.PostMessage(message, wParam, lParam);
        return;
    }
    new PostOnExposure(*handle, *widget, message, wParam, lParam);
}
