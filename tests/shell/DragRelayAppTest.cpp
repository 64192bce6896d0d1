// The program's drag relay on its own application object: two trees in an MDI child of the main frame,
// each with the program's drop target, and a drag of the program's clipboard format from the program's
// drop source. The application keeps the drag's target and whether its image is hidden.
#include "editor/CtlTree.h"
#include "editor/DocDefDropSource.h"
#include "editor/DocDefDropTarget.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/DragTestDriver.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/OleDataSource.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/View.h"
#include "shell/EDIApp.h"
#include "shell/MainFrame.h"
#include "tests/editor/DragRelayWindow.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/MailboxSystem.h"
#include "tests/shell/RunningApp.h"

#include <gtest/gtest.h>

namespace {
constexpr UINT kTreeFrameResource = 7;

// A view with two trees side by side that take drags.
class TwoTreeView : public CView {
    DECLARE_DYNCREATE(TwoTreeView)

public:
    // The chain stops at the first failure and its order matters: the trees need the view's window
    // as parent, and a drop target is registered on a tree that already has its window.
    BOOL Create(CFrameWnd* frame, UINT id, CCreateContext* context) override {
        return CView::Create(frame, id, context) && left.Create(0, CRect{10, 10, 190, 200}, this, 1) &&
               right.Create(0, CRect{210, 10, 390, 200}, this, 2) && leftTarget.Register(&left) &&
               rightTarget.Register(&right);
    }

    DragRecordingWindow<CCtlTree> left;
    DragRecordingWindow<CCtlTree> right;
    // Declared after the trees, so the drop targets are destroyed before the windows they were
    // registered on.
    CDocDefDropTarget leftTarget;
    CDocDefDropTarget rightTarget;
};
IMPLEMENT_DYNCREATE(TwoTreeView, CView)
} // namespace

TEST(DragRelayAppTest, TheRelayRunsOnTheProgramsDragStateAndClipboardFormat) {
    CreateSystemWithMailboxes("SYS1", {"BOXA"});
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(TwoTreeView);
        auto* frame = new CMDIChildWnd;
        ASSERT_TRUE(frame->LoadFrame(kTreeFrameResource, WS_OVERLAPPEDWINDOW, app.GetMainFrame(), &context));
        frame->InitialUpdateFrame(nullptr, TRUE);
        ui::ProcessPendingEvents();
        auto* view = dynamic_cast<TwoTreeView*>(frame->GetActiveView());
        ASSERT_NE(view, nullptr);
        view->left.InsertItem("Data format ORDERS");
        view->right.InsertItem("Standard 850");
        // The trees answer with different effects, move on the left and copy on the right, so the
        // effect the drag reports shows which tree replied.
        view->left.answers = {{WM_DRAG_ENTER, DROPEFFECT_MOVE}, {WM_DRAG_OVER, DROPEFFECT_MOVE}};
        view->right.answers = {{WM_DRAG_ENTER, DROPEFFECT_COPY},
                               {WM_DRAG_OVER, DROPEFFECT_COPY},
                               {WM_DRAG_DROPEX, DROPEFFECT_COPY}};
        const UINT format = app.GetClipboardFormat();
        ASSERT_NE(format, 0u);
        // Tells the right tree which format to read from the dropped data. It must be the one the
        // data source offers below, or the bytes would not arrive.
        view->right.droppedFormat = format;

        CBitmap picture;
        ASSERT_TRUE(picture.CreateCompatibleBitmap(nullptr, 16, 16));
        CImageList images;
        ASSERT_TRUE(images.Create(16, 16, ILC_COLOR32, 1, 1));
        ASSERT_EQ(images.Add(&picture, nullptr), 0);
        images.BeginDrag(0, {8, 8});
        CImageList::DragEnter(nullptr, {0, 0});
        // The application is given the address of a local image list, so it is reset to null after
        // the drag, before the list goes away.
        app.SetDragImageList(&images);

        // Has to be in place before DoDragDrop, which plays it and returns the effect of its drop.
        ui::SetDragScript([&](ui::DragSession& drag) {
            EXPECT_EQ(drag.Enter(view->left, {20, 20}, MK_LBUTTON), DROPEFFECT_MOVE);
            EXPECT_EQ(app.GetDragTarget(), &view->left);
            EXPECT_EQ(drag.Over({25, 30}, MK_LBUTTON), DROPEFFECT_MOVE);
            // The left tree ends at x = 190 and the right one starts at 210, so x = 200 is over
            // the view but over neither tree.
            CPoint between{200, 100};
            view->ClientToScreen(&between);
            drag.LeaveTo(between);
            EXPECT_EQ(app.GetDragTarget(), nullptr);
            EXPECT_TRUE(app.IsDragImageHidden());
            EXPECT_EQ(drag.Enter(view->right, {30, 20}, MK_LBUTTON), DROPEFFECT_COPY);
            EXPECT_FALSE(app.IsDragImageHidden());
            // Shift joins the button in this last move. The drop passes no keys of its own, and
            // the final message must still carry both.
            EXPECT_EQ(drag.Over({35, 25}, MK_LBUTTON | MK_SHIFT), DROPEFFECT_COPY);
            guitest::Screenshot(*app.GetMainFrame(), "vlclient_two_trees_drag");
            EXPECT_EQ(drag.Drop(), DROPEFFECT_COPY);
        });
        COleDataSource data;
        data.CacheGlobalData(format, {7, 8, 9});
        CDocDefDropSource source;
        // Move and copy are both offered, so the result is the right tree's choice and not the
        // only effect possible.
        EXPECT_EQ(data.DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE, &source), DROPEFFECT_COPY);
        ui::SetDragScript(nullptr);
        app.SetDragImageList(nullptr);
        CImageList::EndDrag();

        EXPECT_EQ(view->left.Messages(), (std::vector<UINT>{WM_DRAG_ENTER, WM_DRAG_OVER, WM_DRAG_LEAVE}));
        // A drop ends the visit without a leave message: the right tree gets WM_DRAG_DROPEX and
        // then WM_DRAG_DROP.
        EXPECT_EQ(view->right.Messages(),
                  (std::vector<UINT>{WM_DRAG_ENTER, WM_DRAG_OVER, WM_DRAG_DROPEX, WM_DRAG_DROP}));
        EXPECT_EQ(view->right.received.back().info->dwKeyState, MK_LBUTTON | MK_SHIFT);
        EXPECT_EQ(view->right.dropped, (std::vector<BYTE>{7, 8, 9}));
        EXPECT_EQ(app.GetDragTarget(), nullptr);
        // The streamed text is evaluated only when the expectation fails, so front() is not called
        // on an empty list.
        EXPECT_TRUE(app.BoxTexts().empty()) << app.BoxTexts().front();
    };
    EXPECT_EQ(RunProgram(), 0);
}
