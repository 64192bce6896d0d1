/*
 * Turns Qt's drag events over a registered window into calls of its COleDropTarget. Register
 * installs a DropEventFilter on the window; the filter converts point, keys and actions and calls
 * DropTargetAccess, which runs the virtual operations, limits their answers to the allowed effects
 * and tells the drag's source. The effect last answered is kept in the target from enter or over
 * until the drop. Target and window may go in either order: Revoke removes the filter, and the
 * filter's destruction makes the target forget the window.
 */
#include "platform/ui/OleDropTarget.h"

#include "platform/ui/DragDropQt.h"
#include "platform/ui/WndQt.h"

#include <QAbstractScrollArea>
#include <QDropEvent>

#include <map>

namespace {
// Finds the target by widget; Register adds entries and Forget removes them.
std::map<const QWidget*, COleDropTarget*>& Targets() {
    static std::map<const QWidget*, COleDropTarget*> targets;
    return targets;
}

// The key state of a drag: the buttons, Shift and Ctrl as a mouse message has them, and Alt.
DWORD KeyStateOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    return DWORD(MouseKeyFlags(buttons, modifiers)) | ((modifiers & Qt::AltModifier) ? MK_ALT : 0);
}

// Qt's drag events of a registered window (and of its viewport) as the target's operations.
class DropEventFilter : public QObject {
public:
    DropEventFilter(COleDropTarget* target, QWidget* window)
        : QObject(window), m_target(target), m_window(window) {}
    // Runs when the window is destroyed with its child filter. The target then holds no dangling
    // pointers and can be registered again.
    ~DropEventFilter() override {
        if (m_target)
            DropTargetAccess::Forget(*m_target);
    }
    // Keeps the destructor from calling back into a target that is revoking itself.
    void Detach() { m_target = nullptr; }

    bool eventFilter(QObject* object, QEvent* event) override {
        if (!m_target)
            return false;
        const QEvent::Type type = event->type();
        if (type == QEvent::DragLeave) {
            RunGuarded([&] { DropTargetAccess::Leave(*m_target); });
            return true;
        }
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
            return false;
        auto* drop = static_cast<QDropEvent*>(event);
        // The event may come from the viewport, whose origin can differ from the window's. With
        // the viewport at (2, 2), a point (10, 5) becomes (12, 7).
        const QPoint at = static_cast<QWidget*>(object)->mapTo(m_window, drop->position().toPoint());
        const CPoint point{at.x(), at.y()};
        const DROPEFFECT allowed = EffectsOf(drop->possibleActions());
        COleDataObject data;
        DataObjectAccess::Attach(data, drop->mimeData());
        const DWORD keys = KeyStateOf(drop->buttons(), drop->modifiers());
        // Remains the answer if the guarded call does not complete, so the drop is then refused.
        DROPEFFECT effect = DROPEFFECT_NONE;
        RunGuarded([&] {
            effect =
                type == QEvent::DragEnter  ? DropTargetAccess::Enter(*m_target, data, keys, point, allowed)
                : type == QEvent::DragMove ? DropTargetAccess::Over(*m_target, data, keys, point, allowed)
                                           : DropTargetAccess::Drop(*m_target, data, point, allowed);
        });
        drop->setDropAction(ActionOf(effect));
        // An entered window keeps hearing of the drag even where it takes nothing, as drop targets do.
        if (effect != DROPEFFECT_NONE || type == QEvent::DragEnter)
            drop->accept();
        else
            drop->ignore();
        return true;
    }

private:
    COleDropTarget* m_target;
    QWidget* m_window;
};
} // namespace

// A window without a widget finds nothing, because Register never stores a null key.
COleDropTarget* DropTargetAccess::Find(const CWnd& wnd) {
    const auto found = Targets().find(wnd.GetWidget());
    return found == Targets().end() ? nullptr : found->second;
}

void DropTargetAccess::Forget(COleDropTarget& target) {
    // Searches by target rather than by widget, since the window may be in the middle of its
    // destruction and is not asked for its widget.
    if (target.m_pWnd)
        for (auto it = Targets().begin(); it != Targets().end();)
            it = it->second == &target ? Targets().erase(it) : std::next(it);
    target.m_pWnd = nullptr;
    target.m_filter = nullptr;
}

DROPEFFECT DropTargetAccess::Enter(COleDropTarget& target, COleDataObject& data, DWORD keyState, CPoint point,
                                   DROPEFFECT allowed) {
    // Effects are bits: an answer of copy or move (3) in a drag that allows only copy (1) becomes
    // 1. The limited value is stored, and Drop later offers it to the target.
    target.m_lastEffect = target.OnDragEnter(target.m_pWnd, &data, keyState, point) & allowed;
    GiveFeedbackToSource(target.m_lastEffect);
    return target.m_lastEffect;
}

DROPEFFECT DropTargetAccess::Over(COleDropTarget& target, COleDataObject& data, DWORD keyState, CPoint point,
                                  DROPEFFECT allowed) {
    target.m_lastEffect = target.OnDragOver(target.m_pWnd, &data, keyState, point) & allowed;
    GiveFeedbackToSource(target.m_lastEffect);
    return target.m_lastEffect;
}

void DropTargetAccess::Leave(COleDropTarget& target) {
    target.m_lastEffect = DROPEFFECT_NONE;
    target.OnDragLeave(target.m_pWnd);
    GiveFeedbackToSource(DROPEFFECT_NONE);
}

DROPEFFECT DropTargetAccess::Drop(COleDropTarget& target, COleDataObject& data, CPoint point,
                                  DROPEFFECT allowed) {
    // Read before the reset, because the drop ends this drag and the next one must not inherit its
    // effect.
    const DROPEFFECT offered = target.m_lastEffect;
    target.m_lastEffect = DROPEFFECT_NONE;
    DROPEFFECT effect = target.OnDropEx(target.m_pWnd, &data, offered, allowed, point);
    // The test for -1 has to come before the masking: -1 has all bits set, so masking it first
    // would look like every allowed effect being accepted.
    if (effect == DROPEFFECT(-1))
        effect = target.OnDrop(target.m_pWnd, &data, offered, point) ? offered : DROPEFFECT_NONE;
    return effect & allowed;
}

COleDropTarget::COleDropTarget() = default;

COleDropTarget::~COleDropTarget() {
    Revoke();
}

BOOL COleDropTarget::Register(CWnd* wnd) {
    QWidget* window = wnd ? wnd->GetWidget() : nullptr;
    // One target serves one window at a time; Revoke must come before registering it elsewhere.
    if (!window || m_pWnd)
        return FALSE;
    m_pWnd = wnd;
    Targets()[window] = this;
    auto* filter = new DropEventFilter(this, window);
    m_filter = filter;
    window->setAcceptDrops(true);
    window->installEventFilter(filter);
    // In a scroll area the viewport covers the content and receives the drag events itself, so the
    // same filter listens on both.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(window)) {
        area->viewport()->setAcceptDrops(true);
        area->viewport()->installEventFilter(filter);
    }
    return TRUE;
}

void COleDropTarget::Revoke() {
    // Forget clears m_filter, so the pointer is taken first. The filter is then detached and
    // deleted, which also removes it from the window and viewport.
    auto* filter = static_cast<DropEventFilter*>(m_filter);
    DropTargetAccess::Forget(*this);
    if (filter) {
        filter->Detach();
        delete filter;
    }
}

// The defaults refuse everything: enter and over answer no effect, and a drop passes from
// OnDropEx's -1 to OnDrop's FALSE, which Drop reports as DROPEFFECT_NONE.
DROPEFFECT COleDropTarget::OnDragEnter(CWnd*, COleDataObject*, DWORD, CPoint) {
    return DROPEFFECT_NONE;
}

DROPEFFECT COleDropTarget::OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint) {
    return DROPEFFECT_NONE;
}

DROPEFFECT COleDropTarget::OnDropEx(CWnd*, COleDataObject*, DROPEFFECT, DROPEFFECT, CPoint) {
    return DROPEFFECT(-1);
}

BOOL COleDropTarget::OnDrop(CWnd*, COleDataObject*, DROPEFFECT, CPoint) {
    return FALSE;
}

void COleDropTarget::OnDragLeave(CWnd*) {}
