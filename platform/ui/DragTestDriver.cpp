#include "platform/ui/DragTestDriver.h"

#include "platform/ui/DragDropQt.h"
#include "platform/ui/Wnd.h"

#include <QCursor>
#include <QMimeData>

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

namespace ui {
DragSession::DragSession(const QMimeData& data, DROPEFFECT allowed) : m_data(data), m_allowed(allowed) {}

void DragSession::MovePointer(CPoint screenPoint) {
    QCursor::setPos(screenPoint.x, screenPoint.y);
}

DROPEFFECT DragSession::Enter(CWnd& window, CPoint point, DWORD keyState) {
    CPoint screen = point;
    window.ClientToScreen(&screen);
    if (m_target)
        LeaveTo(screen);
    MovePointer(screen);
    m_point = point;
    m_target = DropTargetAccess::Find(window);
    if (!m_target) {
        GiveFeedbackToSource(DROPEFFECT_NONE);
        return DROPEFFECT_NONE;
    }
    COleDataObject data;
    DataObjectAccess::Attach(data, &m_data);
    return DropTargetAccess::Enter(*m_target, data, keyState, point, m_allowed);
}

DROPEFFECT DragSession::Over(CPoint point, DWORD keyState) {
    if (!m_target) {
        GiveFeedbackToSource(DROPEFFECT_NONE);
        return DROPEFFECT_NONE;
    }
    CPoint screen = point;
    DropTargetAccess::Window(*m_target)->ClientToScreen(&screen);
    MovePointer(screen);
    m_point = point;
    COleDataObject data;
    DataObjectAccess::Attach(data, &m_data);
    return DropTargetAccess::Over(*m_target, data, keyState, point, m_allowed);
}

void DragSession::LeaveTo(CPoint screenPoint) {
    MovePointer(screenPoint);
    if (!m_target)
        return;
    COleDropTarget* left = m_target;
    m_target = nullptr;
    DropTargetAccess::Leave(*left);
}

DROPEFFECT DragSession::Drop() {
    if (!m_target)
        return DROPEFFECT_NONE;
    COleDropTarget* target = m_target;
    m_target = nullptr;
    COleDataObject data;
    DataObjectAccess::Attach(data, &m_data);
    m_result = DropTargetAccess::Drop(*target, data, m_point, m_allowed);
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
