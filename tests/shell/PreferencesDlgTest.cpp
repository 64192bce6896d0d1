/*
 * Opens the preferences dialog over known starting settings and checks what it shows, stores,
 * refuses and leaves alone. SetUp puts those settings into the application state, the message log
 * and the main frame; Run opens the dialog with a test's script; afterwards the test reads the
 * same shared objects again. The script runs inside DoModal, so what it sees in the open dialog is
 * carried out through captured locals.
 */
#include "shell/PreferencesDlg.h"

#include "core/EDILogicalDB.h"
#include "platform/base/Seams.h"
#include "platform/ui/Button.h"
#include "platform/ui/ColorDialog.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/Edit.h"
#include "services/MessageLog.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/ShellDialogFixture.h"

namespace {
class PreferencesDlgTest : public ShellDialogTest {
protected:
    void SetUp() override {
        ShellDialogTest::SetUp();
        // A skip or a fatal failure returns just from the function it occurs in, so without this
        // check the lines below would run on a fixture that was not fully set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        StartWithSystems({});
        m_mainFrame.selected = "SYSA";
        m_appState->SetListDisplayMode(CAppState::multilineTabs);
        m_appState->m_bRestoreListWindows = 1;
        // The low word holds the days and the high word the delete-old switch: MAKELONG(30, 1) is
        // 0x0001001E, and with the switch off the value is plain 30.
        GetMessageLog().SetLogOptions(MAKELONG(30, 1));
        GetMessageLog().SetLogEnabled(FALSE); // as after a failed log write
    }

    // Runs the dialog with the script; returns the result.
    int Run(const DialogScript& script) {
        ScriptedDialogs scripts;
        // The preferences dialog opens the color dialog while its own script is still running, so
        // this nested script has to be in place too. It picks pure green (COLORREF is 0x00BBGGRR)
        // and accepts at once.
        scripts.On(kColorDialogScriptId, [](CWnd& color) {
            static_cast<CColorDialog&>(color).SetCurrentColor(0x0000FF00);
            static_cast<CColorDialog&>(color).EndDialog(IDOK);
        });
        scripts.On(CPreferencesDlg::kTemplateId, script);
        CPreferencesDlg dialog(nullptr);
        dialog.m_pMainFrame = &m_mainFrame;
        return int(dialog.DoModal());
    }

    // SendMessage returns after the click has been handled, so a script can read the effect on the
    // next line.
    static void Click(CWnd& dialog, int id) { dialog.GetDlgItem(id)->SendMessage(BM_CLICK); }
};
} // namespace

TEST_F(PreferencesDlgTest, ShowsTheCurrentSettingsUnderTheUsersTitle) {
    std::string title, caption, days;
    // No check state is -1, so a script that did not run cannot pass for one that read the boxes.
    int disableLogging = -1, deleteOld = -1, multiline = -1;
    // The script returns without ending the dialog, and the run is then expected to come back as
    // IDCANCEL.
    EXPECT_EQ(Run([&](CWnd& open) {
                  title = open.GetWindowText();
                  caption = open.GetDlgItemText(CPreferencesDlg::kColorCaption);
                  days = open.GetDlgItemText(CPreferencesDlg::kMessageAgeDays);
                  auto check = [&](int id) {
                      return dynamic_cast<CButton&>(*open.GetDlgItem(id)).GetCheck();
                  };
                  disableLogging = check(CPreferencesDlg::kDisableLogging);
                  deleteOld = check(CPreferencesDlg::kDeleteOldMessages);
                  multiline = check(CPreferencesDlg::kMultilineTabs);
                  EXPECT_FALSE(guitest::Screenshot(open, "preferences_140").empty());
              }),
              IDCANCEL);
    EXPECT_EQ(title, "Preferences For tester");
    EXPECT_EQ(caption, "Color of SYSA System");
    EXPECT_EQ(days, "30");
    // The box shows the inverse of the log's state: SetUp switched the log off, so it is checked.
    EXPECT_EQ(disableLogging, 1);
    EXPECT_EQ(deleteOld, 1);
    EXPECT_EQ(multiline, 1);
}

TEST_F(PreferencesDlgTest, ClearingDeleteOldDisablesTheDaysAndOkStoresEverySetting) {
    // Both flags start at the opposite of what is expected, so the test fails if the script does
    // not set them.
    BOOL daysEnabledBefore = FALSE, daysEnabledAfter = TRUE;
    COLORREF swatchAfter = 0;
    EXPECT_EQ(Run([&](CWnd& open) {
                  daysEnabledBefore = open.GetDlgItem(CPreferencesDlg::kMessageAgeDays)->IsWindowEnabled();
                  Click(open, CPreferencesDlg::kDeleteOldMessages);
                  daysEnabledAfter = open.GetDlgItem(CPreferencesDlg::kMessageAgeDays)->IsWindowEnabled();
                  EXPECT_FALSE(guitest::Screenshot(open, "preferences_140_no_purge").empty());
                  // These clicks toggle what SetUp left: logging goes from disabled to enabled,
                  // restoring list windows from 1 to 0, and maximizing from off to on.
                  Click(open, CPreferencesDlg::kDisableLogging);
                  Click(open, CPreferencesDlg::kRestoreListWindows);
                  Click(open, CPreferencesDlg::kMaximizeMainWindow);
                  Click(open, CPreferencesDlg::kTreeView);
                  Click(open, CPreferencesDlg::kChangeColor);
                  // Read before OK, so it shows that the swatch follows the color dialog at once
                  // and does not wait for the settings to be stored.
                  swatchAfter = SwatchInside(open, CPreferencesDlg::kColorSwatch);
                  EXPECT_FALSE(guitest::Screenshot(open, "preferences_140_new_color").empty());
                  Click(open, IDOK);
              }),
              IDOK);
    EXPECT_TRUE(daysEnabledBefore);
    EXPECT_FALSE(daysEnabledAfter);
    // The days stay as they were and are stored again with the switch off.
    EXPECT_EQ(GetMessageLog().GetLogOptions(), 30u);
    EXPECT_TRUE(GetMessageLog().IsLogEnabled());
    EXPECT_EQ(m_appState->m_bRestoreListWindows, 0);
    EXPECT_EQ(m_appState->GetListDisplayMode(), CAppState::treeView);
    EXPECT_TRUE(m_mainFrame.maximize);
    // A new color is announced to the list frame once, after OK; the Cancel test expects no notice
    // although it picks a color too.
    ASSERT_EQ(m_listFrame.notices.size(), 1u);
    EXPECT_EQ(m_listFrame.notices[0].kind, 3u);
    EXPECT_EQ(m_listFrame.notices[0].color, 0x0000FF00u);
    EXPECT_EQ(swatchAfter, 0x0000FF00u);
    // SYSA was not open: the dialog's own system object is released (its state stored) when it goes.
    EXPECT_EQ(m_appState->FindObjectByName(CEDILogicalDB::kStateKind, "SYSA"), nullptr);
    EXPECT_EQ(StoredColor("SYSA"), 0x0000FF00u);
}

TEST_F(PreferencesDlgTest, ThousandDaysAreRefused) {
    UINT limit = 0;
    BOOL stayedOpen = FALSE;
    std::size_t boxesShown = 0;
    Run([&](CWnd& open) {
        // These boxes catch the refusal inside the script and are gone when it returns, hence the
        // copy of their count below.
        ScriptedMessageBoxes boxes;
        auto& days = dynamic_cast<CEdit&>(*open.GetDlgItem(CPreferencesDlg::kMessageAgeDays));
        limit = days.GetLimitText();
        // Past the three-character limit, the range check refuses the value.
        days.LimitText(4);
        days.SetWindowText("1000");
        Click(open, IDOK);
        stayedOpen = !static_cast<CPreferencesDlg&>(open).IsDialogEnded();
        // Valid days go back in but OK is not pressed again, so the log options must still be
        // those of SetUp.
        days.SetWindowText("30");
        boxesShown = boxes.shown.size();
    });
    EXPECT_EQ(limit, 3u);
    EXPECT_TRUE(stayedOpen);
    EXPECT_GE(boxesShown, 1u);
    EXPECT_EQ(GetMessageLog().GetLogOptions(), MAKELONG(30, 1));
}

TEST_F(PreferencesDlgTest, CancelChangesNothing) {
    EXPECT_EQ(Run([&](CWnd& open) {
                  Click(open, CPreferencesDlg::kDeleteOldMessages);
                  Click(open, CPreferencesDlg::kTreeView);
                  Click(open, CPreferencesDlg::kMaximizeMainWindow);
                  Click(open, CPreferencesDlg::kChangeColor);
                  Click(open, IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_EQ(GetMessageLog().GetLogOptions(), MAKELONG(30, 1));
    EXPECT_FALSE(GetMessageLog().IsLogEnabled());
    EXPECT_EQ(m_appState->GetListDisplayMode(), CAppState::multilineTabs);
    EXPECT_FALSE(m_mainFrame.maximize);
    EXPECT_TRUE(m_listFrame.notices.empty());
    // The green picked in the color dialog is dropped with the rest, and the system keeps the gray
    // it had before.
    EXPECT_EQ(StoredColor("SYSA"), 0x00808080u);
}

TEST_F(PreferencesDlgTest, WithoutASelectedSystemTheDialogEndsAtOnce) {
    // With no system selected the dialog fails while it initializes, so its script must not be
    // reached; the script reports a failure if it is.
    m_mainFrame.selected.clear();
    EXPECT_EQ(Run([](CWnd&) { ADD_FAILURE() << "the dialog should not run"; }), CPreferencesDlg::kInitFailed);
}
