/*
 * Runs the about dialog modally under a script and checks its texts, its painted icon button and
 * its line formatters. In the two modal tests the handler is registered before DoModal, copies
 * what it needs into locals while the window is open, then clicks OK so that DoModal returns. Most
 * expectations follow after that, on the copies. The last test calls the formatters directly with
 * fixed counts and opens no dialog.
 */
#include "shell/AboutDlg.h"

#include "platform/ui/DialogScripts.h"
#include "platform/ui/RenderedPixels.h"
#include "platform/ui/SystemMetrics.h"
#include "resources/dialogs/ClientDialogs.h"
#include "tests/platform/ui/GuiTestEnvironment.h"

#include <gtest/gtest.h>

TEST(AboutDlg, ShowsTheProgramsVersionMemoryAndDisk) {
    InstallClientDialogs();
    std::string caption, version, memory, disk;
    ScriptedDialogs scripts;
    scripts.On(CAboutDlg::kTemplateId, [&](CWnd& open) {
        caption = open.GetWindowText();
        version = open.GetDlgItemText(CAboutDlg::kFileVersion);
        memory = open.GetDlgItemText(CAboutDlg::kMemoryLine);
        disk = open.GetDlgItemText(CAboutDlg::kDiskLine);
        EXPECT_FALSE(guitest::Screenshot(open, "about_100").empty());
        open.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    CAboutDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(caption, "About Veltrane Client ");
    EXPECT_EQ(version, "4.1.0.0");
    EXPECT_TRUE(memory.starts_with("System Memory:   ")) << memory;
    EXPECT_TRUE(memory.ends_with(" KB Free")) << memory;
    EXPECT_TRUE(disk.starts_with("Disk Space:      ")) << disk;
}

namespace {
// A pixel of a control as the dialog paints it (x and y inside the control).
COLORREF PixelOf(CWnd& dialog, CWnd& control, int x, int y) {
    // GetWindowRect answers in screen coordinates, so the point is built there and then converted
    // to the dialog's client area, which is what RenderedPixel is given.
    CRect rect;
    control.GetWindowRect(&rect);
    CPoint at{rect.left + x, rect.top + y};
    dialog.ScreenToClient(&at);
    return ui::RenderedPixel(dialog, at.x, at.y);
}
} // namespace

TEST(AboutDlg, DrawsTheApplicationIconDoubledInAFrameWithAShadow) {
    InstallClientDialogs();
    CRect button;
    COLORREF frame = 0, rightShadow = 0, bottomShadow = 0, besideShadow = 0, middle = 0;
    ScriptedDialogs scripts;
    scripts.On(CAboutDlg::kTemplateId, [&](CWnd& open) {
        CWnd& icon = *open.GetDlgItem(CAboutDlg::kIconButton);
        icon.GetClientRect(&button);
        const int w = button.Width(), h = button.Height();
        // The samples sit on the left edge, just inside the right and bottom edges, near the top
        // of the right shadow's column, and in the centre.
        frame = PixelOf(open, icon, 0, h / 2);
        rightShadow = PixelOf(open, icon, w - 2, h / 2);
        bottomShadow = PixelOf(open, icon, w / 2, h - 2);
        besideShadow = PixelOf(open, icon, w - 2, 1);
        middle = PixelOf(open, icon, w / 2, h / 2);
        open.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    CAboutDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // With a 32-pixel system icon this is 2 * 32 + 8 = 72, so the right shadow is read at x = 70.
    EXPECT_EQ(button.Width(), 2 * GetSystemMetrics(SM_CXICON) + 8);
    EXPECT_EQ(button.Height(), 2 * GetSystemMetrics(SM_CYICON) + 8);
    EXPECT_EQ(frame, RGB(0, 0, 0));
    EXPECT_EQ(rightShadow, RGB(64, 64, 64));
    EXPECT_EQ(bottomShadow, RGB(64, 64, 64));
    // The shadow is offset: above it the dialog shows through, and the icon fills the middle.
    EXPECT_NE(besideShadow, RGB(64, 64, 64));
    EXPECT_NE(middle, besideShadow);
}

TEST(AboutDlg, LinesFromCounts) {
    InstallClientDialogs();
    // 64 << 20 is 67108864 bytes, and divided by 1024 that gives 65536.
    EXPECT_EQ(CAboutDlg::MemoryLine(64ull << 20), "System Memory:   65536 KB Free");
    // More than 32 bits of bytes still counts right in kilobytes.
    EXPECT_EQ(CAboutDlg::DiskLine(16ull << 30), "Disk Space:      16777216 KB Free");
    // An empty optional stands for a disk whose free space is not known; the label and its padding
    // stay the same.
    EXPECT_EQ(CAboutDlg::DiskLine(std::nullopt), "Disk Space:      Unavailable");
    EXPECT_EQ(CAboutDlg::FileVersionText({4, 1, 4, 2}), "4.1.4.2");
}
