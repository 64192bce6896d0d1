#include "platform/ui/ListBox.h"

#include "platform/ui/Dialog.h"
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
} // namespace
