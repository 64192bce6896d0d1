/*
 * Runs real modal message boxes and checks their answer, title and position. ShowMessageBox does
 * not return until the box is answered, so each test first builds a KeyPresser, whose timer fires
 * inside the box's own event loop, records what is on screen and presses a key. The test then
 * compares the returned button id and reads the recorded title or rectangle.
 */
#include "platform/ui/MessageBoxWindow.h"

#include "platform/base/StringTable.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/StandardIds.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowStyles.h"
#include "tests/platform/ui/TestTemplates.h"

#include <gtest/gtest.h>

namespace {
constexpr int VK_RETURN = 0x0D;
constexpr int VK_ESCAPE = 0x1B;

// Presses a key in whatever box is up, from the box's own event loop, and notes the box's title.
class KeyPresser : public CDialog {
public:
    // The timer has to be running before the box opens, because the test's own code is blocked
    // from then on. It first fires after about 20 ms, by which time the box's loop is dispatching
    // events.
    explicit KeyPresser(int key) : CDialog(testdlg::kFields), m_key(key) {
        testdlg::Install();
        Create(testdlg::kFields);
        SetTimer(1, 20);
    }
    // Title and rectangle are read before the key is pressed, since the key closes the box and
    // another window may then be active.
    void OnTimer(UINT_PTR) override {
        title = ui::ActiveWindowTitle();
        shown = ui::ActiveWindowRect();
        ui::PressKeyInActiveWindow(m_key);
    }
    std::string title;
    CRect shown;

private:
    int m_key;
};

TEST(MessageBoxWindow, ButtonSetsAnswerWithTheirDefaultAndCancelButtons) {
    struct Case {
        UINT style;
        int key;
        int answer;
    };
    // Return picks the default button: with MB_DEFBUTTON2, Yes/No/Cancel answers IDNO and
    // Abort/Retry/Ignore answers IDRETRY. Escape answers IDCANCEL where there is a Cancel button,
    // and IDOK for a box with OK alone.
    const Case cases[] = {
        {MB_OK, VK_RETURN, IDOK},
        {MB_OK, VK_ESCAPE, IDOK},
        {MB_YESNOCANCEL | MB_ICONQUESTION, VK_RETURN, IDYES},
        {MB_YESNOCANCEL | MB_DEFBUTTON2, VK_RETURN, IDNO},
        {MB_YESNOCANCEL, VK_ESCAPE, IDCANCEL},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2 | MB_ICONHAND, VK_RETURN, IDRETRY},
        {MB_RETRYCANCEL | MB_ICONEXCLAMATION, VK_ESCAPE, IDCANCEL},
    };
    MessageBoxWindow boxes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        KeyPresser presser(c.key);
        EXPECT_EQ(
            boxes.ShowMessageBox("The map ORDERS-850 has changed. Save it?", "Veltrane Client", c.style, 0),
            c.answer);
    }
}
TEST(MessageBoxWindow, ABoxWithoutCaptionIsTitledWithTheApplicationsTitle) {
    // The application object is local, so it is gone when this test ends. The next test needs
    // that, as it expects the title to come from the string table.
    CWinApp app("Veltrane Client");
    MessageBoxWindow boxes;
    KeyPresser presser(VK_RETURN);
    EXPECT_EQ(boxes.ShowMessageBox("12004 - Failed to initialize the application.", "", MB_OK, 0), IDOK);
    EXPECT_EQ(presser.title, "Veltrane Client");
}
TEST(MessageBoxWindow, WithoutAnApplicationObjectABoxIsTitledWithTheTitleString) {
    static constexpr StringEntry kTitle[] = {{AFX_IDS_APP_TITLE, "SchemaLoom"}};
    StringTable::Install(kTitle);
    MessageBoxWindow boxes;
    KeyPresser presser(VK_RETURN);
    EXPECT_EQ(boxes.ShowMessageBox("Processing Completed", "", MB_OK, 0), IDOK);
    EXPECT_EQ(presser.title, "SchemaLoom");
}
TEST(MessageBoxWindow, ABoxOpensBesideTheWindowKeptClearNotOverIt) {
    CWnd progress;
    ASSERT_TRUE(progress.CreateEx(0, "Execution Status Window", WS_POPUP | WS_CAPTION | WS_VISIBLE,
                                  CRect{150, 120, 650, 370}, nullptr));
    // The window is registered by pointer, so the matching call with false comes before progress
    // goes out of scope.
    KeepClearOfMessageBoxes(&progress, true);
    MessageBoxWindow boxes;
    KeyPresser presser(VK_RETURN);
    EXPECT_EQ(
        boxes.ShowMessageBox("An error occurred while trying to delete the following object.  Do you want "
                             "to retry?",
                             "Veltrane Client", MB_RETRYCANCEL, 0),
        IDRETRY);
    KeepClearOfMessageBoxes(&progress, false);
    CRect kept;
    progress.GetWindowRect(&kept);
    const CRect& box = presser.shown;
    // Guards the check below: a rectangle of zeros would not overlap the window either, and the
    // test would pass without having seen a box.
    ASSERT_GT(box.Width(), 0);
    // Two rectangles overlap when their spans cross on both axes. The comparisons are strict, so
    // touching edges do not count: with kept.right at 650, a box whose left is 650 is clear of it.
    const bool overlaps =
        box.left < kept.right && kept.left < box.right && box.top < kept.bottom && kept.top < box.bottom;
    EXPECT_FALSE(overlaps) << "box at " << box.left << "," << box.top << " to " << box.right << ","
                           << box.bottom;
}
} // namespace
