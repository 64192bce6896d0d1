/*
 * Turns a widget's Qt resize events into WM_SIZE for the window behind it, through an event filter
 * that a property on the widget keeps from being installed twice.
 */
#include "platform/ui/SizeMessages.h"

#include "platform/ui/WndQt.h"

#include <QResizeEvent>

namespace {
constexpr const char* kInstalled = "vlSizeMessages";

class SizeMessageFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Resize)
            return false;
        const QSize size = static_cast<QResizeEvent*>(event)->size();
        if (CWnd* wnd = CWnd::FromWidget(static_cast<QWidget*>(object)))
            RunGuarded([&] {
                wnd->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(WORD(size.width()), WORD(size.height())));
            });
        // The event goes on to the widget, which still handles its own resize.
        return false;
    }
};
} // namespace

void SendSizeMessages(CWnd& wnd) {
    QWidget* widget = wnd.GetWidget();
    if (!widget || widget->property(kInstalled).toBool())
        return;
    widget->setProperty(kInstalled, true);
    // The widget is the filter's parent and deletes it.
    widget->installEventFilter(new SizeMessageFilter(widget));
}
