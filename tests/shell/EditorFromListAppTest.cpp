// A displayed field label opened from the configuration's label list (the main frame's Customize command)
// in the running program: the editor shows its one "General" tab with the bound label, opens unchanged and
// fitted to its page, keeps its page on Enter and Esc, saves with Ctrl+S typed in the label, and the list
// row shows the stored label.
#include "editor/CtlTabCtrl.h"
#include "editor/CustomTabPageGeneral.h"
#include "platform/odbc/Database.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/StandardIds.h"
#include "platform/ui/UiTestDriver.h"
#include "shell/EDIApp.h"
#include "shell/MainFrame.h"
#include "tests/core/SchemaProbe.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/DisplayedLabelEditor.h"
#include "tests/shell/RunningApp.h"
#include "tests/shell/SplashClick.h"
#include "tools/schema/DatabaseSetup.h"
#include "tools/schema/OdbcIniRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {
std::string StoredLabel(const std::string& config, const std::string& tag) {
    CDatabase db;
    db.OpenEx("DSN=" + config);
    const auto rows = QueryRows(db, "SELECT DATA FROM EDISCRN WHERE KEYNAME = '" + tag + "'");
    db.Close();
    return rows.empty() ? std::string("<none>") : rows.front().at(0);
}

// A new embedded default whose configuration holds one displayed label, PARTNERNAME "Partner".
void CreateConfigurationWithOneLabel() {
    std::filesystem::remove_all(DatabaseSetup::DefaultDataFolder());
    DatabaseSetup::CreateSqlite(DatabaseSetup::DefaultDataFolder(), {"SYS1", "", DatabaseSetup::LoginName()});
}

// Stores the one label PARTNERNAME with the text, then opens the label list (the main frame's Customize
// command) and the editor of its one row, as the user does; nullptr when either does not open.
CEDIEditTabView* OpenTheLabelEditor(RunningApp<CEDIApp>& app, const std::string& label = "Partner") {
    CDatabase db;
    db.OpenEx("DSN=" + app.GetConfigAgent().GetConfigName());
    db.ExecuteSQL("DELETE FROM EDISCRN");
    db.ExecuteSQL("INSERT INTO EDISCRN (KEYNAME, DATA, SCREEN, LOGLOCK) VALUES "
                  "('PARTNERNAME', '" +
                  label + "', 'Partner', '')");
    db.Close();
    app.GetMainFrame()->SendMessage(WM_COMMAND, kCustomizeCommand);
    ui::ProcessPendingEvents();
    auto* list = dynamic_cast<CEDIListTabView*>(ActiveView(app));
    if (list == nullptr || list->GetListPage(0)->GetGrid().GetRowCount() != 1)
        return nullptr;
    list->GetListPage(0)->GetGrid().SelectRows(1, 1, TRUE);
    list->RunAction(CEDIObManager::actionOpen);
    ui::ProcessPendingEvents();
    return dynamic_cast<CEDIEditTabView*>(ActiveView(app));
}

CCtlBoundEdit& LabelEditOf(CEDIEditTabView& editor) {
    return dynamic_cast<CCustomTabPageGeneral&>(*editor.GetPage(0)).GetLabelEdit();
}
} // namespace

TEST(EditorFromListAppTest, DisplayedLabelOpensFromItsListAndSavesWithCtrlS) {
    std::filesystem::remove_all(DatabaseSetup::DefaultDataFolder());
    DatabaseSetup::CreateSqlite(DatabaseSetup::DefaultDataFolder(), {"SYS1", "", DatabaseSetup::LoginName()});
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        const std::string config = app.GetConfigAgent().GetConfigName();
        const DisplayedLabelWindows windows = OpenDisplayedLabelEditor(app);
        ASSERT_NE(windows.list, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CListGrid& grid = windows.list->GetListPage(0)->GetGrid();
        ASSERT_EQ(grid.GetRowCount(), 1);
        CEDIEditTabView* editor = windows.editor;
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        ASSERT_EQ(editor->GetPageCount(), 1);
        EXPECT_EQ(editor->GetTabCtrl()->GetItemText(0), "General");
        auto* page = dynamic_cast<CCustomTabPageGeneral*>(editor->GetPage(0));
        ASSERT_NE(page, nullptr);
        CCtlBoundEdit& label = page->GetLabelEdit();
        EXPECT_EQ(label.GetWindowText(), "Partner");
        EXPECT_EQ(page->GetDlgItemText(CCustomTabPageGeneral::kTagId), "PARTNERNAME");
        // Loading the controls is no change of the object.
        EXPECT_FALSE(editor->GetDocument()->IsModified());

        // The frame fits its page: the view shows exactly what the tab view needs.
        CRect client;
        editor->GetClientRect(&client);
        EXPECT_EQ(client.Height(), editor->GetRequiredRect().Height());
        EXPECT_EQ(client.Width(), editor->GetRequiredRect().Width());

        // Enter and Esc typed in the page leave it open.
        label.SetFocus();
        ui::PressKey(label, VK_RETURN);
        ui::PressKey(label, VK_ESCAPE);
        ui::ProcessPendingEvents();
        ui::ProcessPendingEvents();
        ASSERT_EQ(ActiveView(app), editor);
        EXPECT_TRUE(page->IsWindowVisible());

        label.SetWindowText("Trading Partner");
        EXPECT_TRUE(editor->GetDocument()->IsModified());
        guitest::Screenshot(*app.GetMainFrame(), "vlclient_displayed_label_editor");
        ui::PressKey(label, 'S', false, true);
        ui::ProcessPendingEvents();
        EXPECT_EQ(StoredLabel(config, "PARTNERNAME"), "Trading Partner");
        EXPECT_FALSE(editor->GetDocument()->IsModified());
        EXPECT_EQ(grid.GetValueRowCol(1, 1), "PARTNERNAME");
        EXPECT_EQ(grid.GetValueRowCol(1, 2), "Trading Partner");
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());

        // Closing the unchanged editor asks nothing.
        editor->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();
        EXPECT_EQ(dynamic_cast<CEDIEditTabView*>(ActiveView(app)), nullptr);
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
    };
    EXPECT_EQ(RunProgram(), 0);
}

TEST(EditorFromListAppTest, LettersBeyondAsciiAreTypedAndSavedAtTheFirstCtrlS) {
    CreateConfigurationWithOneLabel();
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        // A stored label longer than a short text's own room.
        CEDIEditTabView* editor = OpenTheLabelEditor(app, "Partner Display Name");
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CCtlBoundEdit& label = LabelEditOf(*editor);
        const std::string config = app.GetConfigAgent().GetConfigName();
        std::string umlauts;
        for (int i = 0; i < 20; ++i)
            umlauts += "\u00FC";
        // The user clicks the splash window away; a key typed while it is up only takes it away.
        ClickSplashAway();
        for (const std::string& typed : {umlauts, std::string("ab\u00FCc")}) {
            label.SetFocus();
            label.SetWindowText("");
            ui::TypeText(label, typed);
            EXPECT_EQ(label.GetWindowText(), typed);
            ui::PressKey(label, 'S', false, true);
            ui::ProcessPendingEvents();
            EXPECT_EQ(StoredLabel(config, "PARTNERNAME"), typed);
            EXPECT_FALSE(editor->GetDocument()->IsModified());
            EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
        }
        // Typed in the middle, after a character of two bytes.
        label.SetWindowText("\u00FCx");
        label.SetSel(1, 1);
        ui::TypeText(label, "\u00E9");
        EXPECT_EQ(label.GetWindowText(), "\u00FC\u00E9x");
        int start = 0, end = 0;
        label.GetSel(start, end);
        EXPECT_EQ(start, 2);
    };
    EXPECT_EQ(RunProgram(), 0);
}

TEST(EditorFromListAppTest, ExitWithAModifiedEditorAsksOnce) {
    CreateConfigurationWithOneLabel();
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        CEDIEditTabView* editor = OpenTheLabelEditor(app);
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        LabelEditOf(*editor).SetWindowText("Changed");
        ASSERT_TRUE(editor->GetDocument()->IsModified());
        app.boxes->Answer(IDNO);
    };
    EXPECT_EQ(RunProgram(), 0);
    ASSERT_EQ(app.BoxTexts().size(), 1u) << ::testing::PrintToString(app.BoxTexts());
    EXPECT_NE(app.BoxTexts()[0].find("save"), std::string::npos) << app.BoxTexts()[0];
    EXPECT_EQ(StoredLabel(kConfigDsn, "PARTNERNAME"), "Partner");
}

// An editor opened from a maximised list window opens maximised like it, filling the area; closed, it
// hands the activation back to the list it came from, not to the oldest window.
TEST(EditorFromListAppTest, AnEditorOpensMaximisedFromAMaximisedListAndClosesBackToIt) {
    CreateConfigurationWithOneLabel();
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        ASSERT_TRUE(app.OpenListWindowForObject("SYS1", "Setup"));
        ui::ProcessPendingEvents();
        CMDIChildWnd* oldest = app.GetMainFrame()->MDIGetActive();
        ASSERT_NE(oldest, nullptr);
        CDatabase db;
        db.OpenEx("DSN=" + app.GetConfigAgent().GetConfigName());
        db.ExecuteSQL("DELETE FROM EDISCRN");
        db.ExecuteSQL("INSERT INTO EDISCRN (KEYNAME, DATA, SCREEN, LOGLOCK) VALUES "
                      "('PARTNERNAME', 'Partner', 'Partner', '')");
        db.Close();
        app.GetMainFrame()->SendMessage(WM_COMMAND, kCustomizeCommand);
        ui::ProcessPendingEvents();
        CMDIChildWnd* listFrame = app.GetMainFrame()->MDIGetActive();
        auto* list = dynamic_cast<CEDIListTabView*>(ActiveView(app));
        ASSERT_TRUE(list != nullptr && listFrame != oldest);
        listFrame->ActivateFrame(SW_SHOWMAXIMIZED);
        ui::ProcessPendingEvents();
        list->GetListPage(0)->GetGrid().SelectRows(1, 1, TRUE);
        list->RunAction(CEDIObManager::actionOpen);
        ui::ProcessPendingEvents();
        CMDIChildWnd* editorFrame = app.GetMainFrame()->MDIGetActive();
        ASSERT_NE(dynamic_cast<CEDIEditTabView*>(ActiveView(app)), nullptr);
        EXPECT_TRUE(editorFrame->IsZoomed());
        const CRect area = ui::MdiClientRect(*app.GetMainFrame());
        const CRect placed = ui::MdiChildRect(*editorFrame);
        EXPECT_LE(placed.left, 0);
        EXPECT_LE(placed.top, 0);
        EXPECT_GE(placed.right, area.Width());
        EXPECT_GE(placed.bottom, area.Height());
        guitest::Screenshot(*app.GetMainFrame(), "vlclient_editor_from_maximised_list");

        editorFrame->SendMessage(WM_COMMAND, ID_FILE_CLOSE);
        ui::ProcessPendingEvents();
        EXPECT_EQ(app.GetMainFrame()->MDIGetActive(), listFrame);
    };
    EXPECT_EQ(RunProgram(), 0);
}
