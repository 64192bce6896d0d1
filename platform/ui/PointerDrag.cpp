/*
 * Follows a drag in a nested loop: each pass gives the pointer's screen position to the caller's
 * step, shows the cursor it chose and dispatches waiting events. While a ScriptedPointerDrags
 * object exists, queued points take the pointer's place, with no mouse grab and no cursor shown.
 * Dispatched events may destroy the source widget, so both ways hold it in a QPointer and check it
 * afterwards.
 */
#include "platform/ui/PointerDrag.h"

#include "platform/ui/Wnd.h"

#include <QApplication>
#include <QCursor>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <map>

namespace {
// The newest living script object. Each one restores its predecessor when destroyed, so they must
// go in reverse order of creation.
ScriptedPointerDrags* g_scripts = nullptr;
// How long one pass waits for events while the pointer rests.
constexpr int kPassMilliseconds = 20;

QCursor CursorOf(UINT id) {
    static std::map<UINT, QCursor> loaded;
    if (const auto found = loaded.find(id); found != loaded.end())
        return found->second;
    const CursorResource* resource = CursorResources::Find(id);
    QPixmap picture;
    // The fallback is not stored, so a failed id is looked up again next time.
    if (resource == nullptr || !picture.loadFromData(resource->png.data(), uint(resource->png.size()), "PNG"))
        return QCursor(Qt::ForbiddenCursor);
    return loaded.emplace(id, QCursor(picture, resource->hotX, resource->hotY)).first->second;
}
} // namespace

ScriptedPointerDrags::ScriptedPointerDrags() : m_previous(g_scripts) {
    g_scripts = this;
}

ScriptedPointerDrags::~ScriptedPointerDrags() {
    g_scripts = m_previous;
}

BOOL ScriptedPointerDrags::Run(CWnd& source, const PointerDragStep& step) {
    if (m_drags.empty())
        return FALSE;
    const std::vector<Point> points = std::move(m_drags.front());
    // Taken off the queue before it runs, so a drag started from within this one gets the next
    // entry.
    m_drags.erase(m_drags.begin());
    const QPointer<QWidget> widget = source.GetWidget();
    for (const Point& point : points) {
        if (point.before)
            point.before();
        if (widget == nullptr)
            return FALSE;
        const PointerDragPass pass = step(point.screen);
        cursors.push_back(pass.cursor);
        if (!pass.goOn)
            return FALSE;
        QApplication::processEvents();
        if (widget == nullptr)
            return FALSE;
    }
    // A drag queued without points has no place to let go, so it counts as not released.
    return !points.empty();
}

BOOL TrackPointerDrag(CWnd& source, const PointerDragStep& step) {
    if (g_scripts != nullptr)
        return g_scripts->Run(source, step);
    // The source may go while events are dispatched (its window closed meanwhile).
    const QPointer<QWidget> widget = source.GetWidget();
    if (widget == nullptr)
        return FALSE;
    widget->grabMouse();
    // Pushed once here; the loop only changes this entry, so the single restore below undoes it
    // however the loop ends.
    QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    BOOL released = FALSE;
    for (;;) {
        const QPoint at = QCursor::pos();
        const PointerDragPass pass = step(CPoint{at.x(), at.y()});
        if (!pass.goOn)
            break;
        QApplication::changeOverrideCursor(CursorOf(pass.cursor));
        QApplication::processEvents(QEventLoop::AllEvents, kPassMilliseconds);
        // Checked before the button, so a source that vanished during the release still gives
        // FALSE.
        if (widget == nullptr)
            break;
        // Qt updates this state as it handles events, so the loop depends on the dispatch above to
        // notice the release.
        if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
            released = TRUE;
            break;
        }
    }
    QApplication::restoreOverrideCursor();
    if (widget != nullptr)
        widget->releaseMouse();
    return released;
}
