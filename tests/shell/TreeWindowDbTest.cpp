// A database tree window of a system over a fixture with rows, opened as the application opens it: the
// system's root with the groups of its list definition, the stored queries of a group (never the unlisted
// ones), a query's rows, which node offers which action, what a double click does on each kind of node,
// selections of rows, Stop Loading keeping the rows fetched, and F1.
#include "core/EDILogicalDB.h"
#include "objmgr/Query.h"
#include "objmgr/QueryMessages.h"
#include "platform/base/Seams.h"
#include "platform/ui/AcceleratorTemplate.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/HelpRequests.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/StandardIds.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/TreeItemClicks.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WinApp.h"
#include "resources/dialogs/ClientDialogs.h"
#include "resources/images/ClientImages.h"
#include "resources/menus/ClientMenus.h"
#include "resources/toolbars/ClientToolBars.h"
#include "shell/EDITreeView.h"
#include "shell/ListDocSection.h"
#include "shell/TreeDoc.h"
#include "shell/TreeFrame.h"
#include "shell/TreeNodeKind.h"
#include "shell/WindowOpener.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/ListDocDbFixture.h"
#include "tests/shell/TestMainFrame.h"
#include "tests/support/FillTurnsPerRow.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {
// Enough rows for the tests that pick one by index, and for the Stop Loading test, which must
// interrupt the fill on the tenth pump before all of them are there.
constexpr int kMailboxes = 40;
constexpr UINT kOpen = 32782;
constexpr UINT kExport = 32788;
constexpr UINT kBrowse = 32821;

// Stands in for a menu item or button: the window's update handler calls Enable, and the probe
// keeps the answer instead of changing a control.
class EnabledProbe : public CCmdUI {
public:
    explicit EnabledProbe(UINT id) { m_nID = id; }
    void Enable(BOOL on) override { enabled = on; }
    // -1 until Enable has been called.
    BOOL enabled = -1;
};

// Receives help requests for as long as it lives and keeps their contexts in the order they
// arrive. The destructor leaves no sink registered.
struct RecordedHelp : IHelpSink {
    RecordedHelp() { SetHelpSink(this); }
    ~RecordedHelp() override { SetHelpSink(nullptr); }
    void ShowHelp(UINT, DWORD_PTR data) override { contexts.push_back(DWORD(data)); }
    std::vector<DWORD> contexts;
};
} // namespace

// Opens one tree window on "Setup" for each test and keeps pointers to its frame, view, root and
// first group. Groups start unloaded; a test loads what it needs with Send or OpenAllMailboxes.
class TreeWindowDbTest : public ListDocDbTest {
protected:
    void SetUp() override {
        ListDocDbTest::SetUp();
        // Nothing below may run without the databases of the base fixture. TearDown still runs in
        // that case, so it has to cope with the pointers being null.
        if (IsSkipped() || HasFatalFailure())
            return;
        for (int i = 1; i <= kMailboxes; ++i) {
            char id[16];
            // The number is padded to three digits, so text order and number order agree: row
            // index 0 is BOX001 and index 2 is BOX003.
            std::snprintf(id, sizeof id, "BOX%03d", i);
            m_systemDb->Direct().ExecuteSQL(std::string("INSERT INTO EDIPSRQ (REQID, DESCRIPT) VALUES ('") +
                                            id + "', 'Mailbox')");
        }
        // A built-in query offered in no list.
        AddQuery(101, "Unlisted", "");
        // AddQuery takes no flags, so the flag that keeps the query out of the lists is set
        // afterwards. It has the same type, 101, as the queries of the mailbox group, so only the
        // flag can hide it.
        m_direct->ExecuteSQL("UPDATE TQuery SET QryFlags = 2 WHERE QryName = 'Unlisted'");
        InstallClientImages();
        m_main = CreateTestMainFrame(m_app);
        ASSERT_NE(m_main, nullptr);
        m_template = new CMultiDocTemplate(7, RUNTIME_CLASS(CTreeDoc), RUNTIME_CLASS(CTreeFrame),
                                           RUNTIME_CLASS(CEDITreeView));
        m_app.AddDocTemplate(m_template);
        ASSERT_TRUE(OpenDatabaseTreeWindow(m_system.get(), "Setup", m_template)) << m_messages->AllTexts();
        // Lets the events of opening the window run before the active child is looked up.
        ui::ProcessPendingEvents();
        m_frame = dynamic_cast<CTreeFrame*>(m_main->MDIGetActive());
        ASSERT_NE(m_frame, nullptr);
        m_view = m_frame->GetTreeView();
        ASSERT_NE(m_view, nullptr);
        m_root = Tree().GetRootNode(0);
        ASSERT_NE(m_root, nullptr);
        m_mailboxes = Tree().GetFirstChildNode(m_root);
        ASSERT_NE(m_mailboxes, nullptr);
    }
    void TearDown() override {
        // A test may have installed a pump that refers to its own local variables, which are gone
        // by now. It is replaced before any window is destroyed.
        SetMessagePump(&ui::ProcessPendingEvents);
        if (m_main != nullptr) {
            // The windows go first, and their pending events are handled, while the system they
            // show still exists; the base fixture tears down after that.
            m_main->DestroyWindow();
            ui::ProcessPendingEvents();
        }
        ListDocDbTest::TearDown();
    }

    CTree& Tree() { return m_view->GetTree(); }
    // The direct children only, in tree order. A node that has not been loaded gives an empty
    // list, which the tests use to tell loaded from unloaded.
    std::vector<CTreeNodeInfo*> Children(CTreeNodeInfo* node) {
        std::vector<CTreeNodeInfo*> children;
        for (CTreeNodeInfo* child = Tree().GetFirstChildNode(node); child != nullptr;
             child = Tree().GetNextSiblingNode(child))
            children.push_back(child);
        return children;
    }
    std::vector<std::string> Texts(CTreeNodeInfo* node) {
        std::vector<std::string> texts;
        for (CTreeNodeInfo* child : Children(node))
            texts.push_back(child->m_strText);
        return texts;
    }
    // Sends the view the message the tree would send it, with the node as LPARAM, and returns the
    // view's answer. It is handled before the call returns, but it does not select the node in the
    // tree; tests that need a selection make it separately.
    LRESULT Send(UINT message, CTreeNodeInfo* node) {
        return m_view->SendMessage(message, CEDITreeView::kTreeId, reinterpret_cast<LPARAM>(node));
    }
    // The group of mailboxes opened, and its query "All" with its rows.
    CTreeNodeInfo* OpenAllMailboxes() {
        Send(WM_TREE_LOADCHILDREN, m_mailboxes);
        // The queries come in the order "All", "Mine". at() throws if the group did not load, so
        // the test fails here and not later on a bad pointer.
        CTreeNodeInfo* all = Children(m_mailboxes).at(0);
        Send(WM_TREE_LOADCHILDREN, all);
        return all;
    }
    // Asks the frame as the user interface would. TRUE in DoUpdate means that a command without a
    // handler is disabled, which is why a command unknown to tree windows gives FALSE.
    BOOL Enabled(UINT id) {
        EnabledProbe probe(id);
        probe.DoUpdate(m_frame, TRUE);
        return probe.enabled;
    }

    CWinApp m_app;
    // These stay null until SetUp reaches them; TearDown checks this one because SetUp can stop
    // early.
    CMDIFrameWnd* m_main = nullptr;
    CMultiDocTemplate* m_template = nullptr;
    CTreeFrame* m_frame = nullptr;
    CEDITreeView* m_view = nullptr;
    CTreeNodeInfo* m_root = nullptr;
    CTreeNodeInfo* m_mailboxes = nullptr;
};

TEST_F(TreeWindowDbTest, TheRootShowsTheSystemWithItsGroupsAndAGroupItsListedQueriesWithTheirRows) {
    EXPECT_EQ(m_view->GetDocument()->GetTitle(), "SYS1 (Setup)");
    EXPECT_EQ(m_root->m_strText, "SYS1 [Setup]");
    EXPECT_EQ(m_root->m_nKind, kDatabaseRoot);
    // The root is the current node before anything has been clicked.
    EXPECT_EQ(m_view->GetCurrentNode(), m_root);
    EXPECT_EQ(Texts(m_root), Captions(*m_view->GetDocument()));
    EXPECT_TRUE(Children(m_mailboxes).empty()) << "groups load their queries when opened";

    // The unlisted query never shows.
    EXPECT_EQ(Send(WM_TREE_DBLCLICK, m_mailboxes), TRUE);
    EXPECT_EQ(Texts(m_mailboxes), (std::vector<std::string>{"All", "Mine"}));
    CTreeNodeInfo* all = Children(m_mailboxes).at(0);
    EXPECT_EQ(all->m_nKind, kStoredQueryNode);

    Send(WM_TREE_LOADCHILDREN, all);
    const std::vector<CTreeNodeInfo*> rows = Children(all);
    ASSERT_EQ(rows.size(), std::size_t(kMailboxes));
    // A row's text is the mailbox id and a tab; the description inserted in SetUp is not part of
    // it.
    EXPECT_EQ(rows.front()->m_strText, "BOX001\t");
    EXPECT_EQ(rows.front()->m_nKind, kResultRow);
    EXPECT_FALSE(m_frame->IsLoading());
    Tree().SelectNode(rows[2]);
    guitest::Screenshot(*m_main, "tree_window_setup");
}

TEST_F(TreeWindowDbTest, AQueryDeletedSinceItsGroupOpenedSaysSoOnceAndShowsNoRows) {
    // The group is loaded before the query is deleted, so the tree still has a node for a query
    // that is no longer stored.
    Send(WM_TREE_LOADCHILDREN, m_mailboxes);
    CTreeNodeInfo* mine = Children(m_mailboxes).at(1);
    ASSERT_EQ(mine->m_strText, "Mine");
    m_direct->ExecuteSQL("DELETE FROM TQuery WHERE QryType = 101 AND QryName = 'Mine'");

    for (int opening = 1; opening <= 2; ++opening) {
        Send(WM_TREE_LOADCHILDREN, mine);
        EXPECT_TRUE(Children(mine).empty()) << "opening " << opening << ": the type's rows listed unfiltered";
        // Checked on both passes against a list with a single entry: the first opening reports the
        // missing query, and the second must not report it again.
        EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{kQueryMissing}) << m_messages->AllTexts();
        EXPECT_FALSE(m_frame->IsLoading());
    }
}

TEST_F(TreeWindowDbTest, ADoubleClickAnswersByTheKindOfNode) {
    CTreeNodeInfo* all = OpenAllMailboxes();
    CTreeNodeInfo* row = Children(all).at(0);
    // OpenAllMailboxes loads only the first group, so this one still has no queries and takes the
    // other branch of the double click.
    CTreeNodeInfo* unopenedGroup = Children(m_root).at(1);
    // TRUE means the view dealt with the double click itself; FALSE leaves it to the tree, which
    // then opens or closes the node. For a group the answer depends on whether its queries are
    // loaded.
    const struct {
        const char* what;
        CTreeNodeInfo* node;
        LRESULT answer;
    } cases[] = {
        {"a query browses its result", all, TRUE},
        {"a row opens its object", row, TRUE},
        {"a group with queries is opened or closed by the tree", m_mailboxes, FALSE},
        {"a group without queries loads them", unopenedGroup, TRUE},
        {"the root with groups does nothing", m_root, TRUE},
    };
    for (const auto& c : cases) {
        // Nothing selected: the actions a double click starts find no node to work on.
        Tree().DeselectAll();
        EXPECT_EQ(Send(WM_TREE_DBLCLICK, c.node), c.answer) << c.what;
    }
    // The double click in the loop really loaded the group's queries and did not just answer TRUE.
    EXPECT_FALSE(Children(unopenedGroup).empty());
    EXPECT_TRUE(m_messages->Ids().empty()) << m_messages->AllTexts();
}

TEST_F(TreeWindowDbTest, EachNodeOffersItsActions) {
    CTreeNodeInfo* all = OpenAllMailboxes();
    CTreeNodeInfo* row = Children(all).at(0);
    // The current node, set by a click, and the selected node are given separately because both
    // count. Actions 2 and 5 are allowed for a selected row, but refused when the same row is
    // current while its query is the one selected.
    const struct {
        const char* what;
        CTreeNodeInfo* current;
        CTreeNodeInfo* selected;
        std::vector<int> allowed;
        std::vector<int> refused;
    } cases[] = {
        {"root", m_root, m_root, {50}, {1, 2, 8}},
        {"group", m_mailboxes, m_mailboxes, {1}, {2, 50}},
        {"query", all, all, {1, 2, 50}, {5, 8}},
        // Mailboxes offer 1 to 10 and 15 in list windows; rows never browse nor import.
        {"row", row, row, {1, 2, 3, 5, 6, 7, 9, 10, 15}, {8, 12, 13, 14, 50}},
        {"row while its query is selected", row, all, {1}, {2, 5}},
    };
    for (const auto& c : cases) {
        // The click comes first because the view may change the selection in response; clearing
        // and selecting afterwards leaves exactly the wanted node selected.
        Send(WM_TREE_CLICKED, c.current);
        Tree().DeselectAll();
        Tree().SelectNode(c.selected);
        // Selecting a node from code must not move the current node, or the last case would not
        // test what it says.
        ASSERT_EQ(m_view->GetCurrentNode(), c.current) << c.what;
        for (int action : c.allowed)
            EXPECT_TRUE(m_view->IsNodeActionAllowed(action)) << c.what << " " << action;
        for (int action : c.refused)
            EXPECT_FALSE(m_view->IsNodeActionAllowed(action)) << c.what << " " << action;
    }
    // The frame's commands follow the current node; one configured system exports to no other.
    Send(WM_TREE_CLICKED, m_root);
    Send(WM_TREE_CLICKED, row);
    EXPECT_TRUE(Enabled(kOpen));
    EXPECT_TRUE(Enabled(kExport));
    EXPECT_FALSE(Enabled(kBrowse));
    EXPECT_FALSE(Enabled(CTreeFrame::kExportToSystem));
    EXPECT_FALSE(Enabled(32791)) << "Properties has no handler in tree windows";
    Send(WM_TREE_CLICKED, m_root);
    EXPECT_FALSE(Enabled(kOpen));
    EXPECT_TRUE(Enabled(kBrowse));
}

TEST_F(TreeWindowDbTest, RowsOfOneQuerySelectTogetherAndAGroupMakesItsSectionCurrent) {
    CTreeNodeInfo* all = OpenAllMailboxes();
    Send(WM_TREE_LOADCHILDREN, Children(m_mailboxes).at(1));
    const std::vector<CTreeNodeInfo*> rows = Children(all);
    CTreeNodeInfo* otherQueryRow = Children(Children(m_mailboxes).at(1)).at(0);
    // The user adds rows to the selection (Ctrl and a click); the tree tells the view of the click.
    auto addClick = [&](CTreeNodeInfo* node) {
        // Selects the node without clearing the others; the click message that follows lets the
        // view decide what may stay selected.
        Tree().SetItemSelected(node->GetItem(), TRUE);
        Send(WM_TREE_CLICKED, node);
    };
    ASSERT_TRUE(ui::ClickTreeItem(Tree(), rows[0]->GetItem(), ui::TreeClick::Left));
    EXPECT_EQ(m_view->GetCurrentNode(), rows[0]);
    addClick(rows[3]);
    // Rows 0 and 3 belong to the same query, so both stay. In the next two steps a row of another
    // query, and then a query node, each replace the whole selection, as such nodes do not mix.
    EXPECT_EQ(Tree().GetSelectedItems(), (std::vector<HTREEITEM>{rows[0]->GetItem(), rows[3]->GetItem()}));
    addClick(otherQueryRow);
    EXPECT_EQ(Tree().GetSelectedItems(), std::vector<HTREEITEM>{otherQueryRow->GetItem()});
    addClick(all);
    EXPECT_EQ(Tree().GetSelectedItems(), std::vector<HTREEITEM>{all->GetItem()});
    // A click on a group makes its section the list document's current one.
    CTreeDoc& document = *m_view->GetDocument();
    // Groups are shown in the order of the document's sections, so the group at index 2 belongs to
    // the section at index 2.
    Send(WM_TREE_CLICKED, Children(m_root).at(2));
    EXPECT_EQ(document.GetSection(), document.GetSections().at(2).get());
    // New on a group the keys selected makes an object of that group's kind, not of the one clicked last.
    Tree().DeselectAll();
    // No click message is sent here, so the current section is still the one at index 2. The
    // action must find section 3 from the selected node.
    Tree().SelectNode(Children(m_root).at(3));
    m_view->DoAction(1);
    EXPECT_EQ(document.GetSection(), document.GetSections().at(3).get());
}

TEST_F(TreeWindowDbTest, AnActionRunsOnTheSelectedRowsOfTheFirstRowsQueryOnly) {
    CTreeNodeInfo* all = OpenAllMailboxes();
    CTreeNodeInfo* mine = Children(m_mailboxes).at(1);
    Send(WM_TREE_LOADCHILDREN, mine);
    const std::vector<CTreeNodeInfo*> rows = Children(all);
    Send(WM_TREE_CLICKED, rows[0]);
    Tree().SetItemSelected(rows[3]->GetItem(), TRUE);
    Send(WM_TREE_CLICKED, rows[3]);
    // Keys can extend a selection into another query without a click: its row index is not one of "All".
    Tree().SetItemSelected(Children(mine).at(10)->GetItem(), TRUE);
    // Export reaches the list document's export, which first asks for the file (cancelled here).
    ScriptedDialogs scripts;
    // Ending the dialog with Cancel stops the export before it has a file to write.
    scripts.On(kFileDialogScriptId, [](CWnd& open) { dynamic_cast<CFileDialog&>(open).EndDialog(IDCANCEL); });
    m_frame->SendMessage(WM_COMMAND, kExport);
    EXPECT_EQ(scripts.opened, std::vector<UINT>{kFileDialogScriptId});
    // A query node carries the section that holds its result rows in m_dwData2.
    const auto* rowsOfAll = reinterpret_cast<const CListDocSection*>(all->m_dwData2);
    // Three rows were selected when the command ran, but the one under "Mine" must be left out.
    // Taken by its index alone it would be read as row 10 of "All", giving {0, 3, 10}.
    EXPECT_EQ(rowsOfAll->GetSelectedRows(), (std::vector<UINT>{0, 3}));
}

TEST_F(TreeWindowDbTest, StopLoadingEndsTheFillKeepsTheRowsFetchedAndTheWindowStaysWhileLoading) {
    // Only the group is loaded here; the rows of "All" must not be fetched until the pump below is
    // in place.
    Send(WM_TREE_LOADCHILDREN, m_mailboxes);
    CTreeNodeInfo* all = Children(m_mailboxes).at(0);
    // The tool bar follows the loading flag at once, without waiting for the program to be idle.
    auto* bar = dynamic_cast<CToolBar*>(m_frame->GetControlBar(AFX_IDW_TOOLBAR));
    ASSERT_NE(bar, nullptr);
    auto stopButtonEnabled = [&] {
        return (bar->GetButtonStyle(bar->CommandToIndex(CTreeFrame::kStopLoading)) & TBBS_DISABLED) == 0;
    };
    const FillTurnsPerRow perRow;
    int pumps = 0;
    // Called from inside the fill, so its body runs while the Send further down has not yet
    // returned. This is how the test acts as a user during loading.
    SetMessagePump([&] {
        // Looked at on the first turn, before any events are processed, so the button can only
        // have been enabled by the loading flag itself.
        if (++pumps == 1) {
            EXPECT_TRUE(stopButtonEnabled());
        }
        ui::ProcessPendingEvents();
        // Acts on the tenth turn alone: some rows have arrived by then, and the close and stop
        // commands are sent just once.
        if (pumps != 10)
            return;
        EXPECT_TRUE(Enabled(CTreeFrame::kStopLoading));
        EXPECT_FALSE(Enabled(CTreeFrame::kRefresh));
        // Sent before Stop Loading, so the close request meets a window that is still loading and
        // has to be refused.
        m_frame->SendMessage(WM_CLOSE);
        m_frame->SendMessage(WM_COMMAND, CTreeFrame::kStopLoading);
    });
    Send(WM_TREE_LOADCHILDREN, all);
    // Read as soon as the fill returns and before events are processed, so here too the tool bar
    // cannot have waited for idle time.
    EXPECT_FALSE(stopButtonEnabled());
    ui::ProcessPendingEvents();
    // Pending events were handled first, so a close that had merely been put off would have shown
    // by now.
    ASSERT_EQ(m_main->MDIGetActive(), m_frame) << "a loading tree window does not close";
    const std::size_t shown = Children(all).size();
    EXPECT_GT(shown, 0u);
    // Fewer than all 40 rows shows that the fill was cut short; more than none shows that the rows
    // already fetched were kept.
    EXPECT_LT(shown, std::size_t(kMailboxes));
    EXPECT_FALSE(m_frame->IsLoading());
    EXPECT_FALSE(Enabled(CTreeFrame::kStopLoading));
    EXPECT_TRUE(Enabled(CTreeFrame::kRefresh));
}

TEST_F(TreeWindowDbTest, F1GivesTheTrackedCommandsHelpElseTheTreeViews) {
    RecordedHelp help;
    m_frame->SetTrackedCommandId(kOpen);
    m_frame->SendMessage(WM_COMMANDHELP);
    m_frame->SetTrackedCommandId(0);
    // The tracked command is cleared in the main frame as well as in the tree frame, so neither
    // has a command to give help for and the view's own context is used.
    m_main->SetTrackedCommandId(0);
    EXPECT_EQ(m_frame->SendMessage(WM_COMMANDHELP), TRUE);
    // A command's help context is 0x10000 plus its id: for kOpen, 0x10000 + 0x800E = 0x1800E. The
    // second entry comes from the request made with no tracked command.
    EXPECT_EQ(help.contexts, (std::vector<DWORD>{0x10000 + kOpen, CEDITreeView::kHelpContext}));
}

// Refresh (the command, or F5) reads the rows of the current query again: a mailbox added elsewhere shows,
// and the rows selected before stay selected.
TEST_F(TreeWindowDbTest, RefreshReadsTheCurrentQuerysRowsAgainKeepingTheSelection) {
    CTreeNodeInfo* all = OpenAllMailboxes();
    ASSERT_EQ(Children(all).size(), std::size_t(kMailboxes));
    struct Case {
        const char* how;
        std::function<void()> refresh;
    };
    // The menu command and the key must give the same result, so both go through the same steps.
    const Case cases[] = {
        {"Refresh", [&] { m_frame->SendMessage(WM_COMMAND, CTreeFrame::kRefresh); }},
        {"F5", [&] { ui::PressKey(Tree(), VK_F5); }},
    };
    // Counts the mailboxes added over both passes, so 41 rows are expected after the first refresh
    // and 42 after the second. It also keeps the new ids apart: AAA1, then AAA2.
    int added = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        CTreeNodeInfo* row = Children(all).at(9);
        // The text is copied before the refresh because reading the rows again may replace their
        // nodes; row is not used after that.
        const std::string text = row->m_strText;
        // The click selects the row and makes it current, which is what tells Refresh to read the
        // rows of "All".
        ASSERT_TRUE(ui::ClickTreeItem(Tree(), row->GetItem(), ui::TreeClick::Left));
        m_systemDb->Direct().ExecuteSQL("INSERT INTO EDIPSRQ (REQID, DESCRIPT) VALUES ('AAA" +
                                        std::to_string(++added) + "', 'Mailbox')");
        c.refresh();
        ui::ProcessPendingEvents();
        const std::vector<CTreeNodeInfo*> rows = Children(all);
        EXPECT_EQ(rows.size(), std::size_t(kMailboxes + added));
        const std::vector<HTREEITEM> selected = Tree().GetSelectedItems();
        ASSERT_EQ(selected.size(), 1u);
        // Compared by text, not by handle or position: the nodes may be new, and an id starting
        // with AAA sorts before BOX, so the same mailbox can sit at another index.
        EXPECT_EQ(Tree().NodeFromHandle(selected.front())->m_strText, text);
    }
    EXPECT_FALSE(guitest::Screenshot(*m_main, "tree_window_refreshed").empty());
}
