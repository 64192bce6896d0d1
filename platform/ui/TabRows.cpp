/*
 * Computes tab rectangles from widths and finds the tab under a point. Layout takes one of two
 * paths: a single row shifted so that a given tab comes first, or rows broken by RowStarts,
 * stretched and turned. Nothing is kept between calls, so a result is out of date once a width,
 * the selection or the scroll position changes.
 */
#include "platform/ui/TabRows.h"

#include <algorithm>

namespace {
// The index of the first tab of each row, and the number of tabs as the end.
std::vector<std::size_t> RowStarts(std::span<const int> widths, int usable) {
    // With 100 usable pixels, widths 40, 40, 40 give {0, 2, 3}: two rows and the end. The test x >
    // 0 lets a tab wider than the row stand there alone instead of leaving an empty row before it.
    std::vector<std::size_t> starts{0};
    int x = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        if (x > 0 && x + widths[i] > usable) {
            starts.push_back(i);
            x = 0;
        }
        x += widths[i];
    }
    starts.push_back(widths.size());
    return starts;
}
} // namespace

TabRows TabRows::Layout(std::span<const int> widths, int width, int rowHeight, bool multiLine, int selected,
                        int firstShown) {
    TabRows rows;
    rows.items.resize(widths.size());
    if (widths.empty())
        return rows;
    const int usable = std::max(width - 2 * kSide, 1);
    if (!multiLine) {
        const std::size_t first = std::size_t(std::clamp(firstShown, 0, int(widths.size()) - 1));
        int x = kSide;
        for (std::size_t i = first; i < widths.size(); ++i) {
            rows.items[i] = {x, kTop, x + widths[i], kTop + rowHeight};
            x += widths[i];
        }
        // Tabs scrolled out lie left of the control's edge.
        int right = 0;
        for (std::size_t i = first; i-- > 0;) {
            rows.items[i] = {right - widths[i], kTop, right, kTop + rowHeight};
            right -= widths[i];
        }
        rows.rowCount = 1;
        rows.bottom = kTop + rowHeight;
        rows.overflow = first > 0 || x > width - kSide;
        return rows;
    }
    const std::vector<std::size_t> starts = RowStarts(widths, usable);
    rows.rowCount = int(starts.size()) - 1;
    // With no tab selected the last row counts as selected, which leaves the rows in their natural
    // order.
    int selectedRow = rows.rowCount - 1;
    for (int row = 0; row < rows.rowCount; ++row)
        if (selected >= int(starts[std::size_t(row)]) && selected < int(starts[std::size_t(row) + 1]))
            selectedRow = row;
    for (int row = 0; row < rows.rowCount; ++row) {
        const std::size_t begin = starts[std::size_t(row)];
        const std::size_t end = starts[std::size_t(row) + 1];
        int total = 0;
        for (std::size_t i = begin; i < end; ++i)
            total += widths[i];
        // Rows of a multi-row control share the spare width out among their tabs.
        const int spare = rows.rowCount > 1 ? std::max(usable - total, 0) : 0;
        // Of three rows with row 0 selected, rows 0, 1, 2 get places 2, 0, 1. The added 2 *
        // rowCount keeps the dividend positive.
        const int place = (row - selectedRow - 1 + 2 * rows.rowCount) % rows.rowCount;
        const int top = kTop + place * rowHeight;
        int x = kSide;
        for (std::size_t i = begin; i < end; ++i) {
            // The remainder goes to the leftmost tabs: 7 spare pixels among three tabs are shared
            // as 3, 2, 2.
            const int share = spare / int(end - begin) + (int(i - begin) < spare % int(end - begin) ? 1 : 0);
            rows.items[i] = {x, top, x + widths[i] + share, top + rowHeight};
            x += widths[i] + share;
        }
    }
    rows.bottom = kTop + rows.rowCount * rowHeight;
    return rows;
}

int TabRows::HitTest(CPoint point) const {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].PtInRect(point))
            return int(i);
    return -1;
}
