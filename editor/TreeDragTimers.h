// The timers a tree or list runs while something is dragged over it: stopping one, and a tick of a tree's
// scroll timer, which scrolls the tree (or the pane that holds it) one line when the cursor rests near one of
// its edges.
#pragma once

#include "platform/ui/WindowMessages.h"

class CTreeCtrl;
class CWnd;

// Kills the window's timer when it runs and forgets its id.
void StopDragTimer(CWnd& window, UINT_PTR& timer);

// The scroll timer's tick number `tick` over the tree: when the cursor lies in or beyond the 10-pixel band
// along an edge of `scrolled` (the tree itself, or the pane that scrolls it) and the bar can still move that
// way, every `ticksPerStep(depth)`-th tick scrolls `scrolled` one line, depth being how far the cursor is
// beyond the edge (negative inside). The drag image is hidden and the drop highlight taken off during the
// scroll. TRUE when it scrolled.
BOOL ScrollTreeDuringDrag(CTreeCtrl& tree, CWnd& scrolled, unsigned tick, int (*ticksPerStep)(int depth));
