// A plain window's own scroll bars on the offscreen platform: what a bar holds and how its position is kept
// in range, the room shown bars take from the client area, the user's use of a bar reaching the window as
// its scroll message, and scrolling the window's children.
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/TreeCtrl.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/Wnd.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// Records its scroll requests; a line down moves its bar by 10 as the window's own handling would.
class ScrolledWindow : public CWnd {
public:
    ScrolledWindow() {
        MapMessage(WM_VSCROLL, [this](WPARAM wParam, LPARAM) {
            codes.push_back(LOWORD(DWORD(wParam)));
            if (LOWORD(DWORD(wParam)) == SB_LINEDOWN)
                SetScrollPos(SB_VERT, GetScrollPos(SB_VERT) + 10);
            return LRESULT(0);
        });
    }
    std::vector<UINT> codes;
};

class WindowScrollBarsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.CreateEx(0, "scrolled", WS_POPUP | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL,
                                    CRect{0, 0, 300, 200}, nullptr));
    }
    void SetRange(int bar, int max, UINT page, int position) {
        SCROLLINFO info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMax = max;
        info.nPage = page;
        info.nPos = position;
        ASSERT_TRUE(window.SetScrollInfo(bar, &info));
    }

    ScrolledWindow window;
};

TEST_F(WindowScrollBarsTest, PositionStaysBetweenZeroAndTheLastPage) {
    const struct {
        int max;
        UINT page;
        int asked;
        int position;
        int limit;
    } cases[] = {{500, 101, 450, 400, 400},
                 {500, 101, -3, 0, 400},
                 {500, 101, 120, 120, 400},
                 {80, 201, 30, 0, 0},
                 {500, 0, 500, 500, 500}};
    for (const auto& c : cases) {
        SetRange(SB_VERT, c.max, c.page, c.asked);
        EXPECT_EQ(window.GetScrollPos(SB_VERT), c.position) << c.max << "/" << c.page << "/" << c.asked;
        EXPECT_EQ(window.GetScrollLimit(SB_VERT), c.limit);
    }
    SetRange(SB_HORZ, 900, 301, 10);
    EXPECT_EQ(window.SetScrollPos(SB_HORZ, 700), 10);
    SCROLLINFO info;
    ASSERT_TRUE(window.GetScrollInfo(SB_HORZ, &info));
    EXPECT_EQ(info.nPos, 600);
    EXPECT_EQ(info.nMax, 900);
    EXPECT_EQ(info.nPage, 301u);
}

TEST_F(WindowScrollBarsTest, ShownBarsTakeTheirRoomFromTheClientArea) {
    const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
    const int barHeight = GetSystemMetrics(SM_CYHSCROLL);
    ASSERT_GT(barWidth, 0);
    ASSERT_GT(barHeight, 0);
    CRect client;
    window.GetClientRect(&client);
    EXPECT_EQ(client.Width(), 300);
    window.ShowScrollBar(SB_VERT, TRUE);
    window.GetClientRect(&client);
    EXPECT_EQ(client.Width(), 300 - barWidth);
    EXPECT_EQ(client.Height(), 200);
    window.ShowScrollBar(SB_BOTH, TRUE);
    window.GetClientRect(&client);
    EXPECT_EQ(client.Height(), 200 - barHeight);
    window.ShowScrollBar(SB_BOTH, FALSE);
    window.GetClientRect(&client);
    EXPECT_EQ(client.Width(), 300);
    EXPECT_EQ(client.Height(), 200);
}

TEST_F(WindowScrollBarsTest, TheUsersRequestReachesTheWindowWhichMovesTheBar) {
    SetRange(SB_VERT, 1000, 201, 0);
    window.ShowScrollBar(SB_VERT, TRUE);
    const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
    // A click on the track below the thumb asks for the next page; the window takes only line steps.
    ui::ClickMouse(window, {300 - barWidth / 2, 180});
    ASSERT_FALSE(window.codes.empty());
    EXPECT_EQ(window.codes.front(), SB_PAGEDOWN);
    EXPECT_EQ(window.codes.back(), SB_ENDSCROLL);
    EXPECT_EQ(window.GetScrollPos(SB_VERT), 0);
}

TEST_F(WindowScrollBarsTest, ScrollingMovesTheChildrenButNotTheBars) {
    CWnd child;
    ASSERT_TRUE(child.CreateEx(0, "child", WS_CHILD | WS_VISIBLE, CRect{10, 40, 60, 90}, &window, 7));
    window.ShowScrollBar(SB_BOTH, TRUE);
    window.ScrollWindow(-4, -25);
    CRect place;
    child.GetWindowRect(&place);
    window.ScreenToClient(&place);
    EXPECT_EQ(place.left, 6);
    EXPECT_EQ(place.top, 15);
    CRect client;
    window.GetClientRect(&client);
    EXPECT_EQ(client.Width(), 300 - GetSystemMetrics(SM_CXVSCROLL));
}
// A tree control scrolls itself: its bar answers the position, and a line step of its scroll message moves
// it.
TEST(ControlScrollBars, ATreeAnswersItsOwnPositionAndTakesLineSteps) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "parent", WS_POPUP | WS_VISIBLE, CRect{0, 0, 200, 120}, nullptr));
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE, CRect{0, 0, 200, 120}, &parent, 10));
    for (int i = 0; i < 40; ++i)
        tree.InsertItem("item " + std::to_string(i));
    ui::ProcessPendingEvents();
    ASSERT_GT(tree.GetScrollLimit(SB_VERT), 0);
    EXPECT_EQ(tree.GetScrollPos(SB_VERT), 0);
    tree.SendMessage(WM_VSCROLL, MAKEWPARAM(WORD(SB_LINEDOWN), 0));
    tree.SendMessage(WM_VSCROLL, MAKEWPARAM(WORD(SB_LINEDOWN), 0));
    const int down = tree.GetScrollPos(SB_VERT);
    EXPECT_GT(down, 0);
    tree.SendMessage(WM_VSCROLL, MAKEWPARAM(WORD(SB_LINEUP), 0));
    EXPECT_LT(tree.GetScrollPos(SB_VERT), down);
    tree.DestroyWindow();
    parent.DestroyWindow();
}
} // namespace
