// The program's tree control on the offscreen platform: its styles, the expansion queries (an item counts
// as expanded only while it has children), what its parent hears when the user opens an item or starts
// dragging one, and the out-of-memory notice.
#include "editor/CtlTree.h"

#include "platform/base/Seams.h"
#include "platform/ui/TreeItemClicks.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowStyles.h"
#include "tests/platform/ui/GuiTestEnvironment.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {
constexpr UINT kTreeId = 4712;

// Records the tree notices it gets and answers TVN_ITEMEXPANDING as told.
class TreeParent : public CWnd {
public:
    // Copies, since the structure behind lParam belongs to the sender and need not outlive the
    // call.
    std::vector<NMTREEVIEW> notices;
    // Answer given to TVN_ITEMEXPANDING: TRUE keeps the item closed, FALSE lets it open.
    LRESULT refuseExpanding = FALSE;

protected:
    // The base class gets the notice first, and one it handles is neither recorded nor answered
    // here. For the rest, the result is zero unless the notice asks whether an item may expand.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        if (CWnd::OnNotify(wParam, lParam, result))
            return TRUE;
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        // Only these four codes are read as NMTREEVIEW. Other notices may carry a different
        // structure behind the common NMHDR, so the code has to be checked before the cast.
        if (header->code == TVN_ITEMEXPANDING || header->code == TVN_ITEMEXPANDED ||
            header->code == TVN_BEGINDRAG || header->code == TVN_BEGINRDRAG)
            notices.push_back(*reinterpret_cast<const NMTREEVIEW*>(lParam));
        *result = header->code == TVN_ITEMEXPANDING ? refuseExpanding : 0;
        // TRUE marks the notice as handled, which makes the value in *result the answer the tree
        // gets.
        return TRUE;
    }
};

// The tree has one root with two branches: "850" holds two leaves and "810" a single one, so
// deleting that one leaf leaves "810" without children.
class CtlTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(parent.CreateEx(0, "tree parent", WS_POPUP | WS_VISIBLE, CRect{0, 0, 300, 240}, nullptr));
        // Of the tree styles only TVS_LINESATROOT is passed, so the others that the style test
        // finds must come from Create itself.
        ASSERT_TRUE(tree.Create(TVS_LINESATROOT, CRect{0, 0, 300, 240}, &parent, kTreeId));
        root = tree.InsertItem("Transactions");
        first = tree.InsertItem("850", root);
        tree.InsertItem("BEG", first);
        tree.InsertItem("REF", first);
        second = tree.InsertItem("810", root);
        tree.InsertItem("BIG", second);
    }
    std::vector<UINT> Codes() const {
        std::vector<UINT> codes;
        for (const NMTREEVIEW& notice : parent.notices)
            codes.push_back(notice.hdr.code);
        return codes;
    }

    // Declared before the tree, so that the tree object is destroyed first and its parent outlives
    // it.
    TreeParent parent;
    CCtlTree tree;
    HTREEITEM root = nullptr;
    HTREEITEM first = nullptr;
    HTREEITEM second = nullptr;
};

TEST_F(CtlTreeTest, CreateAddsTheTreesOwnStyles) {
    const DWORD style = tree.GetStyle();
    // Comparing with the bit itself, not with zero, demands the whole mask; a failure prints it in
    // hexadecimal.
    for (DWORD bit :
         {WS_VISIBLE, TVS_HASBUTTONS, TVS_HASLINES, TVS_SHOWSELALWAYS, TVS_TRACKSELECT, TVS_LINESATROOT})
        EXPECT_EQ(style & bit, bit) << std::hex << bit;
    EXPECT_EQ(tree.GetDlgCtrlID(), int(kTreeId));
}

TEST_F(CtlTreeTest, ExpandAllOpensEveryItemWithChildrenBelowTheItem) {
    EXPECT_FALSE(tree.IsExpandedOnce(first));
    tree.ExpandAll(root);
    // The starting item is opened too, not just the branches below it.
    for (HTREEITEM item : {root, first, second}) {
        EXPECT_TRUE(tree.IsExpanded(item));
        EXPECT_TRUE(tree.IsExpandedOnce(item));
    }
    // Only direct children count: the root has five items below it but answers 2.
    EXPECT_EQ(tree.GetChildCount(root), 2u);
    EXPECT_EQ(tree.GetChildCount(first), 2u);
    EXPECT_EQ(tree.GetChildCount(tree.GetChildItem(first)), 0u);
    // Programmatic opening tells the parent nothing.
    EXPECT_TRUE(parent.notices.empty());
    EXPECT_FALSE(guitest::Screenshot(parent, "ctltree_expanded").empty());
}

TEST_F(CtlTreeTest, AnItemWhoseChildrenWentIsNoLongerExpanded) {
    tree.ExpandAll(root);
    ASSERT_TRUE(tree.IsExpanded(second));
    // "BIG" is the only child of "810", so this leaves the branch empty while "850" keeps both
    // leaves.
    tree.DeleteItem(tree.GetChildItem(second));
    // The tree itself still marks the childless item open.
    EXPECT_TRUE(tree.GetItemState(second, TVIS_EXPANDED) & TVIS_EXPANDED);
    EXPECT_FALSE(tree.IsExpanded(second));
    EXPECT_FALSE(tree.IsExpandedOnce(second));
    EXPECT_TRUE(tree.IsExpanded(first));
}

TEST_F(CtlTreeTest, TheParentMayKeepAnItemTheUserOpensClosed) {
    // The root has to be open before "850" is visible and can be double-clicked.
    tree.Expand(root, TVE_EXPAND);
    ui::ProcessPendingEvents();
    parent.refuseExpanding = TRUE;
    ASSERT_TRUE(ui::ClickTreeItem(tree, first, ui::TreeClick::Double));
    // A refused opening ends after the question: TVN_ITEMEXPANDED does not follow, and the item
    // does not count as expanded once either.
    EXPECT_EQ(Codes(), (std::vector<UINT>{TVN_ITEMEXPANDING}));
    EXPECT_EQ(parent.notices[0].action, TVE_EXPAND);
    EXPECT_EQ(parent.notices[0].itemNew.hItem, first);
    EXPECT_FALSE(tree.IsExpanded(first));
    EXPECT_FALSE(tree.IsExpandedOnce(first));

    // The same double click is repeated with permission, on a cleared list so that the two codes
    // expected below stem from this click alone.
    parent.notices.clear();
    parent.refuseExpanding = FALSE;
    ASSERT_TRUE(ui::ClickTreeItem(tree, first, ui::TreeClick::Double));
    EXPECT_EQ(Codes(), (std::vector<UINT>{TVN_ITEMEXPANDING, TVN_ITEMEXPANDED}));
    EXPECT_TRUE(tree.IsExpanded(first));
    EXPECT_TRUE(tree.IsExpandedOnce(first));
}

TEST_F(CtlTreeTest, DraggingAnItemTellsTheParentWhichItemAndWhere) {
    ui::ProcessPendingEvents();
    // Looks down the column x = 40 for the first point that hits the root, which avoids assuming a
    // row height. The search gives up at y = 60, and the assertion after it catches a miss.
    CPoint onRoot{40, 0};
    while (onRoot.y < 60 && tree.HitTest(onRoot) != root)
        ++onRoot.y;
    ASSERT_EQ(tree.HitTest(onRoot), root);
    ui::DragMouse(tree, onRoot, {onRoot.x + 40, onRoot.y + 40});
    ASSERT_EQ(Codes(), (std::vector<UINT>{TVN_BEGINDRAG}));
    EXPECT_EQ(parent.notices[0].itemNew.hItem, root);
    // The reported point is where the button went down, not the end of the drag 40 pixels further
    // right and down.
    EXPECT_EQ(parent.notices[0].ptDrag.x, onRoot.x);
    EXPECT_EQ(parent.notices[0].ptDrag.y, onRoot.y);

    parent.notices.clear();
    // The first argument removes nothing and the second adds the style that stops the tree from
    // sending drag notices, so the same gesture now stays silent.
    tree.ModifyStyle(0, TVS_DISABLEDRAGDROP);
    ui::DragMouse(tree, onRoot, {onRoot.x + 40, onRoot.y + 40});
    EXPECT_TRUE(parent.notices.empty());
}

TEST_F(CtlTreeTest, TheOutOfMemoryNoticeIsReported) {
    ScriptedMessageBoxes boxes;
    // The notice is handed straight to the tree, so no real memory shortage is needed. The message
    // box text is searched rather than compared whole, which allows for other text around the
    // sentence.
    NMHDR notice{nullptr, 0, NM_OUTOFMEMORY};
    EXPECT_EQ(tree.NotifyParent(notice), 0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find("Unable to complete the requested action due to insufficient memory."),
              std::string::npos);
}
} // namespace
