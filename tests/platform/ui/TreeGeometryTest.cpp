// Where a tree view's items are, on the offscreen platform: the walk over the items shown, the rectangles of
// a row and of its text, what lies under a point, the pictures of an image list by index, the picture a drag
// of an item carries, and a tree that never scrolls.
#include "platform/ui/Bitmap.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/TreeCtrl.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowStyles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
class TreeGeometryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(parent.CreateEx(0, "tree parent", WS_POPUP | WS_VISIBLE, CRect{0, 0, 400, 300}, nullptr));
        ASSERT_TRUE(tree.Create(WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_NOSCROLL,
                                CRect{0, 0, 400, 300}, &parent, 3));
        CBitmap strip;
        ASSERT_TRUE(strip.CreateCompatibleBitmap(nullptr, 64, 16));
        ASSERT_TRUE(images.Create(32, 16, ILC_COLOR4, 2, 2));
        ASSERT_EQ(images.Add(&strip, nullptr), 0);
        tree.SetImageList(&images, TVSIL_NORMAL);
        root = tree.InsertItem("Source: Data Format\\DICT\\ORDERS", 0, 0);
        first = tree.InsertItem("HDR", 1, 1, root);
        second = tree.InsertItem("DETAIL [order lines]", 0, 0, root);
        nested = tree.InsertItem("QTY", 1, 1, second);
        tree.Expand(root, TVE_EXPAND);
    }
    std::vector<HTREEITEM> Shown() const {
        std::vector<HTREEITEM> items;
        for (HTREEITEM item = tree.GetFirstVisibleItem(); item; item = tree.GetNextVisibleItem(item))
            items.push_back(item);
        return items;
    }
    CRect Rect(HTREEITEM item, BOOL textOnly) const {
        CRect rect;
        EXPECT_TRUE(tree.GetItemRect(item, &rect, textOnly));
        return rect;
    }

    CWnd parent;
    CTreeCtrl tree;
    CImageList images;
    HTREEITEM root = nullptr;
    HTREEITEM first = nullptr;
    HTREEITEM second = nullptr;
    HTREEITEM nested = nullptr;
};

TEST_F(TreeGeometryTest, TheWalkGoesOverTheItemsOfOpenBranchesOnly) {
    EXPECT_EQ(Shown(), (std::vector<HTREEITEM>{root, first, second}));
    CRect rect;
    EXPECT_FALSE(tree.GetItemRect(nested, &rect, TRUE));
    tree.Expand(second, TVE_EXPAND);
    EXPECT_EQ(Shown(), (std::vector<HTREEITEM>{root, first, second, nested}));
    EXPECT_TRUE(tree.GetItemRect(nested, &rect, TRUE));
}

TEST_F(TreeGeometryTest, RowsAreOneItemHighAndTextSitsRightOfThePictureAndIndentation) {
    const int height = tree.GetItemHeight();
    ASSERT_GT(height, 0);
    const CRect rootRow = Rect(root, FALSE);
    const CRect firstRow = Rect(first, FALSE);
    EXPECT_EQ(rootRow.top, 0);
    EXPECT_EQ(rootRow.Height(), height);
    EXPECT_EQ(firstRow.top, rootRow.bottom);
    EXPECT_EQ(rootRow.left, 0);
    EXPECT_EQ(rootRow.right, 400);

    const CRect rootText = Rect(root, TRUE);
    const CRect firstText = Rect(first, TRUE);
    const CRect secondText = Rect(second, TRUE);
    EXPECT_GE(rootText.left, 32) << "the text starts after the 32-pixel picture";
    EXPECT_GT(firstText.left, rootText.left) << "a child is indented";
    EXPECT_EQ(secondText.left, firstText.left);
    EXPECT_GT(secondText.Width(), firstText.Width()) << "the text rectangle is as wide as its text";
    EXPECT_LT(rootText.right, 400);
}

TEST_F(TreeGeometryTest, HitTestTellsWhichPartOfWhichItemIsUnderThePoint) {
    tree.MoveWindow(0, 0, 300, 200);
    const CRect text = Rect(second, TRUE);
    const CRect row = Rect(second, FALSE);
    const int middle = (row.top + row.bottom) / 2;
    const struct {
        const char* where;
        CPoint point;
        HTREEITEM item;
        UINT flags;
    } cases[] = {
        {"on the label", {text.left + 2, middle}, second, TVHT_ONITEMLABEL},
        {"on the picture", {text.left - 10, middle}, second, TVHT_ONITEMICON},
        {"right of the label", {text.right + 5, middle}, second, TVHT_ONITEMRIGHT},
        {"on the open sign", {text.left - 32 - 8, middle}, second, TVHT_ONITEMBUTTON},
        {"in the indentation of a leaf",
         {2, (Rect(first, FALSE).top + Rect(first, FALSE).bottom) / 2},
         first,
         TVHT_ONITEMINDENT},
        {"below the tree", {20, 250}, nullptr, TVHT_BELOW},
        {"left of the tree", {-5, 10}, nullptr, TVHT_TOLEFT},
        {"below the last item", {20, Rect(second, FALSE).bottom + 10}, nullptr, TVHT_NOWHERE},
    };
    for (const auto& c : cases) {
        UINT flags = 0;
        EXPECT_EQ(tree.HitTest(c.point, &flags), c.item) << c.where;
        EXPECT_EQ(flags, c.flags) << c.where;
    }
    // A childless item whose children load when it opens shows a sign, and the sign is hit as one.
    ASSERT_TRUE(tree.SetItemHasChildren(first, TRUE));
    const CRect firstRow = Rect(first, FALSE);
    UINT flags = 0;
    EXPECT_EQ(tree.HitTest({Rect(first, TRUE).left - 32 - 8, (firstRow.top + firstRow.bottom) / 2}, &flags),
              first);
    EXPECT_EQ(flags, TVHT_ONITEMBUTTON);
    EXPECT_EQ(TVHT_ONITEMLABEL & TVHT_ONITEM, TVHT_ONITEMLABEL);
}

TEST_F(TreeGeometryTest, ItemsShowTheirImageListPicturesByIndex) {
    int image = -1;
    int selected = -1;
    ASSERT_TRUE(tree.GetItemImage(first, image, selected));
    EXPECT_EQ(image, 1);
    EXPECT_EQ(selected, 1);
    ASSERT_TRUE(tree.SetItemImage(first, 0, 1));
    ASSERT_TRUE(tree.GetItemImage(first, image, selected));
    EXPECT_EQ(image, 0);
    EXPECT_EQ(selected, 1);
    const HTREEITEM plain = tree.InsertItem("no picture", root);
    ASSERT_TRUE(tree.GetItemImage(plain, image, selected));
    EXPECT_EQ(image, -1);
}

TEST_F(TreeGeometryTest, ADragImageShowsTheItemsPictureAndText) {
    std::unique_ptr<CImageList> picture(tree.CreateDragImage(second));
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->GetImageCount(), 1);
    IMAGEINFO info;
    ASSERT_TRUE(picture->GetImageInfo(0, &info));
    EXPECT_GT(info.rcImage.Width(), 32 + Rect(first, TRUE).Width());
    EXPECT_GE(info.rcImage.Height(), 16);
}

TEST_F(TreeGeometryTest, ATreeThatNeverScrollsShowsNoBarsWhenSmall) {
    tree.MoveWindow(0, 0, 40, 20);
    tree.Expand(second, TVE_EXPAND);
    EXPECT_FALSE(ui::HorizontalScrollOf(tree).visible);
    EXPECT_EQ(tree.GetFirstVisibleItem(), root);
    tree.SetDropHighlight(nested);
    EXPECT_EQ(tree.GetDropHilightItem(), nested);
    tree.SetDropHighlight(nullptr);
    EXPECT_EQ(tree.GetDropHilightItem(), nullptr);
}
} // namespace
