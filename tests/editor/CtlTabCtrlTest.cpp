// The tab control keeps disabled tabs out of reach: arrow keys step over them both ways and wrap around,
// requests for a disabled tab count only as steps, and disabling the selected tab moves the selection.
#include "editor/CtlTabCtrl.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/UiTestDriver.h"
#include "resources/dialogs/ClientDialogs.h"

#include <gtest/gtest.h>

namespace {
constexpr UINT kEditorForm = 240;
constexpr int kTabs = 1033;

class CtlTabCtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallClientDialogs();
        ASSERT_TRUE(form.Create(kEditorForm));
        ASSERT_TRUE(tabs.Attach(form.GetDlgItem(kTabs)));
    }
    void MakeTabs(int count, std::initializer_list<int> disabled) {
        for (int i = 0; i < count; ++i)
            tabs.InsertItem(i, "Tab " + std::to_string(i));
        tabs.SetCurSel(0);
        for (int index : disabled)
            ASSERT_TRUE(tabs.EnableTab(index, FALSE));
    }
    CDialog form;
    CCtlTabCtrl tabs;
};

TEST_F(CtlTabCtrlTest, ArrowKeysStepOverDisabledTabsBothWays) {
    struct Step {
        int from;
        WORD key;
        int to;
    };
    // Tabs 0, 1, 2 with 1 disabled.
    const Step steps[] = {
        {0, VK_RIGHT, 2}, {2, VK_RIGHT, 0}, {2, VK_LEFT, 0}, {0, VK_LEFT, 2}, {0, VK_DOWN, 2}, {2, VK_UP, 0},
    };
    MakeTabs(3, {1});
    for (const Step& step : steps) {
        tabs.SetCurSel(step.from);
        tabs.SendMessage(WM_KEYDOWN, step.key);
        EXPECT_EQ(tabs.GetCurSel(), step.to) << "from " << step.from << " key " << step.key;
    }
}

TEST_F(CtlTabCtrlTest, ClickOnADisabledTabKeepsTheCurrentOne) {
    MakeTabs(3, {1});
    ui::SelectTabAsUser(tabs, 1);
    EXPECT_EQ(tabs.GetCurSel(), 0);
    ui::SelectTabAsUser(tabs, 2);
    EXPECT_EQ(tabs.GetCurSel(), 2);
}

TEST_F(CtlTabCtrlTest, SetCurSelToADisabledTabCountsOnlyAsAStep) {
    struct Request {
        int from;
        int target;
        int landing; // -1: refused, the selection stays
    };
    // Six tabs with 3 and 4 disabled.
    const Request requests[] = {
        {0, 3, 2},  // |d| equals the target: a step backward
        {1, 4, -1}, // neither neighbour nor wrap
        {2, 3, 5},  // the next tab: forward past both disabled ones
        {5, 4, 2},  // the previous tab: backward
    };
    MakeTabs(6, {3, 4});
    for (const Request& request : requests) {
        tabs.SetCurSel(request.from);
        const LRESULT answer = tabs.SendMessage(TCM_SETCURSEL, WPARAM(request.target));
        EXPECT_EQ(tabs.GetCurSel(), request.landing < 0 ? request.from : request.landing)
            << request.from << " -> " << request.target;
        if (request.landing < 0) {
            EXPECT_EQ(answer, -1);
        }
    }
}

TEST_F(CtlTabCtrlTest, DisablingTheSelectedTabMovesTheSelection) {
    MakeTabs(3, {});
    tabs.SetCurSel(2);
    ASSERT_TRUE(tabs.EnableTab(2, FALSE));
    EXPECT_EQ(tabs.GetCurSel(), 0);
    ASSERT_TRUE(tabs.EnableTab(1, FALSE));
    // The only enabled tab stays enabled and selected.
    EXPECT_FALSE(tabs.EnableTab(0, FALSE));
    EXPECT_TRUE(tabs.IsTabEnabled(0));
    EXPECT_EQ(tabs.GetCurSel(), 0);
    int position = -1;
    EXPECT_FALSE(tabs.IsTabEnabled(1, &position));
    EXPECT_EQ(position, 1);
    EXPECT_FALSE(tabs.IsTabEnabled(7));
}
} // namespace
