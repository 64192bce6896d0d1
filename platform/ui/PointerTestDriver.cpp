#include "platform/ui/PointerTestDriver.h"

#include "platform/ui/Wnd.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <memory>

// The window system's entry for mouse events, which Qt exports for test drivers (QtTest calls it too).
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);

namespace {
Qt::MouseButtons g_held;
int g_timestamp = 0;
int g_pendingSteps = 0;
// Long enough for a drag loop to take a look at the pointer between two steps.
constexpr int kStepMilliseconds = 40;
constexpr int kWaitMilliseconds = 5000;

// Far apart in time, so that two presses never make a double click, unless the test makes one.
constexpr int kApartMilliseconds = 1000;
constexpr int kDoubleClickGapMilliseconds = 60;

void Deliver(CWnd& window, CPoint point, QEvent::Type type, Qt::MouseButton button,
             int after = kApartMilliseconds) {
    QWidget* widget = window.GetWidget();
    QWindow* top = widget ? widget->window()->windowHandle() : nullptr;
    if (!top)
        return;
    const QPoint global = widget->mapToGlobal(QPoint(point.x, point.y));
    if (QCursor::pos() != global) {
        QCursor::setPos(global);
        // The window system reports the cursor's move later, with the buttons held when it was queued. A
        // press delivered before that report would be followed by a move that says the button is up again.
        if (type == QEvent::MouseButtonPress)
            QApplication::processEvents();
    }
    if (type == QEvent::MouseButtonPress)
        g_held |= button;
    else if (type == QEvent::MouseButtonRelease)
        g_held &= ~button;
    g_timestamp += after;
    qt_handleMouseEvent(top, QPointF(top->mapFromGlobal(global)), QPointF(global), g_held, button, type,
                        Qt::NoModifier, g_timestamp);
}

// A step that is not done yet is tried again, as long as WaitForSteps would wait for it.
void RunNext(std::shared_ptr<std::vector<std::function<BOOL()>>> steps, std::size_t index, int tries = 0) {
    if (index >= steps->size())
        return;
    QTimer::singleShot(kStepMilliseconds, qApp, [steps, index, tries] {
        const BOOL done = (*steps)[index]();
        if (!done && (tries + 1) * kStepMilliseconds < kWaitMilliseconds) {
            RunNext(steps, index, tries + 1);
            return;
        }
        --g_pendingSteps;
        RunNext(steps, index + 1);
    });
}
} // namespace

namespace ui {
void PointerPress(CWnd& window, CPoint point) {
    Deliver(window, point, QEvent::MouseButtonPress, Qt::LeftButton);
}

void PointerMove(CWnd& window, CPoint point) {
    Deliver(window, point, QEvent::MouseMove, Qt::NoButton);
}

void PointerRelease(CWnd& window, CPoint point) {
    Deliver(window, point, QEvent::MouseButtonRelease, Qt::LeftButton);
}

void PointerDoubleClick(CWnd& window, CPoint point) {
    PointerPress(window, point);
    for (QEvent::Type type :
         {QEvent::MouseButtonRelease, QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        Deliver(window, point, type, Qt::LeftButton, kDoubleClickGapMilliseconds);
}

void PointerDrag(CWnd& window, CPoint from, const std::vector<PointerStep>& path) {
    std::vector<std::function<void()>> steps;
    for (const PointerStep& step : path)
        steps.push_back([step] {
            PointerMove(*step.window, step.point);
            if (step.then)
                step.then();
        });
    if (!path.empty())
        steps.push_back([last = path.back()] { PointerRelease(*last.window, last.point); });
    PointerPress(window, from);
    WhileWaiting(std::move(steps));
    const int distance = QApplication::startDragDistance() + 2;
    PointerMove(window, {from.x + distance / 2, from.y});
    PointerMove(window, {from.x + distance, from.y});
    WaitForSteps();
}

void WhileWaiting(std::vector<std::function<void()>> steps) {
    std::vector<std::function<BOOL()>> alwaysDone;
    for (std::function<void()>& step : steps)
        alwaysDone.push_back([step = std::move(step)] {
            step();
            return TRUE;
        });
    WhileWaitingFor(std::move(alwaysDone));
}

void WhileWaitingFor(std::vector<std::function<BOOL()>> steps) {
    g_pendingSteps += int(steps.size());
    RunNext(std::make_shared<std::vector<std::function<BOOL()>>>(std::move(steps)), 0);
}

void WaitForSteps() {
    QElapsedTimer waited;
    waited.start();
    while (g_pendingSteps > 0 && waited.elapsed() < kWaitMilliseconds)
        QApplication::processEvents(QEventLoop::AllEvents, kStepMilliseconds);
    QApplication::processEvents();
}
} // namespace ui
