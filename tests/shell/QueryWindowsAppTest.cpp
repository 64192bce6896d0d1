// The program with its stored queries on a new embedded default: the Event Log asks its four prompts and
// shows the entries of the answered date range; the Query List Window makes a query and runs it into a
// list window; a tree window's New on a query node puts the new query's node after it.
#include "core/EDILogicalDB.h"
#include "editor/QueryEditSheet.h"
#include "editor/QueryPromptDlg.h"
#include "objmgr/Query.h"
#include "platform/grid/GXBrowserWnd.h"
#include "platform/grid/GridTestDriver.h"
#include "platform/odbc/Database.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/TreeItemClicks.h"
#include "platform/ui/UiApplication.h"
#include "shell/EDIApp.h"
#include "shell/EDIListDoc.h"
#include "shell/EDIListTabView.h"
#include "shell/EDITreeView.h"
#include "shell/ListDocSection.h"
#include "shell/MainFrame.h"
#include "shell/QueryListDlg.h"
#include "shell/TreeNodeKind.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/DialogMoves.h"
#include "tests/shell/MailboxSystem.h"
#include "tests/shell/RunningApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using QueryApp = RunningApp<CEDIApp>;
using Texts = std::vector<std::string>;

// Each test prepares a system, stores a body in whileRunning and lets RunProgram execute it inside
// the running program. The body registers scripts for the modal dialogs before it sends the
// command that opens them, because SendMessage returns after the command has been handled, dialogs
// included. ProcessPendingEvents then lets waiting events finish before the active child window or
// the tree is examined. Results are read from the document's query or the tree nodes, and all
// three tests expect that no message box appeared.
constexpr UINT kOpenQueryList = 32796;
constexpr UINT kEventLog = 32835;
constexpr UINT kTreeNew = 32781;
constexpr UINT kTreeOpen = 32782;
// The query type that, together with the name, identifies the stored definition the last test
// loads for itself.
constexpr int kMailboxes = 101;

CMDIChildWnd* ActiveChild(CEDIApp& app) {
    return app.GetMainFrame()->MDIGetActive();
}

// Gives null both when no child window is active and when the active view is of another class, so
// callers assert on the result before using it.
CEDIListTabView* ActiveListView(CEDIApp& app) {
    CMDIChildWnd* child = ActiveChild(app);
    return child != nullptr ? dynamic_cast<CEDIListTabView*>(child->GetActiveView()) : nullptr;
}

// The cell texts of the result rows of the list window's first tab, one text per row.
Texts ResultCells(CEDIListTabView& view, int cell) {
    // Needs a document with at least one section that has a query: front() and the query pointer
    // are used unchecked.
    const CQuery& query = *view.GetDocument()->GetSections().front()->GetQuery();
    Texts cells;
    // Rows count from 0 here, while the rows of the prompt grid start at 1.
    for (int row = 0; row < query.GetRowCount(); ++row)
        cells.push_back(query.GetCellText(row, cell));
    return cells;
}
} // namespace

// Of the four entries, E2 (20240115) and E3 (20240120) lie between the answers 20240110 and
// 20240131. E1 (20240105) comes before the range and E4 (20240201) after it, so an ignored From
// value would add E1 and an ignored To value would add E4.
TEST(QueryWindowsAppTest, TheEventLogAsksItsPromptsAndShowsTheAnsweredDateRange) {
    CreateSystemWithMailboxes("SYS1", {"BOXA"});
    {
        CDatabase db;
        db.OpenEx("DSN=SYS1");
        // Each text is a complete VALUES list in the order of the named columns. The dates are
        // written year first in eight digits, so their text order is also their date order.
        for (const char* entry : {"'APP1', 'E1', '20240105'", "'APP1', 'E2', '20240115'",
                                  "'APP2', 'E3', '20240120'", "'APP1', 'E4', '20240201'"})
            db.ExecuteSQL(std::string("INSERT INTO EDIELOG (ELAPPLID, ELEID, ELDATE) VALUES (") + entry +
                          ")");
        db.Close();
    }
    QueryApp app;
    // Stored here and executed by RunProgram below. A failing ASSERT returns from the lambda it
    // stands in, not from the whole test.
    app.whileRunning = [](QueryApp& app) {
        // Connected before the dialogs are scripted: the login dialog is the user's.
        ASSERT_NE(app.OpenSystem("SYS1"), nullptr);
        // Lives outside the script, which fills it by reference while the dialog is open; it is
        // compared after the dialog has closed.
        Texts prompts;
        ScriptedDialogs scripts;
        scripts.On(CQueryPromptDlg::kTemplateId, [&](CWnd& window) {
            auto& dialog = dynamic_cast<CQueryPromptDlg&>(window);
            CGXBrowserWnd& grid = dialog.GetGrid();
            // Grid rows run from 1 up to and including the row count; column 0 holds the prompt
            // text and column 1 takes the answer.
            for (int row = 1; row <= grid.GetRowCount(); ++row)
                prompts.push_back(grid.GetValueRowCol(row, 0));
            // Rows 3 and 4 stay unanswered. The result still has to hold entries of both APP1 and
            // APP2, so an unanswered prompt must not restrict the rows.
            ASSERT_TRUE(gridtest::TypeIntoCell(grid, 1, 1, "20240110"));
            ASSERT_TRUE(gridtest::TypeIntoCell(grid, 2, 1, "20240131"));
            dialogmoves::Click(dialog, IDOK);
        });
        app.GetMainFrame()->SendMessage(WM_COMMAND, kEventLog);
        ui::ProcessPendingEvents();
        EXPECT_EQ(prompts, (Texts{"Date Between [From Value]", "Date Between [To Value]",
                                  "Application ID Like", "User ID Equal To"}));
        CEDIListTabView* result = ActiveListView(app);
        // With no list window, the first box text is printed as a hint. The assertion can also
        // fail without a box, hence the check before front().
        ASSERT_NE(result, nullptr) << (app.BoxTexts().empty() ? "" : app.BoxTexts().front());
        EXPECT_EQ(result->GetDocument()->GetTitle(), "SYS1 (Query Result)  -  Query: Find");
        EXPECT_EQ(ResultCells(*result, 1), (Texts{"E2", "E3"}));
        // The streamed part is evaluated on failure alone, when there is at least one text, so
        // front() needs no check here.
        EXPECT_TRUE(app.BoxTexts().empty()) << app.BoxTexts().front();
    };
    EXPECT_EQ(RunProgram(), 0);
}

// The script types a name and leaves the rest of the new query as the editor offers it; running it
// has to return all three mailboxes.
TEST(QueryWindowsAppTest, TheQueryListMakesAQueryAndRunsItIntoAListWindow) {
    CreateSystemWithMailboxes("SYS1", {"BOXA", "BOXB", "BOXC"});
    QueryApp app;
    app.whileRunning = [](QueryApp& app) {
        ASSERT_NE(app.OpenSystem("SYS1"), nullptr);
        ScriptedDialogs scripts;
        scripts.On(CQueryListDlg::kTemplateId, [](CWnd& dialog) {
            dialogmoves::Choose(dialog, CQueryListDlg::kAreaCombo, "Setup");
            dialogmoves::Choose(dialog, CQueryListDlg::kTypeList, "Mailboxes");
            // New opens the edit sheet while this script is still running, and the sheet's own
            // script answers it. When Click returns the query must already be in the list, because
            // the next step chooses it by name.
            dialogmoves::Click(dialog, CQueryListDlg::kNewButton);
            dialogmoves::Choose(dialog, CQueryListDlg::kQueryList, "Two Boxes");
            dialogmoves::Click(dialog, CQueryListDlg::kRunButton);
        });
        scripts.On(CQueryEditSheet::kScriptId, [](CWnd& window) {
            // A cast to a reference throws if the window is of another class, so a wrong dialog
            // cannot pass unnoticed.
            auto& sheet = dynamic_cast<CQueryEditSheet&>(window);
            sheet.GetActivePage()->SetDlgItemText(CQueryColumnsPage::kNameEdit, "Two Boxes");
            sheet.PressButton(PSBTN_OK);
        });
        app.GetMainFrame()->SendMessage(WM_COMMAND, kOpenQueryList);
        ui::ProcessPendingEvents();
        EXPECT_TRUE(scripts.unscripted.empty());
        CEDIListTabView* result = ActiveListView(app);
        ASSERT_NE(result, nullptr) << (app.BoxTexts().empty() ? "" : app.BoxTexts().front());
        EXPECT_EQ(result->GetDocument()->GetTitle(), "SYS1 (Query Result)  -  Query: Two Boxes");
        EXPECT_EQ(ResultCells(*result, 0), (Texts{"BOXA", "BOXB", "BOXC"}));
        EXPECT_TRUE(app.BoxTexts().empty()) << app.BoxTexts().front();
    };
    EXPECT_EQ(RunProgram(), 0);
}

TEST(QueryWindowsAppTest, NewOnATreeWindowsQueryNodeAddsTheNewQueryAfterIt) {
    CreateSystemWithMailboxes("SYS1", {"BOXA"});
    QueryApp app;
    app.whileRunning = [](QueryApp& app) {
        ASSERT_TRUE(app.OpenDatabaseTree(app.OpenSystem("SYS1"), "Setup"));
        ui::ProcessPendingEvents();
        CMDIChildWnd* frame = ActiveChild(app);
        auto* view = frame != nullptr ? dynamic_cast<CEDITreeView*>(frame->GetActiveView()) : nullptr;
        ASSERT_NE(view, nullptr);
        CTree& tree = view->GetTree();
        CTreeNodeInfo* group = tree.GetFirstChildNode(tree.GetRootNode(0));
        // Sends the tree's load request for the group directly, with the node as LPARAM, so that
        // its children exist before the first one is asked for.
        view->SendMessage(WM_TREE_LOADCHILDREN, CEDITreeView::kTreeId, reinterpret_cast<LPARAM>(group));
        CTreeNodeInfo* all = tree.GetFirstChildNode(group);
        ASSERT_NE(all, nullptr);
        // The splash window takes the program's first mouse press.
        for (int click = 0; click < 2; ++click)
            ASSERT_TRUE(ui::ClickTreeItem(tree, all->GetItem(), ui::TreeClick::Left));
        ui::ProcessPendingEvents();
        // New works from the current node, so the click must have taken effect before the command
        // is sent.
        ASSERT_EQ(view->GetCurrentNode(), all);

        ScriptedDialogs scripts;
        scripts.On(CQueryEditSheet::kScriptId, [](CWnd& window) {
            auto& sheet = dynamic_cast<CQueryEditSheet&>(window);
            sheet.GetActivePage()->SetDlgItemText(CQueryColumnsPage::kNameEdit, "Boxes Too");
            sheet.PressButton(PSBTN_OK);
        });
        // Goes to the tree window's own frame, unlike the Event Log and query list commands, which
        // go to the main frame.
        frame->SendMessage(WM_COMMAND, kTreeNew);
        ui::ProcessPendingEvents();
        EXPECT_EQ(scripts.opened, std::vector<UINT>{CQueryEditSheet::kScriptId});
        // Looking at the next sibling checks the position too: a node added at another place would
        // not be found here.
        CTreeNodeInfo* added = tree.GetNextSiblingNode(all);
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->m_strText, "Boxes Too");
        EXPECT_EQ(added->m_nKind, kStoredQueryNode);
        EXPECT_NE(added->m_wFlags & NODE_EMPHASIS, 0);
        // The new node loads its query's rows like any other.
        view->SendMessage(WM_TREE_LOADCHILDREN, CEDITreeView::kTreeId, reinterpret_cast<LPARAM>(added));
        ASSERT_NE(tree.GetFirstChildNode(added), nullptr);
        // The row text is the single key column followed by a tab.
        EXPECT_EQ(tree.GetFirstChildNode(added)->m_strText, "BOXA\t");

        // Open edits the stored definition, not the node's query, which now fetches the key column only.
        Texts shown;
        // The second opening of the sheet gets its own script, which notes the selected columns
        // and leaves by Cancel, so the comparison below meets the definition as New stored it.
        scripts.On(CQueryEditSheet::kScriptId, [&](CWnd& window) {
            auto& sheet = dynamic_cast<CQueryEditSheet&>(window);
            shown = dialogmoves::Entries(*sheet.GetActivePage(), CQueryColumnsPage::kSelectedList);
            sheet.PressButton(PSBTN_CANCEL);
        });
        ASSERT_TRUE(ui::ClickTreeItem(tree, added->GetItem(), ui::TreeClick::Left));
        frame->SendMessage(WM_COMMAND, kTreeOpen);
        ui::ProcessPendingEvents();
        CQuery stored("Boxes Too", kMailboxes);
        ASSERT_TRUE(stored.Load());
        EXPECT_EQ(shown.size(), stored.GetSelectedColumns().size());
        // Tells the two queries apart: the node's query, with its key column alone, would have
        // shown exactly one entry.
        EXPECT_GT(shown.size(), 1u);
        EXPECT_TRUE(app.BoxTexts().empty()) << app.BoxTexts().front();
    };
    EXPECT_EQ(RunProgram(), 0);
}
