/*
 * Plays drags by sending Qt's drag events straight to widgets, with no blocking system loop.
 * RunDragScript hands the installed script a DragSession, which remembers the window entered, the
 * last point and the last keys. Enter has to come before Over or Drop, since those act on the
 * remembered window, and Drop and LeaveTo forget it again. PointerFollower drives the same session
 * from mouse events instead of scripted steps.
 */
#include "platform/ui/DragTestDriver.h"

#include "platform/ui/DragDropQt.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Wnd.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QDropEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace {
// An empty function means that no script is installed, which is what RunDragScript tests.
ui::DragScript& Script() {
    static ui::DragScript script;
    return script;
}
} // namespace

bool RunDragScript(const QMimeData& mime, DROPEFFECT allowed, DROPEFFECT& effect) {
    if (!Script())
        return false;
    ui::DragSession session(mime, allowed);
    // Running a copy lets the script call SetDragScript without destroying the function that is
    // executing.
    const ui::DragScript script = Script();
    script(session);
    // A drag still over a window when the script ends is cancelled there.
    CPoint outside;
    GetCursorPos(&outside);
    // After a drop the session has no window, so this sends no leave event and the drop's result
    // stands.
    session.LeaveTo(outside);
    effect = session.Result();
    return true;
}

namespace {
Qt::MouseButtons ButtonsOf(DWORD keyState) {
    Qt::MouseButtons buttons;
    if (keyState & MK_LBUTTON)
        buttons |= Qt::LeftButton;
    if (keyState & MK_RBUTTON)
        buttons |= Qt::RightButton;
    if (keyState & MK_MBUTTON)
        buttons |= Qt::MiddleButton;
    return buttons;
}

Qt::KeyboardModifiers ModifiersOf(DWORD keyState) {
    Qt::KeyboardModifiers modifiers;
    if (keyState & MK_SHIFT)
        modifiers |= Qt::ShiftModifier;
    if (keyState & MK_CONTROL)
        modifiers |= Qt::ControlModifier;
    if (keyState & MK_ALT)
        modifiers |= Qt::AltModifier;
    return modifiers;
}

// Gives the part of the window under the point the window system's drag event; the effect it accepted.
template <class Event>
DROPEFFECT Deliver(CWnd& window, CPoint point, DWORD keyState, const QMimeData& data, DROPEFFECT allowed) {
    // The event goes to the child widget under the point, or to the window's own widget where
    // there is no child. A window without a widget answers no effect.
    QWidget* widget = window.GetWidget();
    QWidget* part = widget ? widget->childAt(QPoint(point.x, point.y)) : nullptr;
    if (!part)
        part = widget;
    if (!part)
        return DROPEFFECT_NONE;
    // The point is relative to the window's widget, while the event needs it relative to the
    // receiving part: with a child at (20, 10), the point (25, 18) becomes (5, 8).
    Event event(part->mapFrom(widget, QPoint(point.x, point.y)), ActionsOf(allowed), &data,
                ButtonsOf(keyState), ModifiersOf(keyState));
    QApplication::sendEvent(part, &event);
    // sendEvent returns after the handlers have run, so the answer can be read from the event at
    // once.
    return event.isAccepted() ? EffectsOf(event.dropAction()) : DROPEFFECT_NONE;
}
} // namespace

namespace ui {
// The session keeps a reference to the MIME data, which has to outlive it.
DragSession::DragSession(const QMimeData& data, DROPEFFECT allowed) : m_data(data), m_allowed(allowed) {}

// Moves the real cursor, so that code asking for the pointer's position, such as
// SaveScreenshotWithDragImage, sees where the drag is.
void DragSession::MovePointer(CPoint screenPoint) {
    QCursor::setPos(screenPoint.x, screenPoint.y);
}

DROPEFFECT DragSession::Enter(CWnd& window, CPoint point, DWORD keyState) {
    CPoint screen = point;
    window.ClientToScreen(&screen);
    // The old window has to be left before m_point is overwritten, because LeaveTo uses the old
    // point to find the part that gets the leave event.
    if (m_window)
        LeaveTo(screen);
    MovePointer(screen);
    m_point = point;
    m_keyState = keyState;
    // Over a window that takes no drops the source hears that nothing would happen.
    if (!DropTargetAccess::Find(window)) {
        // m_window is null here, so a following Over or Drop also answers no effect.
        GiveFeedbackToSource(DROPEFFECT_NONE);
        return DROPEFFECT_NONE;
    }
    // The window counts as entered even if its target refuses, so the next Over asks it again.
    m_window = &window;
    return Deliver<QDragEnterEvent>(window, point, keyState, m_data, m_allowed);
}

DROPEFFECT DragSession::Over(CPoint point, DWORD keyState) {
    if (!m_window) {
        GiveFeedbackToSource(DROPEFFECT_NONE);
        return DROPEFFECT_NONE;
    }
    CPoint screen = point;
    m_window->ClientToScreen(&screen);
    MovePointer(screen);
    m_point = point;
    m_keyState = keyState;
    return Deliver<QDragMoveEvent>(*m_window, point, keyState, m_data, m_allowed);
}

// With no window entered, this only moves the pointer, so it may be called at any time.
void DragSession::LeaveTo(CPoint screenPoint) {
    MovePointer(screenPoint);
    CWnd* left = std::exchange(m_window, nullptr);
    QWidget* widget = left ? left->GetWidget() : nullptr;
    if (!widget)
        return;
    // The last point finds the part that the latest enter or move was addressed to.
    QWidget* part = widget->childAt(QPoint(m_point.x, m_point.y));
    QDragLeaveEvent event;
    QApplication::sendEvent(part ? part : widget, &event);
}

// The drop happens at the point and with the keys of the last Enter or Over. Without a window it
// answers no effect and leaves m_result as it was.
DROPEFFECT DragSession::Drop() {
    CWnd* window = std::exchange(m_window, nullptr);
    if (!window)
        return DROPEFFECT_NONE;
    m_result = Deliver<QDropEvent>(*window, m_point, m_keyState, m_data, m_allowed);
    return m_result;
}

namespace {
// The window under a point of the screen whose drop target would hear of a drag there, or nullptr.
CWnd* DropWindowAt(QPoint global) {
    // The search climbs through the parents because the widget under the point is often a child of
    // the window that has the target.
    for (QWidget* widget = QApplication::widgetAt(global); widget != nullptr; widget = widget->parentWidget())
        if (CWnd* wnd = CWnd::FromWidget(widget); wnd != nullptr && DropTargetAccess::Find(*wnd))
            return wnd;
    return nullptr;
}

// Takes the pointer's events while the drag runs, as the window system's drag loop does.
class PointerFollower : public QObject {
public:
    explicit PointerFollower(DragSession& session) : m_session(session) {}

    void Run() {
        // A filter on the application sees the events of every widget, so the drag can be followed
        // from one window to another.
        qApp->installEventFilter(this);
        // A drag whose button never comes up ends after a while rather than hanging the test.
        constexpr int kLongestDragMilliseconds = 10000;
        // The timer is tied to m_loop, so it cannot fire into a loop that is already destroyed.
        // When it ends the loop no Drop has happened, and RunDragScript then cancels the drag.
        QTimer::singleShot(kLongestDragMilliseconds, &m_loop, &QEventLoop::quit);
        m_loop.exec();
        qApp->removeEventFilter(this);
    }

    // Returning true keeps the pointer's moves and releases from the widgets while the drag runs;
    // other events pass through.
    bool eventFilter(QObject* object, QEvent* event) override {
        const QEvent::Type type = event->type();
        // Each event of the pointer reaches its window first, then the widget under it: take it once.
        if (!object->isWindowType() || (type != QEvent::MouseMove && type != QEvent::MouseButtonRelease))
            return false;
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        // The session places the pointer at each step, and the platform reports that as a move of its own:
        // the drag has seen that point already.
        if (mouse.source() != Qt::MouseEventNotSynthesized)
            return true;
        const QPoint global = mouse.globalPosition().toPoint();
        // On a release, buttons() no longer includes the button let go, so releasing the left
        // button gives keys without MK_LBUTTON.
        DWORD keys = (mouse.buttons() & Qt::LeftButton) ? MK_LBUTTON : 0;
        keys |= (mouse.modifiers() & Qt::ShiftModifier) ? MK_SHIFT : 0;
        keys |= (mouse.modifiers() & Qt::ControlModifier) ? MK_CONTROL : 0;
        CWnd* under = DropWindowAt(global);
        CPoint client{global.x(), global.y()};
        if (under != nullptr)
            under->ScreenToClient(&client);
        // Enter leaves the previous window itself, so LeaveTo is needed only when no drop window
        // is under the pointer. A release over a new window enters it first, which gives the Drop
        // below a window to act on.
        if (under != m_over) {
            if (under != nullptr)
                m_session.Enter(*under, client, keys);
            else
                m_session.LeaveTo({global.x(), global.y()});
            m_over = under;
        } else if (under != nullptr && type == QEvent::MouseMove) {
            m_session.Over(client, keys);
        }
        if (type == QEvent::MouseButtonRelease) {
            if (m_over != nullptr)
                m_session.Drop();
            // The release of any button ends the loop, whether or not something was dropped.
            m_loop.quit();
        }
        return true;
    }

private:
    DragSession& m_session;
    // Follows the window the session has entered, so that a change of window can be told from a
    // move within it.
    CWnd* m_over = nullptr;
    QEventLoop m_loop;
};
} // namespace

BOOL SaveScreenshotWithDragImage(CWnd& window, const std::string& path) {
    QWidget* widget = window.GetWidget();
    if (!widget)
        return FALSE;
    // grab renders only the widget, so the drag image has to be painted on top by hand.
    QPixmap picture = widget->grab();
    QPixmap dragImage;
    QPoint hotSpot;
    if (CImageList::IsDragImageShown() && DragPicture(dragImage, hotSpot)) {
        QPainter painter(&picture);
        // The hot spot is the pixel of the image that the pointer holds: with the pointer at (50,
        // 40) and a hot spot of (10, 5), the image is drawn at (40, 35).
        painter.drawPixmap(widget->mapFromGlobal(QCursor::pos()) - hotSpot, dragImage);
    }
    // The folder is created first because save does not create it; if that fails, save fails too
    // and its result reports it.
    QDir().mkpath(QFileInfo(QString::fromStdString(path)).absolutePath());
    return picture.save(QString::fromStdString(path), "PNG");
}

// Blocks until a button is released or the follower's time limit ends the loop.
void FollowPointer(DragSession& session) {
    PointerFollower(session).Run();
}

void SetDragScript(DragScript script) {
    Script() = std::move(script);
}

TestDragData::TestDragData(std::initializer_list<UINT> formats, Origin origin) {
    DragFormats data;
    for (UINT format : formats)
        data[format] = {1, 2, 3};
    // Add takes its own copy, so data can still supply the format names for the MIME data below.
    m_item = DragItems::Add(data);
    // Any id other than this process's makes Attach skip the reference, so adding one is enough to
    // leave the object with no formats.
    const std::int64_t process =
        origin == Origin::ThisProcess ? DragItems::ThisProcess() : DragItems::ThisProcess() + 1;
    // The MIME data is needed only while Attach runs, since the object receives copies of the
    // bytes.
    const std::unique_ptr<QMimeData> mime(DragItems::MakeMimeData(m_item, data, process));
    DataObjectAccess::Attach(m_object, mime.get());
}

// The item is in the table for either origin, so it is removed without asking which one it was.
TestDragData::~TestDragData() {
    DragItems::Remove(m_item);
}
} // namespace ui
