/*
 * Follows a held left button across the program's windows, asking the caller's callback for a
 * cursor at each pass and returning the window under the pointer at the end. With a
 * ScriptedMouseDrags object alive, TrackMouseDrag replays its next queued path instead and touches
 * neither mouse nor cursor.
 */
#include "platform/ui/MouseDrag.h"

#include "platform/ui/Wnd.h"

#include <QApplication>
#include <QCursor>
#include <QPointer>
#include <QWidget>

namespace {
ScriptedMouseDrags* g_scripts = nullptr;
// How long one pass waits for events while the pointer rests.
constexpr int kPassMilliseconds = 20;

Qt::CursorShape ShapeOf(DragCursor cursor) {
    switch (cursor) {
    case DragCursor::one:
        return Qt::DragCopyCursor;
    case DragCursor::several:
        return Qt::DragMoveCursor;
    default:
        return Qt::ForbiddenCursor;
    }
}

// The program's window nearest above the widget.
CWnd* WindowOf(QWidget* widget) {
    // Plain child widgets belong to no CWnd, so the search climbs until a parent does.
    for (; widget != nullptr; widget = widget->parentWidget())
        if (CWnd* window = CWnd::FromWidget(widget))
            return window;
    return nullptr;
}

CWnd* WindowUnderPointer() {
    return WindowOf(QApplication::widgetAt(QCursor::pos()));
}
} // namespace

// Script objects nest: each remembers the one it replaces, so they must be destroyed in reverse
// order of creation.
ScriptedMouseDrags::ScriptedMouseDrags() : m_previous(g_scripts) {
    g_scripts = this;
}

ScriptedMouseDrags::~ScriptedMouseDrags() {
    g_scripts = m_previous;
}

CWnd* ScriptedMouseDrags::Run(const DragCursorChoice& cursorOver) {
    if (m_drags.empty())
        return nullptr;
    // The path leaves the queue before the callbacks run; an empty path still uses up one drag and
    // returns nullptr.
    const std::vector<CWnd*> path = std::move(m_drags.front());
    m_drags.erase(m_drags.begin());
    for (CWnd* window : path)
        cursors.push_back(cursorOver(window));
    return path.empty() ? nullptr : path.back();
}

CWnd* TrackMouseDrag(CWnd& source, const DragCursorChoice& cursorOver) {
    if (g_scripts != nullptr)
        return g_scripts->Run(cursorOver);
    // The source may go while messages are dispatched.
    const QPointer<QWidget> widget = source.GetWidget();
    if (widget == nullptr)
        return nullptr;
    widget->grabMouse();
    // Pushes one override cursor, which the loop only replaces, so a single restore is enough.
    QApplication::setOverrideCursor(QCursor(ShapeOf(DragCursor::noDrop)));
    while (QGuiApplication::mouseButtons() & Qt::LeftButton) {
        QApplication::changeOverrideCursor(QCursor(ShapeOf(cursorOver(WindowUnderPointer()))));
        QApplication::processEvents(QEventLoop::AllEvents, kPassMilliseconds);
    }
    CWnd* under = WindowUnderPointer();
    QApplication::restoreOverrideCursor();
    if (widget != nullptr)
        widget->releaseMouse();
    return under;
}
