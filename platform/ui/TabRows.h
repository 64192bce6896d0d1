// Where the tabs of a tab control lie. Tabs follow each other from the left; on one row the tabs before
// the first shown one are scrolled out to the left. Multi-line, a tab that would pass the right edge
// starts a new row, every row of several is stretched to the full width, and the rows turn so the row of
// the selected tab lies lowest, next to the page below.
#pragma once

#include "platform/ui/Geometry.h"

#include <span>
#include <vector>

struct TabRows {
    static constexpr int kTop = 2;  // the selected tab rises above its row by this much
    static constexpr int kSide = 2; // the first tab starts this far right of the left edge

    std::vector<CRect> items; // one per tab, in tab order
    int rowCount = 0;
    int bottom = kTop;     // below the lowest row
    bool overflow = false; // one row that cannot show every tab

    // The rows for tabs of these widths in `width` pixels.
    static TabRows Layout(std::span<const int> widths, int width, int rowHeight, bool multiLine, int selected,
                          int firstShown);
    // The tab under the point, or -1.
    int HitTest(CPoint point) const;
};
