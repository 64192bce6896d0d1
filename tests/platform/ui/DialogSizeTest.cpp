// A dialog's own code sizes it (dialogs that show fewer rows shrink to them), while a resize from outside,
// which is all the user's window manager can ask for, leaves the size as it was.
#include "platform/ui/Dialog.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/WindowStyles.h"

#include "tests/platform/ui/TestTemplates.h"

#include <gtest/gtest.h>

namespace {
using namespace testdlg;

CRect WindowRect(const CWnd& window) {
    CRect rect;
    window.GetWindowRect(&rect);
    return rect;
}

TEST(DialogSize, TheDialogsCodeResizesItAndAnOutsideResizeDoesNot) {
    Install();
    CDialog dialog(kFields);
    ASSERT_TRUE(dialog.Create(kFields));
    const CRect built = WindowRect(dialog);

    struct Case {
        const char* what;
        int width;
        int height;
    };
    for (const Case& resize : {Case{"shrunk to fewer rows", built.Width(), built.Height() / 2},
                               Case{"grown back", built.Width(), built.Height()},
                               Case{"widened", built.Width() + 40, built.Height()}}) {
        dialog.MoveWindow(built.left, built.top, resize.width, resize.height);
        const CRect moved = WindowRect(dialog);
        EXPECT_EQ(moved.Width(), resize.width) << resize.what;
        EXPECT_EQ(moved.Height(), resize.height) << resize.what;
    }

    const CRect fixed = WindowRect(dialog);
    static_cast<CWnd&>(dialog).MoveWindow(fixed.left, fixed.top, fixed.Width() + 100, fixed.Height() + 100);
    EXPECT_EQ(WindowRect(dialog).Width(), fixed.Width());
    EXPECT_EQ(WindowRect(dialog).Height(), fixed.Height());
    dialog.DestroyWindow();
}

// A dialog's code places it before it is shown, from its window rectangle: the window system has not framed
// it yet, so that rectangle is its client area. Shown, it keeps the size it was built with and its frame
// grows around it, with the frame's corner where it was placed.
TEST(DialogSize, PlacedBeforeItIsFramedItKeepsItsSize) {
    Install();
    CDialog dialog(kFields);
    ASSERT_TRUE(dialog.Create(kFields));
    CRect client;
    dialog.GetClientRect(&client);
    const CRect measured = WindowRect(dialog);
    dialog.MoveWindow(40, 30, measured.Width(), measured.Height());
    dialog.ShowWindow(SW_SHOW);
    ui::ProcessPendingEvents();
    CRect shown;
    dialog.GetClientRect(&shown);
    EXPECT_EQ(shown.Width(), client.Width());
    EXPECT_EQ(shown.Height(), client.Height());
    EXPECT_EQ(WindowRect(dialog).left, 40);
    EXPECT_EQ(WindowRect(dialog).top, 30);
    dialog.DestroyWindow();
}
} // namespace
