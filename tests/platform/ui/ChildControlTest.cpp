// Static texts and combo boxes made outside a dialog, as children of another window at pixel rectangles.
#include "platform/ui/ComboBox.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Static.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/WindowStyles.h"

#include <gtest/gtest.h>

// Makes a static text and two combo boxes directly on a frame window, then checks their text, ids,
// position and visibility. Pending events are processed before anything is measured, and the frame
// is destroyed at the end while the control objects are still in scope.
TEST(ChildControl, StaticAndComboBoxAreMadeAtTheirRectanglesWithTheirIds) {
    CFrameWnd* frame = new CFrameWnd;
    ASSERT_TRUE(frame->LoadFrame(0));
    frame->MoveWindow(0, 0, 400, 200);
    frame->ActivateFrame();

    CStatic label;
    ASSERT_TRUE(label.Create("System", WS_CHILD | WS_VISIBLE, CRect{10, 5, 140, 20}, frame, 65535));
    // A control that already has its window refuses a second Create; the text checked below is
    // still "System".
    EXPECT_FALSE(label.Create("again", WS_CHILD | WS_VISIBLE, CRect{10, 5, 140, 20}, frame, 65535));
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, CRect{10, 22, 140, 172},
                             frame, 32780));
    CComboBox hidden;
    // Made without WS_VISIBLE, so it stays hidden although its parent is shown.
    ASSERT_TRUE(hidden.Create(CBS_DROPDOWNLIST, CRect{150, 22, 280, 172}, frame, 32781));
    ui::ProcessPendingEvents();

    EXPECT_EQ(label.GetWindowText(), "System");
    EXPECT_EQ(frame->GetDlgItem(32780), &combo);
    EXPECT_EQ(combo.GetDlgCtrlID(), 32780);
    CRect rect;
    combo.GetWindowRect(&rect);
    CPoint topLeft = rect.TopLeft();
    // GetWindowRect answers in screen coordinates, so the corner is converted before it is
    // compared with the rectangle given to Create.
    frame->ScreenToClient(&topLeft);
    EXPECT_EQ(topLeft.x, 10);
    EXPECT_EQ(topLeft.y, 22);
    EXPECT_EQ(rect.Width(), 130);
    // The rectangle given was 172 - 22 = 150 high, which includes the dropped list; the closed box
    // must be lower.
    EXPECT_LT(rect.Height(), 150); // the list's height is not the window's
    EXPECT_TRUE(combo.IsWindowVisible());
    EXPECT_FALSE(hidden.IsWindowVisible());

    combo.AddString("Local");
    combo.AddString("Second");
    EXPECT_EQ(combo.SelectString(-1, "sec"), 1);

    CStatic orphan;
    EXPECT_FALSE(orphan.Create("nowhere", WS_CHILD | WS_VISIBLE, CRect{0, 0, 10, 10}, nullptr));
    frame->DestroyWindow();
    ui::ProcessPendingEvents();
}
