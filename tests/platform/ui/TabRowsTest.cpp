// Where tabs lie: rows that wrap share the spare width and turn so the selected tab's row is lowest; one
// row scrolls, the tabs before the first shown lying left of the edge.
#include "platform/ui/TabRows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
constexpr int kRowHeight = 20;
const std::vector<int> kWidths{50, 60, 70, 80};

TEST(TabRows, WrappedRowsFillTheWidthAndTheSelectedRowLiesLowest) {
    struct Case {
        int selected;
        int topOfFirstRow; // the row of tabs 0 and 1
        int topOfSecondRow;
    };
    // 156 usable pixels: 50 + 60 fit, 70 does not; 70 + 80 fit.
    const Case cases[] = {{0, TabRows::kTop + kRowHeight, TabRows::kTop},
                          {3, TabRows::kTop, TabRows::kTop + kRowHeight}};
    for (const Case& c : cases) {
        const TabRows rows = TabRows::Layout(kWidths, 160, kRowHeight, true, c.selected, 0);
        ASSERT_EQ(rows.rowCount, 2);
        EXPECT_EQ(rows.bottom, TabRows::kTop + 2 * kRowHeight);
        EXPECT_EQ(rows.items[0].top, c.topOfFirstRow) << c.selected;
        EXPECT_EQ(rows.items[1].top, c.topOfFirstRow) << c.selected;
        EXPECT_EQ(rows.items[2].top, c.topOfSecondRow) << c.selected;
        // Each row reaches the right edge, its tabs abutting.
        EXPECT_EQ(rows.items[1].left, rows.items[0].right);
        EXPECT_EQ(rows.items[1].right, 160 - TabRows::kSide);
        EXPECT_EQ(rows.items[3].right, 160 - TabRows::kSide);
        EXPECT_EQ(rows.HitTest({rows.items[2].left, rows.items[2].top}), 2);
    }
    // Tabs that fit on one row keep their widths.
    const TabRows wide = TabRows::Layout(kWidths, 400, kRowHeight, true, 0, 0);
    EXPECT_EQ(wide.rowCount, 1);
    EXPECT_EQ(wide.items[3].right, TabRows::kSide + 260);
}

TEST(TabRows, OneRowScrollsTabsOutToTheLeft) {
    const TabRows rows = TabRows::Layout(kWidths, 160, kRowHeight, false, 2, 2);
    EXPECT_EQ(rows.rowCount, 1);
    EXPECT_TRUE(rows.overflow);
    EXPECT_EQ(rows.items[2].left, TabRows::kSide);
    EXPECT_EQ(rows.items[1].right, 0);
    EXPECT_EQ(rows.HitTest({0, TabRows::kTop}), -1);
    EXPECT_FALSE(TabRows::Layout(kWidths, 400, kRowHeight, false, 0, 0).overflow);
}
} // namespace
