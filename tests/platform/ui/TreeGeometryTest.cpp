// Where a tree view's items are, on the offscreen platform: the walk over the items shown, the rectangles of
// a row and of its text, what lies under a point, the pictures of an image list by index and the row's own
// background through their clear pixels, the picture a drag of an item carries, and a tree that never
// scrolls.
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/RenderedPixels.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/TreeCtrl.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowStyles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// A 32 x 16 bitmap, its left half in one colour and its right half in another.
void PaintHalves(CBitmap& bitmap, COLORREF left, COLORREF right) {
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, 32, 16));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bitmap);
    CBrush leftBrush(left);
    CBrush rightBrush(right);
    const CRect leftHalf{0, 0, 16, 16};
    const CRect rightHalf{16, 0, 32, 16};
    dc.FillRect(&leftHalf, &leftBrush);
    dc.FillRect(&rightHalf, &rightBrush);
}

struct RowPixels {
    COLORREF card = 0;
    COLORREF clear = 0;
    COLORREF besideText = 0;
};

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
    CImageList cards;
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

// A picture laid on the window colour showed a box of that colour beside its card on a selected row, whose
// highlight covers the picture's place: the clear pixels show the row's own background, whatever the colour
// the list was given.
TEST_F(TreeGeometryTest, APicturesClearPixelsShowTheRowsBackgroundSelectedOrNot) {
    CBitmap card;
    CBitmap mask;
    PaintHalves(card, kRed, kRed);
    PaintHalves(mask, kBlack, kWhite);
    ASSERT_TRUE(cards.Create(32, 16, ILC_COLOR16 | ILC_MASK, 1, 1));
    cards.SetBkColor(GetSysColor(COLOR_WINDOW));
    ASSERT_EQ(cards.Add(&card, &mask), 0);
    tree.SetImageList(&cards, TVSIL_NORMAL);
    for (HTREEITEM item : {root, first, second})
        ASSERT_TRUE(tree.SetItemImage(item, 0, 0));
    ASSERT_TRUE(tree.SelectItem(first));

    // Along the middle of a row: in the card's half, in the clear half (which ends a few pixels before the
    // text) and right of the text.
    const auto pixels = [&](HTREEITEM item) {
        const CRect text = Rect(item, TRUE);
        const int middle = (text.top + text.bottom) / 2;
        return RowPixels{ui::RenderedPixel(tree, text.left - 26, middle),
                         ui::RenderedPixel(tree, text.left - 8, middle),
                         ui::RenderedPixel(tree, text.right + 3, middle)};
    };
    const auto selected = pixels(first);
    EXPECT_EQ(selected.card, kRed);
    EXPECT_NE(selected.besideText, GetSysColor(COLOR_WINDOW)) << "the selected row is highlighted";
    EXPECT_EQ(selected.clear, selected.besideText) << "no box of the window colour beside the card";
    const auto plain = pixels(second);
    EXPECT_EQ(plain.card, kRed);
    EXPECT_EQ(plain.clear, GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(plain.besideText, GetSysColor(COLOR_WINDOW));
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
