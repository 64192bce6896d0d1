// The rules of document-definition trees and panes that need no window: which drops a tree takes and with
// which effect, how fast it scrolls its pane near the edges during a drag, which scroll bars a pane's
// content needs, and where a scroll request moves a pane's bar.
#include "core/Element.h"
#include "editor/DocDefAutoScroll.h"
#include "editor/DocDefDropRules.h"
#include "editor/DocDefMessages.h"
#include "editor/DocDefPaneScroll.h"
#include "platform/ui/ScrollInfo.h"
#include "platform/ui/WindowMessages.h"

#include <gtest/gtest.h>

namespace {
// Many rows differ from an accepted one in a single value, so a failure points at one condition.
// Between map panes a drop needs the same owner, another pane and a map editor; then a compound
// needs a repeating compound, while a simple item needs a simple target whether or not that
// repeats. Global and special variables carry item type 0 and are taken by simple targets; the
// special one is taken even outside a map editor.
TEST(DocDefDropRules, MapPanesTradeCompoundsOntoRepeatingCompoundsAndSimplesOntoSimples) {
    // kind, same owner, same pane, map editor, item type, target type, target repeats -> accepted
    const struct {
        const char* what;
        // Filled by position, so a member added to or moved within DocDefDrop shifts the meaning
        // of the rows below.
        DocDefDrop drop;
        BOOL accepted;
    } cases[] = {
        {"segment onto a segment used once",
         {dkMapSource, TRUE, FALSE, TRUE, etRecord, etRecord, FALSE},
         FALSE},
        {"segment onto a repeating segment",
         {dkMapSource, TRUE, FALSE, TRUE, etRecord, etRecord, TRUE},
         TRUE},
        {"DTD group onto a repeating loop",
         {dkMapTarget, TRUE, FALSE, TRUE, etDtdChoice, etLoop, TRUE},
         TRUE},
        {"segment onto a field", {dkMapSource, TRUE, FALSE, TRUE, etRecord, etField, TRUE}, FALSE},
        {"field onto a DTD attribute",
         {dkMapSource, TRUE, FALSE, TRUE, etField, etDtdAttribute, FALSE},
         TRUE},
        {"field onto a repeating segment", {dkMapSource, TRUE, FALSE, TRUE, etField, etRecord, TRUE}, FALSE},
        {"within the same pane", {dkMapSource, TRUE, TRUE, TRUE, etField, etField, FALSE}, FALSE},
        {"from another editor", {dkMapTarget, FALSE, FALSE, TRUE, etField, etField, FALSE}, FALSE},
        {"outside a map editor", {dkMapSource, TRUE, FALSE, FALSE, etField, etField, FALSE}, FALSE},
        {"the root onto a field", {dkMapSource, TRUE, FALSE, TRUE, etRoot, etField, FALSE}, FALSE},
        {"a table onto a repeating loop", {dkMapSource, TRUE, FALSE, TRUE, etTable, etLoop, TRUE}, FALSE},
        {"a global onto a field", {dkGlobalVariable, TRUE, FALSE, TRUE, 0, etField, FALSE}, TRUE},
        {"a special variable onto a simple element",
         {dkSpecialVariable, TRUE, FALSE, FALSE, 0, etDtdSimple, FALSE},
         TRUE},
        {"a local onto a segment", {dkLocalVariable, TRUE, FALSE, TRUE, 0, etRecord, TRUE}, FALSE},
        {"a global of another editor", {dkGlobalVariable, FALSE, FALSE, TRUE, 0, etField, FALSE}, FALSE},
        {"a command-tree node", {dkCommandTree, TRUE, FALSE, TRUE, etField, etField, FALSE}, FALSE},
        {"kind 6", {6, TRUE, FALSE, TRUE, etField, etField, FALSE}, FALSE},
        {"an item of no pane", {dkNone, TRUE, FALSE, FALSE, etField, etField, FALSE}, FALSE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AcceptsDocDefDrop(c.drop), c.accepted) << c.what;
}

// A refused drop has no effect whatever keys are down. An accepted one copies; Shift turns that
// into a move, except in a map editor, where it stays a copy.
TEST(DocDefDropRules, ShiftMovesOnlyOutsideAMapEditor) {
    const struct {
        BOOL accepted;
        DWORD keys;
        BOOL map;
        DROPEFFECT effect;
    } cases[] = {{FALSE, MK_SHIFT, FALSE, DROPEFFECT_NONE},
                 {TRUE, MK_LBUTTON, FALSE, DROPEFFECT_COPY},
                 {TRUE, MK_LBUTTON | MK_SHIFT, FALSE, DROPEFFECT_MOVE},
                 {TRUE, MK_LBUTTON | MK_SHIFT, TRUE, DROPEFFECT_COPY}};
    for (const auto& c : cases)
        EXPECT_EQ(DocDefDropEffect(c.accepted, c.keys, c.map), c.effect) << c.keys << "/" << c.map;
}

TEST(DocDefAutoScroll, TheDragScrollsFasterTheFurtherItGoesPastAnEdge) {
    // The edges lie at x 100 and 300 and at y 100 and 400, so a cursor at y 109 is 9 pixels inside
    // the top edge and one at y 395 is 5 inside the bottom edge.
    const CRect pane{100, 100, 300, 400};
    const struct {
        CPoint cursor;
        AutoScrollEdge edge;
        // The smaller the divisor, the faster the scrolling: it falls from 6 at 9 pixels inside to
        // 3 on the edge and stays at 1 from 5 pixels beyond.
        int divisor;
    } cases[] = {
        {{200, 250}, AutoScrollEdge::None, 0},
        {{200, 109}, AutoScrollEdge::Top, 6},    // 9 pixels inside
        {{200, 108}, AutoScrollEdge::Top, 6},    // 8 inside
        {{200, 107}, AutoScrollEdge::Top, 5},    // 7 inside
        {{200, 110}, AutoScrollEdge::None, 0},   // 10 inside: out of the band
        {{200, 100}, AutoScrollEdge::Top, 3},    // at the edge
        {{200, 95}, AutoScrollEdge::Top, 1},     // 5 beyond
        {{200, 40}, AutoScrollEdge::Top, 1},     // far beyond
        {{200, 395}, AutoScrollEdge::Bottom, 5}, // 5 inside
        {{200, 405}, AutoScrollEdge::Bottom, 1},
        {{105, 250}, AutoScrollEdge::Left, 5},
        {{300, 250}, AutoScrollEdge::Right, 3},
        {{105, 105}, AutoScrollEdge::Top, 5}, // a corner: the vertical edge first
    };
    for (const auto& c : cases) {
        const AutoScroll scroll = AutoScrollFor(pane, c.cursor);
        EXPECT_EQ(scroll.edge, c.edge) << c.cursor.x << "," << c.cursor.y;
        // Away from the edges there is no scrolling and so no divisor to check; the 0 in those
        // rows only fills the field.
        if (c.edge != AutoScrollEdge::None)
            EXPECT_EQ(AutoScrollDivisor(scroll.depth), c.divisor) << c.cursor.x << "," << c.cursor.y;
    }
}

// One bar takes room from the other direction and can make the second bar necessary. In a client
// of 400 by 300 with bars of 15, content of 400 by 301 is too tall; the vertical bar leaves 385 of
// width, which 400 exceeds, so both show. At a width of 385 the content just fits beside the bar
// and only the vertical one is needed.
TEST(DocDefPaneScroll, BarsAreNeededWhenTheContentPassesWhatTheOtherBarLeaves) {
    constexpr int kBar = 15;
    const struct {
        const char* what;
        CSize content;
        BOOL horizontal;
        BOOL vertical;
    } cases[] = {
        {"fits", {300, 200}, FALSE, FALSE},
        {"exactly as wide, taller", {400, 301}, TRUE, TRUE},
        {"1 pixel narrower than client minus bar, taller", {384, 301}, FALSE, TRUE},
        {"as wide as client minus bar, taller", {385, 301}, FALSE, TRUE},
        {"wider, 1 pixel lower than client minus bar", {401, 284}, TRUE, FALSE},
        {"wider and taller", {800, 900}, TRUE, TRUE},
        {"exactly the client", {400, 300}, FALSE, FALSE},
    };
    for (const auto& c : cases) {
        // The same thickness is passed for both bars, so these cases would not notice the two
        // being swapped.
        const NeededScrollBars needed = NeededScrollBarsFor(c.content, {400, 300}, kBar, kBar);
        EXPECT_EQ(needed.horizontal, c.horizontal) << c.what;
        EXPECT_EQ(needed.vertical, c.vertical) << c.what;
    }
}

TEST(DocDefPaneScroll, RequestsStepWithinTheRange) {
    // A content of 1000 pixels in a client of 300 (page 301): positions 0 to 700.
    constexpr int kMax = 1000;
    // The highest position is kMax - kPage + 1, here 1000 - 301 + 1 = 700.
    constexpr int kPage = 301;
    constexpr int kLine = 18;
    // Steps are cut off at the ends of the range: a line up from 10 would give -8 and stops at 0,
    // a line down from 690 would give 708 and stops at 700. A page up from 500 gives 500 - 301 =
    // 199. Requests at an end that lead further out answer -1, so the caller can tell that there
    // is nothing to move.
    const struct {
        UINT code;
        int position;
        int moved; // -1: nothing
    } cases[] = {
        {SB_LINEUP, 0, -1},      {SB_LINEUP, 10, 0},         {SB_LINEUP, 100, 82},    {SB_LINEDOWN, 0, 18},
        {SB_LINEDOWN, 690, 700}, {SB_LINEDOWN, 700, -1},     {SB_PAGEUP, 0, -1},      {SB_PAGEUP, 200, 0},
        {SB_PAGEUP, 500, 199},   {SB_PAGEDOWN, 0, 301},      {SB_PAGEDOWN, 600, 700}, {SB_PAGEDOWN, 699, -1},
        {SB_THUMBTRACK, 0, 444}, {SB_THUMBPOSITION, 3, 444}, {SB_TOP, 350, 0},        {SB_BOTTOM, 0, 700},
        {SB_ENDSCROLL, 50, -1},
    };
    // 444 is the thumb position given with each request. Only the two thumb codes may use it, and
    // they take it whatever the current position is.
    for (const auto& c : cases)
        EXPECT_EQ(ScrollRequestPosition(c.code, c.position, kMax, kPage, kLine, 444), c.moved)
            << c.code << " at " << c.position;
}
} // namespace
