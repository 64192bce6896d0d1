/*
 * Handles the timer side of dragging over a tree, keeping no state of its own: the caller holds
 * the timer id and counts the ticks.
 */
#include "editor/TreeDragTimers.h"

#include "editor/DocDefAutoScroll.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ScrollInfo.h"
#include "platform/ui/TreeCtrl.h"
#include "platform/ui/WindowMessages.h"

void StopDragTimer(CWnd& window, UINT_PTR& timer) {
    // An id of 0 means no timer runs; resetting it below makes a second stop harmless.
    if (timer == 0)
        return;
    window.KillTimer(timer);
    timer = 0;
}

BOOL ScrollTreeDuringDrag(CTreeCtrl& tree, CWnd& scrolled, unsigned tick, int (*ticksPerStep)(int depth)) {
    CPoint cursor;
    GetCursorPos(&cursor);
    CRect area;
    scrolled.GetClientRect(&area);
    scrolled.ClientToScreen(&area);
    const AutoScroll scroll = AutoScrollFor(area, cursor);
    if (scroll.edge == AutoScrollEdge::None)
        return FALSE;
    const bool vertical = scroll.edge == AutoScrollEdge::Top || scroll.edge == AutoScrollEdge::Bottom;
    const bool back = scroll.edge == AutoScrollEdge::Top || scroll.edge == AutoScrollEdge::Left;
    const int bar = vertical ? SB_VERT : SB_HORZ;
    const int position = scrolled.GetScrollPos(bar);
    // A bar already at its end returns before the drag image is touched, so nothing flickers.
    if ((back && position <= 0) || (!back && position >= scrolled.GetScrollLimit(bar)))
        return FALSE;
    // With 3 ticks per step, ticks 0, 3 and 6 scroll; ticksPerStep must not return 0, which would
    // divide by zero.
    if (tick % unsigned(ticksPerStep(scroll.depth)) != 0)
        return FALSE;
    CImageList::DragShowNolock(FALSE);
    const HTREEITEM highlight = tree.GetDropHilightItem();
    tree.SetDropHighlight(nullptr);
    scrolled.SendMessage(vertical ? WM_VSCROLL : WM_HSCROLL,
                         MAKEWPARAM(WORD(back ? SB_LINEUP : SB_LINEDOWN), 0));
    tree.SetDropHighlight(highlight);
    CImageList::DragShowNolock(TRUE);
    return TRUE;
}
