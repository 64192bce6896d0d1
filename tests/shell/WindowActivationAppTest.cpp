// The windows the user opens in the running program come up active and in front of the others: a map
// editor opened from the Maps list, opened again after it was closed, and the Import File View that
// "Open Import File..." opens while a list window is active. At the next start each list window of the last
// run opens once. The Execution Status Window stays above the main window.
#include "objmgr/EDIObManager.h"
#include "platform/odbc/Database.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "services/MessageLog.h"
#include "shell/EDIApp.h"
#include "shell/EDIListTabView.h"
#include "shell/EDITreeView.h"
#include "shell/ExecStatusDlg.h"
#include "shell/MainFrame.h"
#include "tests/dataformat/DataFormatAppSupport.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/AppSessionSteps.h"
#include "tests/shell/FreshSystem.h"
#include "tests/shell/RunningApp.h"
#include "tests/support/DataFormatFixture.h"
#include "tests/support/MapFixture.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;
constexpr int kMapKind = 500;

// The titles of the main window's children, the one in front last.
Texts StackedTitles(CEDIApp& app) {
    Texts titles;
    for (CWnd* child : ui::MdiChildrenBackToFront(*app.GetMainFrame()))
        titles.push_back(child->GetWindowText());
    return titles;
}

// The window is the active one, and in front of the others.
void ExpectActiveInFront(CEDIApp& app, CFrameWnd* frame) {
    ASSERT_NE(frame, nullptr);
    CMDIChildWnd* active = app.GetMainFrame()->MDIGetActive();
    EXPECT_EQ(active, frame) << (active != nullptr ? active->GetWindowText() : "none") << " is active";
    const Texts stacked = StackedTitles(app);
    ASSERT_FALSE(stacked.empty());
    EXPECT_EQ(stacked.back(), frame->GetWindowText()) << ::testing::PrintToString(stacked);
}

// The command runs while another window has the activation, as after a dialog that has just closed, and
// the window system then gives the program its activation back.
void RunElsewhere(CEDIApp& app, const std::function<void()>& command) {
    ui::WhileAnotherWindowIsActive(*app.GetMainFrame(), command);
}

class WindowActivationTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::unique_ptr<CDatabase> db = FreshSqliteSystem("SYS1");
        DataFormatFixture(*db, "").WriteSample();
        MapFixture maps(*db, "");
        maps.WriteSample();
        // The sample map's target: the same format, so that its editor opens.
        maps.Document(MapFixture::kSampleMap, MapFixture::kSampleDocumentId + 1, "T", 1, "F",
                      DataFormatFixture::kSampleDictionary, DataFormatFixture::kSampleFormat);
        m_file = testenv::MakeTempDir("window-activation") + "/import.eif";
        std::filesystem::copy_file(std::string(VL_TEST_DATA) + "/exchange/import.eif", m_file);
    }

    std::string m_file;
};

TEST_F(WindowActivationTest, OpenedWindowsComeUpActiveInFront) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [this](RunningApp<CEDIApp>& app) {
        int tab = -1;
        CEDIListTabView* maps = dfapp::OpenListOnTab(app, "Mapping", kMapKind, tab);
        ASSERT_NE(maps, nullptr) << ::testing::PrintToString(app.BoxTexts());
        ExpectActiveInFront(app, maps->GetParentFrame());

        // The map opened from the list, closed, and opened again.
        for (const char* opening : {"first", "again"}) {
            SCOPED_TRACE(opening);
            app.GetMainFrame()->MDIActivate(maps->GetParentFrame());
            ui::ProcessPendingEvents();
            ASSERT_TRUE(dfapp::SelectRows(*maps, tab, {MapFixture::kSampleMap}));
            RunElsewhere(app, [maps] { maps->RunAction(CEDIObManager::actionOpen); });
            CView* editor = dfapp::ActiveView(app);
            ASSERT_NE(editor, nullptr);
            ASSERT_NE(editor, maps) << ::testing::PrintToString(app.BoxTexts());
            ExpectActiveInFront(app, editor->GetParentFrame());
            guitest::Screenshot(*app.GetMainFrame(), std::string("window-activation-editor-") + opening);
            ScriptedMessageBoxes boxes;
            boxes.Answer(IDNO);
            editor->GetParentFrame()->SendMessage(WM_CLOSE);
            ui::ProcessPendingEvents();
        }

        // File > Open Import File... with the list window active: the file dialog has the activation
        // while the Import File View opens.
        app.GetMainFrame()->MDIActivate(maps->GetParentFrame());
        ui::ProcessPendingEvents();
        ScriptedDialogs scripts;
        CEDITreeView* view = nullptr;
        RunElsewhere(app, [&] { view = appsteps::OpenImportFile(app, scripts, m_file); });
        ASSERT_NE(view, nullptr) << ::testing::PrintToString(app.BoxTexts());
        ExpectActiveInFront(app, view->GetParentFrame());
        guitest::Screenshot(*app.GetMainFrame(), "window-activation-import-file-view");
    };
    EXPECT_EQ(RunProgram(), 0);
    // The sample map holds a node its tree rules prune, which each opening tells; nothing else is said.
    const std::string pruneNotice =
        "Map \"" + std::string(MapFixture::kSampleMap) + "\": the next save removes";
    for (const std::string& text : app.BoxTexts())
        EXPECT_TRUE(text.starts_with(pruneNotice)) << text;
}

// The navigator's command given again while its list window stands behind another brings that window
// forward instead of opening a second one, so the next start, too, restores it once.
TEST_F(WindowActivationTest, ANavigatorAreaOpenedAgainBringsItsListWindowForward) {
    constexpr UINT kMappingArea = 32774;
    const std::string mapping = "SYS1 (Mapping)  -  Query: All";
    {
        RunningApp<CEDIApp> first;
        first.whileRunning = [&mapping](RunningApp<CEDIApp>& app) {
            app.GetMainFrame()->SendMessage(WM_COMMAND, kMappingArea);
            ui::ProcessPendingEvents();
            ASSERT_TRUE(app.OpenListWindowForObject("SYS1", "Data Formats"));
            ui::ProcessPendingEvents();
            app.GetMainFrame()->SendMessage(WM_COMMAND, kMappingArea);
            ui::ProcessPendingEvents();
            const Texts stacked = StackedTitles(app);
            EXPECT_EQ(std::count(stacked.begin(), stacked.end(), mapping), 1)
                << ::testing::PrintToString(stacked);
            CMDIChildWnd* active = app.GetMainFrame()->MDIGetActive();
            ASSERT_NE(active, nullptr);
            ExpectActiveInFront(app, active);
            EXPECT_EQ(active->GetWindowText(), mapping);
        };
        EXPECT_EQ(RunProgram(), 0);
        EXPECT_TRUE(first.BoxTexts().empty()) << ::testing::PrintToString(first.BoxTexts());
    }
    RunningApp<CEDIApp> second;
    Texts opened;
    second.whileRunning = [&opened](RunningApp<CEDIApp>& app) { opened = StackedTitles(app); };
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_EQ(std::count(opened.begin(), opened.end(), mapping), 1) << ::testing::PrintToString(opened);
}

TEST_F(WindowActivationTest, EachListWindowOfTheLastRunOpensOnceAtTheNextStart) {
    const Texts lists = {"SYS1 (Mapping)  -  Query: All", "SYS1 (Data Formats)  -  Query: All"};
    {
        RunningApp<CEDIApp> first;
        first.whileRunning = [this](RunningApp<CEDIApp>& app) {
            int tab = -1;
            CEDIListTabView* maps = dfapp::OpenListOnTab(app, "Mapping", kMapKind, tab);
            ASSERT_NE(maps, nullptr) << ::testing::PrintToString(app.BoxTexts());
            ASSERT_TRUE(dfapp::SelectRows(*maps, tab, {MapFixture::kSampleMap}));
            maps->RunAction(CEDIObManager::actionOpen);
            ui::ProcessPendingEvents();
            ASSERT_TRUE(app.OpenListWindowForObject("SYS1", "Data Formats"));
            ui::ProcessPendingEvents();
            ScriptedDialogs scripts;
            ASSERT_NE(appsteps::OpenImportFile(app, scripts, m_file), nullptr);
        };
        EXPECT_EQ(RunProgram(), 0);
    }
    RunningApp<CEDIApp> second;
    Texts opened;
    second.whileRunning = [&opened](RunningApp<CEDIApp>& app) { opened = StackedTitles(app); };
    EXPECT_EQ(RunProgram(), 0);
    std::sort(opened.begin(), opened.end());
    Texts expected = lists;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(opened, expected);
}

// The window manager is told that the Execution Status Window belongs to the main window, so it keeps the
// status window above it. Otherwise a question about a failed object, whose box comes up with the main window
// on top, hides the lines that give the failure's reason (seen under a stacking window manager: the reason
// showed only once the question was answered).
TEST_F(WindowActivationTest, TheExecutionStatusWindowBelongsToTheMainWindow) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        auto* status = dynamic_cast<CExecStatusDlg*>(app.GetMessageLog().BeginStatusOutput());
        ASSERT_NE(status, nullptr);
        ui::ProcessPendingEvents();
        EXPECT_TRUE(ui::IsOwnedWindowOf(*status, *app.GetMainFrame()));
        app.GetMessageLog().EndStatusOutput();
    };
    EXPECT_EQ(RunProgram(), 0);
}

} // namespace
