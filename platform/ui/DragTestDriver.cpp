#include "platform/ui/DragTestDriver.h"

#include "platform/ui/DragDropQt.h"
#include "platform/ui/Wnd.h"

#include <QApplication>
#include <QCursor>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

#include <utility>

namespace {
ui::DragScript& Script() {
    static ui::DragScript script;
    return script;
}
} // namespace

bool RunDragScript(const QMimeData& mime, DROPEFFECT allowed, DROPEFFECT& effect) {
    if (!Script())
        return false;
    ui::DragSession session(mime, allowed);
    const ui::DragScript script = Script();
    script(session);
    // A drag still over a window when the script ends is cancelled there.
    CPoint outside;
    GetCursorPos(&outside);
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
    QWidget* widget = window.GetWidget();
    QWidget* part = widget ? widget->childAt(QPoint(point.x, point.y)) : nullptr;
    if (!part)
        part = widget;
    if (!part)
        return DROPEFFECT_NONE;
    Event event(part->mapFrom(widget, QPoint(point.x, point.y)), ActionsOf(allowed), &data,
                ButtonsOf(keyState), ModifiersOf(keyState));
    QApplication::sendEvent(part, &event);
    return event.isAccepted() ? EffectsOf(event.dropAction()) : DROPEFFECT_NONE;
}
} // namespace

namespace ui {
DragSession::DragSession(const QMimeData& data, DROPEFFECT allowed) : m_data(data), m_allowed(allowed) {}

void DragSession::MovePointer(CPoint screenPoint) {
    QCursor::setPos(screenPoint.x, screenPoint.y);
}

DROPEFFECT DragSession::Enter(CWnd& window, CPoint point, DWORD keyState) {
    CPoint screen = point;
    window.ClientToScreen(&screen);
    if (m_window)
        LeaveTo(screen);
    MovePointer(screen);
    m_point = point;
    m_keyState = keyState;
    // Over a window that takes no drops the source hears that nothing would happen.
    if (!DropTargetAccess::Find(window)) {
        GiveFeedbackToSource(DROPEFFECT_NONE);
        return DROPEFFECT_NONE;
    }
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

void DragSession::LeaveTo(CPoint screenPoint) {
    MovePointer(screenPoint);
    CWnd* left = std::exchange(m_window, nullptr);
    QWidget* widget = left ? left->GetWidget() : nullptr;
    if (!widget)
        return;
    QWidget* part = widget->childAt(QPoint(m_point.x, m_point.y));
    QDragLeaveEvent event;
    QApplication::sendEvent(part ? part : widget, &event);
}

DROPEFFECT DragSession::Drop() {
    CWnd* window = std::exchange(m_window, nullptr);
    if (!window)
        return DROPEFFECT_NONE;
    m_result = Deliver<QDropEvent>(*window, m_point, m_keyState, m_data, m_allowed);
    return m_result;
}

void SetDragScript(DragScript script) {
    Script() = std::move(script);
}

TestDragData::TestDragData(std::initializer_list<UINT> formats, Origin origin) {
    DragFormats data;
    for (UINT format : formats)
        data[format] = {1, 2, 3};
    m_item = DragItems::Add(data);
    const std::int64_t process =
        origin == Origin::ThisProcess ? DragItems::ThisProcess() : DragItems::ThisProcess() + 1;
    const std::unique_ptr<QMimeData> mime(DragItems::MakeMimeData(m_item, data, process));
    DataObjectAccess::Attach(m_object, mime.get());
}

TestDragData::~TestDragData() {
    DragItems::Remove(m_item);
}
} // namespace ui
