// Two trees in one window, each with the program's drop target, and a drag from the program's drop source
// run by a drag script: each tree gets the drag messages in the window system's order, the drag returns
// the effect the tree under the drop accepted, and the drag image is hidden while the drag is over neither
// tree and shown again when it comes back.
#include "editor/CtlTree.h"
#include "editor/DocDefDropSource.h"
#include "editor/DocDefDropTarget.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/ClipboardFormat.h"
#include "platform/ui/DragTestDriver.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/OleDataSource.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/WindowStyles.h"
#include "tests/editor/DragRelayWindow.h"
#include "tests/platform/ui/GuiTestEnvironment.h"

#include <gtest/gtest.h>

namespace {
using Tree = DragRecordingWindow<CCtlTree>;

class DragRelayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.CreateEx(0, "two trees", WS_POPUP | WS_VISIBLE, CRect{60, 60, 520, 300}, nullptr));
        ASSERT_TRUE(left.Create(0, CRect{10, 10, 200, 230}, &window, 1));
        ASSERT_TRUE(right.Create(0, CRect{260, 10, 450, 230}, &window, 2));
        left.InsertItem("Source definition");
        right.InsertItem("Target definition");
        ASSERT_TRUE(leftTarget.Register(&left));
        ASSERT_TRUE(rightTarget.Register(&right));
        CBitmap picture;
        ASSERT_TRUE(picture.CreateCompatibleBitmap(nullptr, 16, 16));
        ASSERT_TRUE(images.Create(16, 16, ILC_COLOR32, 1, 1));
        ASSERT_EQ(images.Add(&picture, nullptr), 0);
        ui::ProcessPendingEvents();
    }
    void TearDown() override {
        ui::SetDragScript(nullptr);
        CImageList::EndDrag();
    }

    // A drag of the program's data begins over the left tree with its image shown, as a tree starts one.
    DROPEFFECT DragFromLeft(TestDragState& state) {
        images.BeginDrag(0, {8, 8});
        CImageList::DragEnter(nullptr, {0, 0});
        state.SetDragImageList(&images);
        COleDataSource data;
        data.CacheGlobalData(state.format, {1, 2, 3});
        return data.DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE, &source);
    }
    CPoint Outside() const {
        CPoint gap{230, 100}; // between the two trees
        window.ClientToScreen(&gap);
        return gap;
    }

    CWnd window;
    Tree left;
    Tree right;
    CDocDefDropTarget leftTarget;
    CDocDefDropTarget rightTarget;
    CDocDefDropSource source;
    CImageList images;
};

TEST_F(DragRelayTest, EachTreeHearsTheDragInOrderAndTheDropsEffectIsReturned) {
    TestDragState state(RegisterClipboardFormat("VLClient Data"));
    left.answers = {{WM_DRAG_ENTER, DROPEFFECT_MOVE}, {WM_DRAG_OVER, DROPEFFECT_MOVE}};
    right.answers = {
        {WM_DRAG_ENTER, DROPEFFECT_COPY}, {WM_DRAG_OVER, DROPEFFECT_COPY}, {WM_DRAG_DROPEX, DROPEFFECT_COPY}};
    right.droppedFormat = state.format;
    ui::SetDragScript([&](ui::DragSession& drag) {
        EXPECT_EQ(drag.Enter(left, {20, 20}, MK_LBUTTON), DROPEFFECT_MOVE);
        EXPECT_EQ(state.target, &left);
        EXPECT_EQ(drag.Over({30, 25}, MK_LBUTTON), DROPEFFECT_MOVE);
        EXPECT_FALSE(state.hidden);

        // Over neither tree the image is hidden.
        drag.LeaveTo(Outside());
        EXPECT_EQ(state.target, nullptr);
        EXPECT_TRUE(state.hidden);
        EXPECT_FALSE(CImageList::IsDragImageShown());

        // Back over a tree it shows again.
        EXPECT_EQ(drag.Enter(right, {40, 30}, MK_LBUTTON | MK_CONTROL), DROPEFFECT_COPY);
        EXPECT_EQ(state.target, &right);
        EXPECT_FALSE(state.hidden);
        EXPECT_TRUE(CImageList::IsDragImageShown());
        EXPECT_EQ(drag.Over({45, 35}, MK_LBUTTON | MK_CONTROL), DROPEFFECT_COPY);
        EXPECT_EQ(drag.Drop(), DROPEFFECT_COPY);
    });
    EXPECT_EQ(DragFromLeft(state), DROPEFFECT_COPY);

    EXPECT_EQ(left.Messages(), (std::vector<UINT>{WM_DRAG_ENTER, WM_DRAG_OVER, WM_DRAG_LEAVE}));
    EXPECT_EQ(right.Messages(),
              (std::vector<UINT>{WM_DRAG_ENTER, WM_DRAG_OVER, WM_DRAG_DROPEX, WM_DRAG_DROP}));
    const DragEventInfo& drop = *right.received[3].info;
    EXPECT_EQ(drop.dwKeyState, MK_LBUTTON | MK_CONTROL);
    EXPECT_EQ(drop.dropEffect, DROPEFFECT_COPY);
    EXPECT_EQ(drop.x, 45);
    EXPECT_EQ(drop.y, 35);
    EXPECT_EQ(state.target, nullptr);
    // The tree read the source's data through the record's data object.
    EXPECT_EQ(right.dropped, (std::vector<BYTE>{1, 2, 3}));
}

TEST_F(DragRelayTest, ADragOfAnotherFormatReachesNoTree) {
    TestDragState state(RegisterClipboardFormat("VLClient Data"));
    ui::SetDragScript([&](ui::DragSession& drag) {
        EXPECT_EQ(drag.Enter(right, {40, 30}, MK_LBUTTON), DROPEFFECT_NONE);
        EXPECT_EQ(drag.Drop(), DROPEFFECT_NONE);
    });
    COleDataSource data;
    data.CacheGlobalData(RegisterClipboardFormat("Some Other Data"), {1});
    EXPECT_EQ(data.DoDragDrop(DROPEFFECT_COPY, &source), DROPEFFECT_NONE);
    EXPECT_TRUE(right.received.empty());
}
} // namespace
