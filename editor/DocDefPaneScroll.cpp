/*
 * Turns sizes, ranges and request codes into scroll bar needs and positions, without window calls
 * or kept state.
 */
#include "editor/DocDefPaneScroll.h"

#include "platform/ui/ScrollInfo.h"

#include <algorithm>

NeededScrollBars NeededScrollBarsFor(CSize content, CSize client, int verticalBarWidth,
                                     int horizontalBarHeight) {
    const bool wider = content.cx > client.cx;
    const bool taller = content.cy > client.cy;
    NeededScrollBars needed;
    // With content 95 by 200, a client of 100 by 100 and bars of 17, the vertical bar leaves 83
    // columns, so both are needed.
    needed.horizontal = wider || (taller && content.cx > client.cx - verticalBarWidth);
    needed.vertical = taller || (wider && content.cy > client.cy - horizontalBarHeight);
    return needed;
}

int ScrollRequestPosition(UINT code, int position, int max, int page, int line, int thumb) {
    // The last position is max - page + 1: with max 99, page 20 and position 75, remaining is 5
    // and a page down stops at 80.
    const int remaining = max - position - page + 1;
    switch (code) {
    case SB_LINEUP:
        return position == 0 ? -1 : position - std::min(line, position);
    case SB_LINEDOWN:
        return position > max - page ? -1 : position + std::min(line, remaining);
    case SB_PAGEUP:
        return position == 0 ? -1 : position - std::min(page, position);
    case SB_PAGEDOWN:
        return position + page < max ? position + std::min(page, remaining) : -1;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        return thumb;
    case SB_TOP:
        return 0;
    case SB_BOTTOM:
        return std::max(max - page + 1, 0);
    default:
        return -1;
    }
}
