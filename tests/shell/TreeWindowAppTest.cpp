// The program on a new embedded default in tree display mode: a functional-area button of the main frame
// opens the database tree of the selected system, whose groups are the area's list definition; opening a
// group and a query shows the system's rows, and a double click on the query its result in a list window.
// A tree opened without a name takes the default one.
#include "core/EDILogicalDB.h"
#include "platform/odbc/Database.h"
#include "platform/ui/Document.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/TreeItemClicks.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "shell/EDIApp.h"
#include "shell/EDITreeView.h"
#include "shell/ListDocSection.h"
#include "shell/MainFrame.h"
#include "shell/NavigatorAreaCommands.h"
#include "shell/TreeDoc.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/MailboxSystem.h"
#include "tests/shell/RunningApp.h"
#include "tests/shell/SplashClick.h"
#include "tools/schema/DatabaseSetup.h"
#include "tools/schema/OdbcIniRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {
constexpr UINT kTileWindows = 57651;

CEDITreeView* ActiveTreeView(CEDIApp& app) {
    CMDIChildWnd* child = app.GetMainFrame()->MDIGetActive();
    return child != nullptr ? dynamic_cast<CEDITreeView*>(child->GetActiveView()) : nullptr;
}

std::vector<std::string> ChildTexts(CTree& tree, CTreeNodeInfo* node) {
    std::vector<std::string> texts;
    for (CTreeNodeInfo* child = tree.GetFirstChildNode(node); child != nullptr;
         child = tree.GetNextSiblingNode(child))
        texts.push_back(child->m_strText);
    return texts;
}

std::vector<std::string> Captions(const CTreeDoc& document) {
    std::vector<std::string> captions;
    for (const auto& section : document.GetSections())
        captions.push_back(section->GetCaption());
    return captions;
}

// Opens the first group and its first query as the user does, by double clicks; the query's node.
CTreeNodeInfo* OpenFirstQuery(CEDITreeView& view) {
    CTree& tree = view.GetTree();
    CTreeNodeInfo* group = tree.GetFirstChildNode(tree.GetRootNode(0));
    view.SendMessage(WM_TREE_DBLCLICK, CEDITreeView::kTreeId, reinterpret_cast<LPARAM>(group));
    CTreeNodeInfo* query = tree.GetFirstChildNode(group);
    if (query != nullptr)
        view.SendMessage(WM_TREE_LOADCHILDREN, CEDITreeView::kTreeId, reinterpret_cast<LPARAM>(query));
    return query;
}
} // namespace

TEST(TreeWindowAppTest, AFunctionalAreaOfTheMainFrameOpensTheSystemsDatabaseTree) {
    CreateSystemWithMailboxes("SYS1", {"BOXA", "BOXB", "BOXC"});
    {
        CDatabase config;
        config.OpenEx("DSN=Config41");
        config.ExecuteSQL("INSERT INTO TListDoc (DocName, TabID, TabCaption, QryType, QryName) SELECT "
                          "'Database Tree View', TabID, TabCaption, QryType, QryName FROM TListDoc "
                          "WHERE DocName = 'Setup'");
        config.Close();
    }
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        app.GetAppState().SetListDisplayMode(CAppState::treeView);
        app.GetMainFrame()->SendMessage(WM_COMMAND, kNavigatorAreaCommands[0].id);
        ui::ProcessPendingEvents();
        CEDITreeView* view = ActiveTreeView(app);
        ASSERT_NE(view, nullptr) << (app.BoxTexts().empty() ? "" : app.BoxTexts().front());
        EXPECT_EQ(view->GetDocument()->GetTitle(), "SYS1 (Setup)");
        CTree& tree = view->GetTree();
        EXPECT_EQ(tree.GetRootNode(0)->m_strText, "SYS1 [Setup]");
        EXPECT_EQ(ChildTexts(tree, tree.GetRootNode(0)), Captions(*view->GetDocument()));
        CTreeNodeInfo* query = OpenFirstQuery(*view);
        ASSERT_NE(query, nullptr);
        EXPECT_EQ(ChildTexts(tree, query), (std::vector<std::string>{"BOXA\t", "BOXB\t", "BOXC\t"}));
        tree.SelectNode(tree.GetFirstChildNode(query));
        ui::ProcessPendingEvents();
        guitest::Screenshot(*app.GetMainFrame(), "vlclient_setup_tree");

        // A double click on a query shows its result in a list window and leaves the node as it was. The
        // splash window takes the program's first mouse press.
        ASSERT_TRUE(ui::ClickTreeItem(tree, query->GetItem(), ui::TreeClick::Left));
        ASSERT_TRUE(ui::ClickTreeItem(tree, query->GetItem(), ui::TreeClick::Double));
        ui::ProcessPendingEvents();
        CMDIChildWnd* result = app.GetMainFrame()->MDIGetActive();
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->GetActiveDocument()->GetTitle(), "SYS1 (Query Result)  -  Query: All");
        EXPECT_TRUE(tree.IsItemExpanded(query->GetItem()));
        result->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();

        ASSERT_TRUE(app.OpenDatabaseTree(app.OpenSystem("SYS1"), ""));
        ui::ProcessPendingEvents();
        CEDITreeView* named = ActiveTreeView(app);
        ASSERT_NE(named, nullptr);
        EXPECT_NE(named, view);
        EXPECT_EQ(named->GetDocument()->GetTitle(), "SYS1 (Database Tree View)");
        EXPECT_EQ(named->GetTree().GetRootNode(0)->m_strText, "SYS1 [Database Tree View]");
        CTreeNodeInfo* namedQuery = OpenFirstQuery(*named);
        ASSERT_NE(namedQuery, nullptr);
        EXPECT_EQ(ChildTexts(named->GetTree(), namedQuery).size(), 3u);
        named->GetTree().SelectNode(named->GetTree().GetFirstChildNode(namedQuery));
        app.GetMainFrame()->SendMessage(WM_COMMAND, kTileWindows);
        ui::ProcessPendingEvents();
        guitest::Screenshot(*app.GetMainFrame(), "vlclient_database_tree_view");
        EXPECT_TRUE(app.BoxTexts().empty()) << app.BoxTexts().front();
    };
    EXPECT_EQ(RunProgram(), 0);
}

TEST(TreeWindowAppTest, TheTreeHasTheFocusAndItsKeysOpenNodesLoadedOrNot) {
    std::filesystem::remove_all(DatabaseSetup::DefaultDataFolder());
    CreateSystemWithMailboxes("SYS1", {"BOXA", "BOXB"});
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        // The user clicks the splash window away; a key typed while it is up only takes it away.
        ClickSplashAway();
        app.GetAppState().SetListDisplayMode(CAppState::treeView);
        app.GetMainFrame()->SendMessage(WM_COMMAND, kNavigatorAreaCommands[0].id);
        ui::ProcessPendingEvents();
        CEDITreeView* view = ActiveTreeView(app);
        ASSERT_NE(view, nullptr) << (app.BoxTexts().empty() ? "" : app.BoxTexts().front());
        CTree& tree = view->GetTree();
        EXPECT_EQ(CWnd::GetFocus(), &tree);

        CTreeNodeInfo* group = tree.GetFirstChildNode(tree.GetRootNode(0));
        ASSERT_NE(group, nullptr);
        ASSERT_EQ(tree.GetFirstChildNode(group), nullptr); // not loaded yet
        tree.SelectNode(group);
        struct Step {
            const char* what;
            int key;
            bool expanded;
        };
        const Step steps[] = {
            {"Right loads and opens the group", VK_RIGHT, true},
            {"Left closes it", VK_LEFT, false},
            {"Right opens it again", VK_RIGHT, true},
        };
        for (const Step& step : steps) {
            ui::PressMovingKey(tree, step.key);
            ui::ProcessPendingEvents();
            EXPECT_EQ(tree.IsItemExpanded(group->GetItem()) != FALSE, step.expanded) << step.what;
        }
        CTreeNodeInfo* query = tree.GetFirstChildNode(group);
        ASSERT_NE(query, nullptr);
        tree.SelectNode(query);
        ui::PressMovingKey(tree, VK_RIGHT);
        ui::ProcessPendingEvents();
        EXPECT_EQ(ChildTexts(tree, query), (std::vector<std::string>{"BOXA\t", "BOXB\t"}));
        guitest::Screenshot(*app.GetMainFrame(), "vlclient_tree_keys");

        // Enter on a query acts as its double click: its result opens in a list window.
        ui::PressKey(tree, VK_RETURN);
        ui::ProcessPendingEvents();
        CMDIChildWnd* result = app.GetMainFrame()->MDIGetActive();
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->GetActiveDocument()->GetTitle(), "SYS1 (Query Result)  -  Query: All");
        EXPECT_TRUE(app.BoxTexts().empty()) << app.BoxTexts().front();
    };
    EXPECT_EQ(RunProgram(), 0);
}
