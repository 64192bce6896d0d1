/*
 * Picks the pane edge a drag should scroll towards and turns the cursor's depth there into a tick
 * divisor.
 */
#include "editor/DocDefAutoScroll.h"

#include <algorithm>

namespace {
constexpr int kBand = 10;
} // namespace

AutoScroll AutoScrollFor(const CRect& pane, CPoint cursor) {
    const struct {
        AutoScrollEdge edge;
        int depth;
    } edges[] = {{AutoScrollEdge::Top, pane.top - cursor.y},
                 {AutoScrollEdge::Bottom, cursor.y - pane.bottom},
                 {AutoScrollEdge::Left, pane.left - cursor.x},
                 {AutoScrollEdge::Right, cursor.x - pane.right}};
    // The first match wins, so a corner scrolls vertically. A cursor exactly 10 pixels inside has
    // depth -10 and does not match.
    for (const auto& candidate : edges)
        if (candidate.depth > -kBand)
            return {candidate.edge, candidate.depth};
    return {};
}

// Integer division makes the steps: depth -9 gives 6 - 0 = 6, depth 0 gives 6 - 3 = 3, and depth 5
// gives 6 - 5 = 1, where the lower bound holds it.
int AutoScrollDivisor(int depth) {
    return std::max(1, 6 - (depth + kBand) / 3);
}
