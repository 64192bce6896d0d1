// COleDropTarget: a window that takes drops. Once registered on a window, every drag over the window
// reaches these operations with the drag's data, the keys and buttons held (MK_*) and the point in the
// window's client coordinates: OnDragEnter when the drag comes over the window, OnDragOver as it moves,
// OnDragLeave when it leaves without a drop; a drop asks OnDropEx first and, when that answers -1, OnDrop
// with the effect the last enter or over answered. The effects answered go to the window system (copy,
// move or link) and to the drag's source.
#pragma once

#include "platform/ui/Geometry.h"
#include "platform/ui/OleDataObject.h"

class CWnd;
class QObject;

class COleDropTarget {
public:
    COleDropTarget();
    virtual ~COleDropTarget();
    COleDropTarget(const COleDropTarget&) = delete;
    COleDropTarget& operator=(const COleDropTarget&) = delete;

    // FALSE when the window has none or this target is registered already.
    BOOL Register(CWnd* wnd);
    void Revoke();

    virtual DROPEFFECT OnDragEnter(CWnd* wnd, COleDataObject* dataObject, DWORD keyState, CPoint point);
    virtual DROPEFFECT OnDragOver(CWnd* wnd, COleDataObject* dataObject, DWORD keyState, CPoint point);
    // -1 (as a DROPEFFECT): go on with OnDrop; otherwise the drop's effect.
    virtual DROPEFFECT OnDropEx(CWnd* wnd, COleDataObject* dataObject, DROPEFFECT dropDefault,
                                DROPEFFECT dropList, CPoint point);
    virtual BOOL OnDrop(CWnd* wnd, COleDataObject* dataObject, DROPEFFECT dropEffect, CPoint point);
    virtual void OnDragLeave(CWnd* wnd);

private:
    friend struct DropTargetAccess;
    CWnd* m_pWnd = nullptr;
    QObject* m_filter = nullptr;
    DROPEFFECT m_lastEffect = DROPEFFECT_NONE;
};
