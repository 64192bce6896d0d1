// The tab control keeps disabled tabs out of reach: arrow keys step over them both ways and wrap around,
// requests for a disabled tab count only as steps, and disabling the selected tab moves the selection.
// Tabs show images from the control's image list, wrap onto rows with the selected row lowest, and scroll
// on a single row.
#include "editor/CtlTabCtrl.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/OwnerDrawDC.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowStyles.h"
#include "resources/dialogs/ClientDialogs.h"
#include "resources/images/ClientImages.h"
#include "tests/platform/ui/GuiTestEnvironment.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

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

std::vector<unsigned char> ReadFile(const std::string& name) {
    std::ifstream in(std::string(VL_TEST_DATA) + "/editor/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Two one-pixel pictures side by side, white then blue, and a black mask that hides nothing.
constexpr UINT kWhiteBlueBitmap = 64001;
constexpr UINT kBlackMask = 64002;
const std::vector<unsigned char> kWhiteBluePng = ReadFile("tab-white-blue.png");
const std::vector<unsigned char> kBlackMaskPng = ReadFile("tab-black-mask.png");
const BitmapResource kWhiteBlue{kWhiteBlueBitmap, kWhiteBluePng};
const BitmapResource kBlack{kBlackMask, kBlackMaskPng};
const BitmapResource* const kTestBitmaps[] = {&kWhiteBlue, &kBlack};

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
TEST_F(CtlTabCtrlTest, TabImagesComeFromTheImageListAndAnswerMinusOneOtherwise) {
    BitmapResources::Install(kTestBitmaps);
    InstallClientImages();
    MakeTabs(3, {});
    EXPECT_EQ(tabs.SetTabBitmap(0, kWhiteBlueBitmap), -1); // no image list yet
    CImageList images;
    ASSERT_TRUE(images.Create(1, 1, ILC_COLOR32 | ILC_MASK, 4, 4));
    tabs.SetImageList(&images);

    struct Call {
        int tab;
        UINT bitmap;
        int mask;
        int answer;
    };
    const Call calls[] = {
        {0, kWhiteBlueBitmap, -1, 0},         // the bitmap masks itself; two pictures, the first is answered
        {1, kWhiteBlueBitmap, kBlackMask, 2}, // nothing masked
        {3, kWhiteBlueBitmap, -1, -1},        // no such tab
        {2, 4711, -1, -1},                    // no such bitmap
        {2, kWhiteBlueBitmap, 4711, -1},      // no such mask
    };
    for (const Call& call : calls)
        EXPECT_EQ(tabs.SetTabBitmap(call.tab, call.bitmap, call.mask), call.answer) << call.tab;
    EXPECT_EQ(tabs.SetTabIcon(2, LoadIcon(2)), 4);
    EXPECT_EQ(tabs.SetTabIcon(2, nullptr), -1);
    TCITEM item;
    item.mask = TCIF_IMAGE;
    ASSERT_TRUE(tabs.GetItem(1, &item));
    EXPECT_EQ(item.iImage, 2);

    // White is transparent where the bitmap was its own mask, drawn where the black mask kept it.
    COwnerDrawDC dc(&form);
    CBrush red(RGB(255, 0, 0));
    const CRect area{0, 0, 4, 1};
    dc.FillRect(&area, &red);
    for (int image = 0; image < 4; ++image)
        images.Draw(&dc, image, {image, 0}, ILD_TRANSPARENT);
    EXPECT_EQ(dc.GetPixel(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(dc.GetPixel(1, 0), RGB(0, 0, 255));
    EXPECT_EQ(dc.GetPixel(2, 0), RGB(255, 255, 255));
    EXPECT_EQ(dc.GetPixel(3, 0), RGB(0, 0, 255));
}

TEST_F(CtlTabCtrlTest, TabsWrapOntoRowsWithTheSelectedRowLowestOrScrollOnOneRow) {
    form.MoveWindow(0, 0, 420, 300);
    tabs.MoveWindow(8, 8, 260, 200);
    for (const char* title : {"General", "Details", "Elements", "Segments", "Comments", "Usages", "Notes"})
        tabs.InsertItem(tabs.GetItemCount(), title);
    const int last = tabs.GetItemCount() - 1;
    auto lowest = [&] {
        LONG bottom = 0;
        for (int i = 0; i <= last; ++i) {
            CRect r;
            tabs.GetItemRect(i, &r);
            bottom = std::max(bottom, r.bottom);
        }
        return bottom;
    };
    ASSERT_TRUE(tabs.GetStyle() & TCS_MULTILINE);
    ASSERT_GT(tabs.GetRowCount(), 1);
    for (int selected : {0, last}) {
        tabs.SetCurSel(selected);
        CRect r;
        tabs.GetItemRect(selected, &r);
        EXPECT_EQ(r.bottom, lowest()) << selected;
    }
    InstallClientImages();
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 4, 4));
    tabs.SetImageList(&images);
    for (const auto& [tab, bitmap] : {std::pair{0, 145u}, std::pair{3, 151u}, std::pair{4, 154u}})
        EXPECT_GE(tabs.SetTabBitmap(tab, bitmap), 0) << tab;
    EXPECT_GE(tabs.SetTabIcon(5, LoadIcon(2)), 0);
    tabs.EnableTab(3, FALSE);
    form.ShowWindow(SW_SHOW);
    guitest::Screenshot(form, "tab-control-rows");

    tabs.ModifyStyle(TCS_MULTILINE, 0);
    EXPECT_EQ(tabs.GetRowCount(), 1);
    // The selected last tab is scrolled into view left of the scroll arrows; the first is scrolled out.
    CRect client;
    tabs.GetClientRect(&client);
    CRect first;
    tabs.GetItemRect(0, &first);
    CRect selected;
    tabs.GetItemRect(last, &selected);
    EXPECT_LE(selected.right, client.right - 34);
    EXPECT_LE(first.right, 0);
    guitest::Screenshot(form, "tab-control-single-row");
}
} // namespace
