// The static splitter: cells made from a run-time class at their row and column, sizes in order with the
// last track taking the rest, the user's drag of a bar, and cells that hear WM_DESTROY before the splitter
// goes.
#include "platform/ui/SplitterWnd.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/WindowStyles.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> g_destroyedWidths;

// A cell that notes its width when its window goes.
class NotingCell : public CWnd {
    DECLARE_DYNCREATE(NotingCell)

public:
    NotingCell() {
        MapMessage(WM_DESTROY, [this](WPARAM, LPARAM) {
            CRect client;
            GetClientRect(&client);
            g_destroyedWidths.push_back(client.Width());
            return LRESULT(0);
        });
    }

protected:
    void PostNcDestroy() override { delete this; }
};
IMPLEMENT_DYNCREATE(NotingCell, CWnd)

LPARAM At(int x, int y) {
    return LPARAM((y << 16) | (x & 0xFFFF));
}

class SplitterWndTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_destroyedWidths.clear();
        ASSERT_TRUE(m_parent.CreateEx(0, "Parent", WS_POPUP | WS_VISIBLE, {0, 0, 600, 400}, nullptr));
    }
    void TearDown() override { m_parent.DestroyWindow(); }
    CWnd m_parent;
};

TEST_F(SplitterWndTest, CellsTakeTheirSizesInOrderAndTheLastTheRest) {
    CSplitterWnd splitter;
    EXPECT_FALSE(splitter.CreateStatic(&m_parent, 0, 2, WS_CHILD | WS_VISIBLE));
    EXPECT_FALSE(splitter.CreateStatic(&m_parent, 1, 17, WS_CHILD | WS_VISIBLE));
    ASSERT_TRUE(splitter.CreateStatic(&m_parent, 1, 3, WS_CHILD | WS_VISIBLE));
    for (int c = 0; c < 3; ++c)
        ASSERT_TRUE(splitter.CreateView(0, c, RUNTIME_CLASS(NotingCell), {100 * (c + 1), 400}));
    EXPECT_FALSE(splitter.CreateView(0, 1, RUNTIME_CLASS(NotingCell), {10, 10})) << "the cell exists";
    EXPECT_FALSE(splitter.CreateView(1, 0, RUNTIME_CLASS(NotingCell), {10, 10})) << "no such row";
    splitter.RecalcLayout();
    EXPECT_EQ(splitter.GetPane(0, 2)->GetDlgCtrlID(), int(CSplitterWnd::kFirstPaneId) + 2);
    std::vector<int> lefts;
    std::vector<int> widths;
    for (int c = 0; c < 3; ++c) {
        CRect cell;
        splitter.GetPane(0, c)->GetWindowRect(&cell);
        splitter.ScreenToClient(&cell);
        lefts.push_back(cell.left);
        widths.push_back(cell.Width());
    }
    const int bar = CSplitterWnd::kBarSize;
    EXPECT_EQ(lefts, (std::vector<int>{0, 100 + bar, 300 + 2 * bar}));
    EXPECT_EQ(widths, (std::vector<int>{100, 200, 600 - 300 - 2 * bar}));

    // The user drags the first bar 50 pixels to the right.
    splitter.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(100 + bar / 2, 10));
    splitter.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, At(150 + bar / 2, 10));
    splitter.SendMessage(WM_LBUTTONUP, 0, At(150 + bar / 2, 10));
    int current = 0;
    int minimum = 0;
    splitter.GetColumnInfo(0, current, minimum);
    EXPECT_EQ(current, 150);
    splitter.GetColumnInfo(2, current, minimum);
    EXPECT_EQ(current, 600 - 350 - 2 * bar);

    // Each cell hears its end while it still has its width.
    splitter.DestroyWindow();
    EXPECT_EQ(g_destroyedWidths, (std::vector<int>{150, 200, 600 - 350 - 2 * bar}));
}

} // namespace
