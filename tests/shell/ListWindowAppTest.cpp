// The program on a new embedded default: every functional area of the navigator, and the systems list of
// the configuration, opens as a list window with the tabs of its definition, titled after the system, the
// list and the query, its first tab showing the system's rows; a stored query's result opens as a window
// of its own.
#include "core/EDILogicalDB.h"
#include "platform/odbc/Database.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/UiApplication.h"
#include "shell/EDIApp.h"
#include "shell/EDIListDoc.h"
#include "shell/EDIListTabPage.h"
#include "shell/EDIListTabView.h"
#include "shell/FunctionalAreas.h"
#include "shell/MainFrame.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/MailboxSystem.h"
#include "tests/shell/RunningApp.h"
#include "tools/schema/DatabaseSetup.h"
#include "tools/schema/OdbcIniRegistry.h"

#include <gtest/gtest.h>

#include <string>

namespace {
using ListWindowApp = RunningApp<CEDIApp>;

CEDIListTabView* ActiveListView(CEDIApp& app) {
    CMDIChildWnd* child = app.GetMainFrame()->MDIGetActive();
    return child != nullptr ? dynamic_cast<CEDIListTabView*>(child->GetActiveView()) : nullptr;
}
} // namespace

TEST(ListWindowAppTest, EveryFunctionalAreaAndTheSystemsListOpenWithTheirTabs) {
    CreateSystemWithMailboxes("SYS1", {"BOXA", "BOXB", "BOXC"});
    ListWindowApp app;
    app.whileRunning = [](ListWindowApp& app) {
        for (const char* area : kFunctionalAreas) {
            app.boxes->shown.clear();
            ASSERT_TRUE(app.OpenListWindowForObject("SYS1", area)) << area;
            ui::ProcessPendingEvents();
            EXPECT_TRUE(app.boxes->shown.empty()) << area << ": " << app.boxes->shown.front().text;
            CEDIListTabView* view = ActiveListView(app);
            ASSERT_NE(view, nullptr) << area;
            EXPECT_EQ(view->GetDocument()->GetTitle(), std::string("SYS1 (") + area + ")  -  Query: All");
            EXPECT_GT(view->GetPageCount(), 0) << area;
            EXPECT_EQ(view->GetPageCount(), view->GetDocument()->GetSectionCount()) << area;
        }
        ASSERT_TRUE(app.OpenListWindowForObject("SYS1", "Setup"));
        CEDIListTabView* setup = ActiveListView(app);
        ASSERT_NE(setup, nullptr);
        EXPECT_EQ(setup->GetListPage(0)->GetGrid().GetRowCount(), 3);
        guitest::Screenshot(*app.GetMainFrame(), "vlclient_setup_list");

        ASSERT_TRUE(app.OpenListWindowForObject(app.GetConfigAgent().GetConfigName(), "Systems"));
        CEDIListTabView* systems = ActiveListView(app);
        ASSERT_NE(systems, nullptr);
        EXPECT_GE(systems->GetListPage(0)->GetGrid().GetRowCount(), 1);

        // A query result: the window's tab owns the loaded query.
        const std::string config = app.GetConfigAgent().GetConfigName();
        ASSERT_TRUE(app.OpenQueryResult(config, "All", 7));
        CEDIListTabView* result = ActiveListView(app);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->GetDocument()->GetTitle(), config + " (Query Result)  -  Query: All");
        EXPECT_EQ(result->GetPageCount(), 1);
    };
    EXPECT_EQ(RunProgram(), 0);
}
