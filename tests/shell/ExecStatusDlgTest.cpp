/*
 * Drives the execution status window directly and then through the message service. The fixture
 * makes a new dialog for each test, feeds it lines and button clicks, and reads the result back
 * from its list box, buttons and flags. The last test lets CMessageLog create the window through a
 * factory and checks that a click on Cancel comes back from the next pump. In both cases the
 * dialog templates have to be installed before a dialog is constructed.
 */
#include "shell/ExecStatusDlg.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/UiTestDriver.h"
#include "resources/dialogs/ClientDialogs.h"
#include "services/MessageLog.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/services/MessageLogFakes.h"

#include <gtest/gtest.h>

namespace {
constexpr int VK_RETURN = 0x0D;
constexpr int VK_ESCAPE = 0x1B;

// Turns the installation into a constructor, so that it can run as a fixture member ahead of the
// dialog.
struct ClientDialogsInstalled {
    ClientDialogsInstalled() { InstallClientDialogs(); }
};

class ExecStatusDlgTest : public ::testing::Test {
protected:
    CListBox& Lines() { return *dynamic_cast<CListBox*>(dialog.GetDlgItem(CExecStatusDlg::kLineList)); }
    CWnd& Item(int id) { return *dialog.GetDlgItem(id); }

    // Must stay above `dialog`: members are constructed in the order of declaration, and the
    // dialog creates its window from the installed template while it is constructed.
    ClientDialogsInstalled installed;
    CExecStatusDlg dialog;
};

TEST_F(ExecStatusDlgTest, IsCreatedHiddenFromTemplate242WithItsButtonsWhereTheTemplatePutsThem) {
    // No test calls a create function; the window already exists once the constructor is done.
    ASSERT_TRUE(dialog.IsWindow());
    EXPECT_FALSE(dialog.IsWindowVisible());
    EXPECT_EQ(dialog.GetWindowText(), "Execution Status Window");
    EXPECT_EQ(Item(CExecStatusDlg::kCancelButton).GetWindowText(), "C&ancel");
    EXPECT_EQ(Item(CExecStatusDlg::kCloseButton).GetWindowText(), "&Close");
    CRect list, cancel, close;
    // All three rectangles are in screen coordinates, so they can be compared directly.
    Item(CExecStatusDlg::kLineList).GetWindowRect(&list);
    Item(CExecStatusDlg::kCancelButton).GetWindowRect(&cancel);
    Item(CExecStatusDlg::kCloseButton).GetWindowRect(&close);
    // Buttons right of the list, Close below Cancel, both of one size.
    EXPECT_GT(cancel.left, list.right);
    EXPECT_EQ(cancel.left, close.left);
    EXPECT_GT(close.top, cancel.bottom);
    EXPECT_EQ(cancel.Width(), close.Width());
}

TEST_F(ExecStatusDlgTest, ShowsStatusLinesWithCancelAndClose) {
    dialog.ShowWindow(true);
    dialog.SetHorizontalExtent(400);
    // The last line has 52 characters. At 8 pixels each that is 416, barely above the 400 set
    // before, while its wide capitals can measure more.
    for (const char* line :
         {"Exporting objects to /home/admin/export.eif", "Exported map ORDERS-850 (3 records)",
          "Exported map INVOIC-810 (5 records)", "Exported partner ACME SUPPLY CO",
          "EXPORTED WAREHOUSE WEST MAIN DISTRIBUTION CENTER WWW"})
        dialog.AddLine(line);
    dialog.OnCancel();
    const std::string path = guitest::Screenshot(dialog, "exec_status_242");
    EXPECT_FALSE(path.empty());
    EXPECT_EQ(Lines().GetCount(), 5);
    // The newest line is the selected one: index 4 of five.
    EXPECT_EQ(Lines().GetCurSel(), 4);
    // Capital letters are wider than the 8 pixels a character the extent counts: the line shows whole.
    EXPECT_GE(Lines().GetHorizontalExtent(), Lines().GetFont().GetTextExtent(Lines().GetText(4)).cx);
}

TEST_F(ExecStatusDlgTest, BeforeAQuestionTheWindowWidensUntilItsLastLineShowsWhole) {
    dialog.ShowWindow(true);
    dialog.SetHorizontalExtent(400);
    dialog.AddLine("Deleting...");
    dialog.AddLine("15500 - The map ORDERS-850 is used by the partner ACME SUPPLY and cannot go.");
    // The 76 characters of the second line count for 608 pixels. Without a scroll bar here, the
    // widening below would prove nothing.
    ASSERT_TRUE(ui::HorizontalScrollOf(Lines()).visible);
    CRect before;
    dialog.GetWindowRect(&before);
    dialog.ShowWholeLines();
    EXPECT_TRUE(dialog.IsWindowVisible());
    EXPECT_FALSE(ui::HorizontalScrollOf(Lines()).visible);
    CRect after, list, cancel;
    dialog.GetWindowRect(&after);
    EXPECT_GT(after.Width(), before.Width());
    EXPECT_EQ(after.Height(), before.Height());
    // The buttons stay at the right of the list.
    Item(CExecStatusDlg::kLineList).GetWindowRect(&list);
    Item(CExecStatusDlg::kCancelButton).GetWindowRect(&cancel);
    EXPECT_GT(cancel.left, list.right);
    EXPECT_FALSE(guitest::Screenshot(dialog, "exec_status_242_whole_line").empty());
}

TEST_F(ExecStatusDlgTest, HorizontalExtentOnlyGrowsWithTheLongestLine) {
    dialog.SetHorizontalExtent(400);
    dialog.AddLine(std::string(20, 'x'));
    // 20 characters count for 160 pixels, less than the 400 already set, so the extent stays.
    EXPECT_EQ(Lines().GetHorizontalExtent(), 400);
    dialog.AddLine(std::string(120, 'x'));
    // 120 characters at 8 pixels each give 960; the shorter line that follows must not shrink it.
    EXPECT_EQ(Lines().GetHorizontalExtent(), 960);
    dialog.AddLine(std::string(60, 'x'));
    EXPECT_EQ(Lines().GetHorizontalExtent(), 960);
    // Characters, not bytes: 60 two-byte letters widen to 480 (or their measured width), not to 960.
    dialog.SetHorizontalExtent(0);
    // The extent was set back to 0 because adding a line never lowers it. The text is 60 letters
    // in 120 bytes, so counting bytes would give 960 again.
    std::string umlauts;
    for (int i = 0; i < 60; ++i)
        umlauts += "\xC3\xA4";
    dialog.AddLine(umlauts);
    EXPECT_GE(Lines().GetHorizontalExtent(), 480);
    EXPECT_GE(Lines().GetHorizontalExtent(), Lines().GetFont().GetTextExtent(umlauts).cx);
    EXPECT_LT(Lines().GetHorizontalExtent(), 960);
}

TEST_F(ExecStatusDlgTest, KeepsAtMost10001LinesDroppingTheOldest) {
    for (int i = 0; i < 10003; ++i)
        dialog.AddLine("line " + std::to_string(i));
    EXPECT_EQ(Lines().GetCount(), 10001);
    EXPECT_EQ(Lines().GetText(0), "line 2");
    EXPECT_EQ(Lines().GetText(10000), "line 10002");
    EXPECT_EQ(Lines().GetCurSel(), 10000);
}

TEST_F(ExecStatusDlgTest, CancelAndCloseSwitchTheButtonsAndFlags) {
    dialog.ShowWindow(true);
    // The shown flag is set separately from the window's visibility; Close has to clear both.
    dialog.SetShown(true);
    Item(CExecStatusDlg::kCancelButton).SendMessage(BM_CLICK);
    // Cancel only records the request and swaps the enabled button; the window stays until Close.
    EXPECT_TRUE(dialog.IsCancelRequested());
    EXPECT_FALSE(Item(CExecStatusDlg::kCancelButton).IsWindowEnabled());
    EXPECT_TRUE(Item(CExecStatusDlg::kCloseButton).IsWindowEnabled());

    Item(CExecStatusDlg::kCloseButton).SendMessage(BM_CLICK);
    // Close also takes back the cancel request and restores the buttons to their starting state,
    // ready for the next run.
    EXPECT_FALSE(dialog.IsCancelRequested());
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_FALSE(dialog.IsWindowVisible());
    EXPECT_TRUE(Item(CExecStatusDlg::kCancelButton).IsWindowEnabled());
    EXPECT_FALSE(Item(CExecStatusDlg::kCloseButton).IsWindowEnabled());
}

TEST_F(ExecStatusDlgTest, EnterAndEscapeDoNotDismissTheRunningWindowWhichHasNoCloseBox) {
    dialog.ShowWindow(true);
    dialog.SetShown(true);
    // Sets up the state of a running operation: Cancel available, Close not.
    dialog.EnableCancelButton(true);
    dialog.EnableCloseButton(false);
    // In an ordinary dialog these keys trigger the default button and Cancel. Here they must
    // neither hide the window nor count as a request to cancel.
    ui::PressKey(dialog, VK_RETURN);
    ui::PressKey(dialog, VK_ESCAPE);
    EXPECT_TRUE(dialog.IsWindowVisible());
    EXPECT_TRUE(dialog.IsShown());
    EXPECT_FALSE(dialog.IsCancelRequested());
    // Without WS_SYSMENU the title bar has no close box.
    EXPECT_EQ(dialog.GetStyle() & WS_SYSMENU, 0u);
}
} // namespace

// The message service drives the real window: its pump reports the user's Cancel.
TEST(ExecStatusWithMessageLog, CancelIsSeenByTheNextPump) {
    InstallClientDialogs();
    // Declared before the log that keeps a pointer to it, so it is destroyed after the log.
    FakeLogStore store;
    CMessageLog log;
    log.SetStore(&store);
    log.SetStatusWindowFactory(MakeExecStatusWindow);
    ASSERT_TRUE(log.Open());
    IExecStatusWindow* window = log.BeginStatusOutput();
    ASSERT_NE(window, nullptr);
    // The cast to a reference throws if the factory made some other window, so the test cannot go
    // on with the wrong type.
    auto& dialog = dynamic_cast<CExecStatusDlg&>(*window);
    EXPECT_TRUE(dialog.IsWindowVisible());
    log.AddStatusLine("Deleting 3 objects");
    // No click has happened yet, so the pump reports no cancel; this gives the later TRUE its
    // meaning.
    EXPECT_FALSE(log.PumpStatusMessages());

    dialog.GetDlgItem(CExecStatusDlg::kCancelButton)->SendMessage(BM_CLICK);
    EXPECT_TRUE(log.PumpStatusMessages());
    log.EndStatusOutput();
    // After the output ends the window can still be closed by the user, so its lines remain
    // readable.
    EXPECT_TRUE(dialog.GetDlgItem(CExecStatusDlg::kCloseButton)->IsWindowEnabled());
    log.Close();
}
