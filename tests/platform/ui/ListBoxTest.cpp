#include "platform/ui/ListBox.h"

#include "platform/ui/ChildControl.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowStyles.h"
#include "tests/platform/ui/TestTemplates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using namespace testdlg;

class ListBoxScrollTest : public ::testing::Test {
protected:
    void SetUp() override {
        Install();
        ASSERT_TRUE(dialog.Create(kStatus));
        dialog.ShowWindow(SW_SHOW);
    }
    CListBox& Lines() { return *dynamic_cast<CListBox*>(dialog.GetDlgItem(kLines)); }

    CDialog dialog;
};

// The scroll bar follows the program's extent, not the entries' widths: entries far narrower than the
// extent still scroll as far as the extent, and the bar goes when the extent fits.
TEST_F(ListBoxScrollTest, HorizontalBarReachesTheExtentWhateverTheEntriesWidths) {
    Lines().AddString("short");
    Lines().SetHorizontalExtent(2000);
    dialog.UpdateWindow();
    ui::HorizontalScroll scroll = ui::HorizontalScrollOf(Lines());
    EXPECT_TRUE(scroll.visible);
    EXPECT_EQ(scroll.reach, 2000);

    for (int i = 0; i < 40; ++i)
        Lines().AddString("line " + std::to_string(i));
    Lines().SetCurSel(39);
    Lines().SetHorizontalExtent(3000);
    dialog.UpdateWindow();
    EXPECT_EQ(ui::HorizontalScrollOf(Lines()).reach, 3000);

    Lines().SetHorizontalExtent(10);
    dialog.UpdateWindow();
    scroll = ui::HorizontalScrollOf(Lines());
    EXPECT_FALSE(scroll.visible);
}

// A run of texts lands where as many single inserts would put it, whatever the list's sorting.
TEST_F(ListBoxScrollTest, InsertStringsPlacesTheRunInItsOrder) {
    Lines().AddString("a");
    Lines().AddString("z");
    EXPECT_EQ(Lines().InsertStrings(1, {"y", "b"}), 4);
    EXPECT_EQ(Lines().InsertStrings(-1, {"c"}), 5);
    EXPECT_EQ(Lines().InsertStrings(0, {}), 5);
    EXPECT_EQ(Lines().InsertStrings(6, {"x"}), LB_ERR);
    EXPECT_EQ(Lines().GetTexts(), (std::vector<std::string>{"a", "y", "b", "z", "c"}));
}

// In a list of several selections, each entry's selection and item data stay with it while lines are
// inserted and deleted before it, and emptying the list leaves nothing selected.
TEST(ListBoxSelectionTest, SelectionAndItemDataFollowTheirEntries) {
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, "host", WS_POPUP, CRect{0, 0, 300, 300}, nullptr));
    CListBox list;
    const DialogControl line{ControlKind::ListBox, 1, "", LBS_EXTENDEDSEL | WS_VSCROLL, 0, 0, 0, 0};
    ASSERT_TRUE(CreateChildControl(list, &CListBox::CreateWidget, line, CRect{0, 0, 200, 200}, &host));
    EXPECT_EQ(list.InsertStrings(-1, {"A", "B", "C", "D"}), 4);
    for (int i = 0; i < 4; ++i)
        list.SetItemData(i, DWORD_PTR(10 + i));
    list.SetSel(-1, TRUE);
    list.SetSel(1, FALSE);
    EXPECT_EQ(list.GetSelItems(), (std::vector<int>{0, 2, 3}));

    list.DeleteString(0);
    list.InsertString(0, "X");
    EXPECT_EQ(list.GetTexts(), (std::vector<std::string>{"X", "B", "C", "D"}));
    EXPECT_EQ(list.GetSelItems(), (std::vector<int>{2, 3}));
    EXPECT_EQ(list.GetSelCount(), 2);
    EXPECT_EQ(list.GetSel(1), 0);
    EXPECT_EQ(list.GetItemData(0), 0u);
    EXPECT_EQ(list.GetItemData(2), 12u);

    list.ResetContent();
    EXPECT_EQ(list.GetSelCount(), 0);
    EXPECT_EQ(list.SetSel(-1, TRUE), 0);
    EXPECT_EQ(list.SetSel(0, TRUE), LB_ERR);
    host.DestroyWindow();
}
} // namespace
