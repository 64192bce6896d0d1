// Where a title tip goes: only over a cell whose text does not fit, as wide as the text, kept on a
// 1024 x 768 screen.
#include "editor/TitleTipPlacement.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {
constexpr CSize kScreen{1024, 768};
constexpr int kOffset = 5;
constexpr int kMargin = 5;

// One placement and the result it must give. The tip rectangle is read only when show is TRUE, so
// the cases that expect no tip leave it empty.
struct Case {
    const char* name;
    CRect cell;
    int textWidth;
    CRect clip;
    BOOL show;
    CRect tip;
};

// GoogleTest prints a parameter with this operator; without it a failure would show the raw bytes
// of the Case.
std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << c.name;
}

class TitleTipPlacementTest : public ::testing::TestWithParam<Case> {};

TEST_P(TitleTipPlacementTest, ShowsOnlyClippedTextAndKeepsTheTipOnTheScreen) {
    const Case& c = GetParam();
    const TitleTipPlacement placed = PlaceTitleTip(c.cell, c.textWidth, kOffset, kMargin, c.clip, kScreen);
    EXPECT_EQ(placed.show, c.show);
    if (!c.show)
        return;
    EXPECT_EQ(placed.tip.left, c.tip.left);
    EXPECT_EQ(placed.tip.top, c.tip.top);
    EXPECT_EQ(placed.tip.right, c.tip.right);
    EXPECT_EQ(placed.tip.bottom, c.tip.bottom);
}

// The expected tips are 10 pixels wider than the text and as high as the cell: a text of 150 in a
// cell at 100 gives 100 to 260. A tip that would pass a screen edge is shifted whole, not cut: 950
// + 210 is 1160, beyond 1024, so it runs from 814 to 1024. In the last two cases the text of 50
// fits the cell, but clip hides part of that cell, so the tip shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, TitleTipPlacementTest,
    ::testing::Values(
        Case{"fits", {100, 50, 200, 70}, 50, {100, 50, 200, 70}, FALSE, {}},
        Case{"fits to the last pixel", {100, 50, 200, 70}, 86, {100, 50, 200, 70}, FALSE, {}},
        Case{"clipped on the right", {100, 50, 200, 70}, 150, {100, 50, 200, 70}, TRUE, {100, 50, 260, 70}},
        Case{"near the right screen edge ends at it",
             {950, 50, 1000, 70},
             200,
             {950, 50, 1000, 70},
             TRUE,
             {814, 50, 1024, 70}},
        Case{"above the screen is moved down",
             {100, -5, 200, 15},
             150,
             {100, -5, 200, 15},
             TRUE,
             {100, 0, 260, 20}},
        Case{"left of the screen is moved right",
             {-20, 50, 80, 70},
             150,
             {-20, 50, 80, 70},
             TRUE,
             {0, 50, 160, 70}},
        Case{"below the screen is moved up",
             {100, 760, 200, 780},
             150,
             {100, 760, 200, 780},
             TRUE,
             {100, 748, 260, 768}},
        Case{"cut at the top by the visible part",
             {100, 50, 200, 70},
             50,
             {100, 55, 200, 70},
             TRUE,
             {100, 50, 160, 70}},
        Case{"start hidden left of the visible part",
             {100, 50, 200, 70},
             50,
             {110, 50, 200, 70},
             TRUE,
             {100, 50, 160, 70}}),
    [](const ::testing::TestParamInfo<Case>& info) {
        // GoogleTest allows only letters, digits and underscores here, and the names must still
        // differ after the replacement.
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });
} // namespace
