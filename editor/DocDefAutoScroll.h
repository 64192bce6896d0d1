// How a document-definition tree scrolls its pane while a drag hovers near the pane's edges: the edge the
// cursor is within 10 pixels of (or beyond), top and bottom before left and right, and how often the pane
// scrolls there: every sixth scroll-timer tick just inside the band, every third at the edge, every tick
// from 5 pixels beyond it on.
#pragma once

#include "platform/ui/Geometry.h"

enum class AutoScrollEdge { None, Top, Bottom, Left, Right };

struct AutoScroll {
    AutoScrollEdge edge = AutoScrollEdge::None;
    // How far the cursor is beyond the edge (negative inside the pane).
    int depth = 0;
};

// `pane` is the pane's client rectangle and `cursor` the cursor, both in screen coordinates.
AutoScroll AutoScrollFor(const CRect& pane, CPoint cursor);
// The number of ticks between two scroll steps at that depth (at least 1).
int AutoScrollDivisor(int depth);
