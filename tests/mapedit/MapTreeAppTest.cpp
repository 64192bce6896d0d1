// The command tree in the running program: a stored map over a DTD opened from the Maps list window; on its
// Details tab an Else added from the keyboard menu of an If, a command deleted with Delete, a command
// group with Ctrl+Delete and a recursive element opened; saved and opened again, the stored rows are the
// expected ones and the tree shows the same, and a second save of the unchanged map writes none of the
// tree's rows.
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "editor/EDIEditTabView.h"
#include "mapedit/MapDetailDoc.h"
#include "mapedit/MapNode.h"
#include "mapedit/MapPane.h"
#include "mapedit/MapTabPageDetailsAnyToAny.h"
#include "mapedit/MapTreeCtl.h"
#include "objmgr/EDIObManager.h"
#include "platform/base/Seams.h"
#include "platform/odbc/Database.h"
#include "platform/ui/AcceleratorTemplate.h"
#include "platform/ui/DragTestDriver.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuTestDriver.h"
#include "platform/ui/PointerTestDriver.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "shell/EDIApp.h"
#include "shell/EDIListTabView.h"
#include "shell/MainFrame.h"
#include "tests/dataformat/DataFormatAppSupport.h"
#include "tests/mapedit/MapAppDriving.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/RunningApp.h"
#include "tests/support/MapFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace dfapp;
using namespace mapapp;
using D = CMapTabPageDetailsAnyToAny;
const std::string kMap = MapFixture::kDtdMap;
constexpr UINT kCommandEdit = 2345; // the text of the editor of a new command

// The DTD sample map with the sample format as its target and, below the outer element "part" (node 1), an If
// (10) and its EndIf (11), a command (12) and a command group (13) holding a command (14).
class MapTreeAppTest : public SampleSystemAppTest {
protected:
    void AddRows(DataFormatFixture&, CDatabase& db) override {
        MapFixture maps(db, "");
        maps.WriteDtdSample();
        maps.Document(kMap, 1, "T", 1, "F", DataFormatFixture::kSampleDictionary,
                      DataFormatFixture::kSampleFormat);
        maps.Nodes(kMap, {{10, 1, 20, "C", "C"},
                          {11, 1, 30, "C", "F"},
                          {12, 1, 40, "C", ""},
                          {13, 1, 50, "C", "G", -1, -1, "N", "Totals"},
                          {14, 13, 10, "C", ""}});
        maps.Commands(kMap, {{10, 10, 10, "If (1 = 1)"},
                             {11, 11, 10, "EndIf"},
                             {12, 12, 10, "\\1\\\\ = 'X'"},
                             {14, 14, 10, "\\1\\\\ = 'Y'"}});
    }
};

// The items below the item, one a line, indented by depth.
std::string Items(CMapTreeCtl& tree, HTREEITEM item, int depth = 0) {
    std::string out;
    for (HTREEITEM child = tree.GetChildItem(item); child; child = tree.GetNextSiblingItem(child))
        out += std::string(std::size_t(depth), ' ') + tree.GetItemText(child) + "\n" +
               Items(tree, child, depth + 1);
    return out;
}

TEST_F(MapTreeAppTest, EditedOnTheTreeSavedAndOpenedAgain) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        CEDIEditTabView* editor = nullptr;
        D* page = nullptr;
        CMapTreeCtl* tree = nullptr;
        ASSERT_NO_FATAL_FAILURE(OpenCommandTree(app, kMap, editor, page, tree));
        CMapDetailDoc& doc = *page->GetDetailDocument();
        auto item = [&](int id) { return doc.LookupNode(id)->GetTreeItem(); };

        // The If clicked, then Shift+F10 and "Insert &After", "&Command", "Else".
        SetMenuScript([](const CMenu& menu, CPoint) {
            return Choose(menu, {"Insert &After", "&Command"}, 2038);
        });
        tree->Expand(item(1), TVE_EXPAND);
        // The command tree fills its cell of the page, not tall enough for the whole map: the user scrolls.
        tree->EnsureVisible(item(10));
        ui::ProcessPendingEvents();
        CRect row;
        ASSERT_TRUE(tree->GetItemRect(item(10), &row, TRUE));
        // The first click of the session only takes the splash window away.
        ui::ClickMouse(*tree, row.CenterPoint());
        ui::ClickMouse(*tree, row.CenterPoint());
        ASSERT_EQ(tree->GetSelectedItem(), item(10));
        ui::PressKey(*tree, VK_F10, true);
        ui::ProcessPendingEvents();
        SetMenuScript(nullptr);
        // Delete on the command, answered Yes; Ctrl+Delete on the group.
        tree->SelectItem(item(12));
        app.boxes->Answer(IDYES);
        ui::PressMovingKey(*tree, VK_DELETE);
        tree->SelectItem(item(13));
        ui::PressMovingKey(*tree, VK_DELETE, false, true);
        // The recursive "part" (17) opened with the Right key: copies of the outer part's elements, its own
        // "part" recursive again.
        tree->SelectItem(item(17));
        ui::PressMovingKey(*tree, VK_RIGHT);
        ui::ProcessPendingEvents();
        const std::string shown = Items(*tree, tree->GetRootItem());
        // The command's references show as the page resolves them against the DTD.
        EXPECT_EQ(shown, "1 part [(name,part*)]\n"
                         " 1 name [(#PCDATA)]\n"
                         "  1 name.PCDATA [PCDATA]\n"
                         " 1 part [(name,part*)]\n"
                         "  1 name [(#PCDATA)]\n"
                         "   1 name.PCDATA [PCDATA]\n"
                         "  1 part [(name,part*)]\n"
                         "   Recursive dummy node\n"
                         " \\part\\\\ = 'C:\\PARTS\\P.XML'\n"
                         " If (1 = 1)\n"
                         " Else\n"
                         " EndIf\n");
        guitest::Screenshot(*app.GetMainFrame(), "map_tree_app_edited");
        editor->OnSave();
        ui::ProcessPendingEvents();
        CloseEditor(*editor);

        const TextRows nodes =
            StoredRows("SELECT UNIQUEID, PARENTID, TYPE, SUBTYPE FROM EDIMAPNODES WHERE MAPID = '" + kMap +
                       "' ORDER BY UNIQUEID");
        const TextRows commands = StoredRows("SELECT PARENTID, COMMAND FROM EDIMAPCMDS WHERE MAPID = '" +
                                             kMap + "' ORDER BY PARENTID, SEQNO");
        const TextRows references = StoredRows("SELECT UNIQUEID, TYPE, PATH FROM EDIMAPREF WHERE MAPID = '" +
                                               kMap + "' ORDER BY UNIQUEID");
        // The merge's nodes of the DTD's elements (15 to 17) and their references come with the first save;
        // the Else takes the next id; the deleted command and group are gone with the group's command.
        EXPECT_EQ(nodes, (TextRows{{"0", "-1", "R", ""},
                                   {"1", "0", "M", "X"},
                                   {"2", "1", "C", "A"},
                                   {"10", "1", "C", "C"},
                                   {"11", "1", "C", "F"},
                                   {"15", "1", "M", "X"},
                                   {"16", "15", "S", "P"},
                                   {"17", "1", "M", "X"},
                                   {"18", "1", "C", "E"},
                                   {"19", "17", "M", "X"},
                                   {"20", "19", "S", "P"},
                                   {"21", "17", "M", "X"}}));
        EXPECT_EQ(commands, (TextRows{{"2", "\\1\\\\ = 'C:\\PARTS\\P.XML'"},
                                      {"10", "If (1 = 1)"},
                                      {"11", "EndIf"},
                                      {"18", "Else"}}));
        EXPECT_EQ(references, (TextRows{{"1", "P", "\\1 part\\\\"},
                                        {"2", "P", "\\1 name\\\\"},
                                        {"3", "P", "\\1 name.PCDATA\\\\"}}));

        ASSERT_NO_FATAL_FAILURE(OpenCommandTree(app, kMap, editor, page, tree));
        EXPECT_EQ(Items(*tree, tree->GetRootItem()), shown);
        long written = 0;
        CEDIDatabase* database =
            page->GetDetailDocument()->GetNodesObject()->GetLogicalDB()->GetDatabaseFor(kMapKind);
        database->SetStatementObserver([&](const std::string& sql) {
            // The header takes its save stamps on every save; the tree's tables take nothing unchanged.
            for (const char* table : {"EDIMAPNODES", "EDIMAPCMDS", "EDIMAPREF"})
                written += sql.find(table) != std::string::npos && sql.rfind("SELECT", 0) != 0;
        });
        editor->OnSave();
        ui::ProcessPendingEvents();
        database->SetStatementObserver(nullptr);
        EXPECT_EQ(written, 0);
        CloseEditor(*editor);
    };
    EXPECT_EQ(RunProgram(), 0);
}

// The height or width of a pane's window.
int HeightOf(CWnd& window) {
    CRect rect;
    window.GetClientRect(&rect);
    return rect.Height();
}

int WidthOf(CWnd& window) {
    CRect rect;
    window.GetClientRect(&rect);
    return rect.Width();
}

// The map closed with Ctrl+F4 in an editor made large and opened again at the editor's normal size: the
// sizes the panes kept are shared out in their proportions, so the source and target trees, the command
// tree and the variable lists all show, the upper row about two thirds of the height.
TEST_F(MapTreeAppTest, OpenedAgainAtNormalSizeEveryPaneShowsInProportion) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        CMainFrame* frame = app.GetMainFrame();
        frame->SetMaximizeMainWindow(FALSE);
        frame->MoveWindow(0, 0, 1800, 1300);
        ui::ProcessPendingEvents();
        CEDIEditTabView* editor = nullptr;
        D* page = OpenDetails(app, kMap, editor);
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        editor->GetParentFrame()->MoveWindow(0, 0, 1700, 1200);
        ui::ProcessPendingEvents();
        ASSERT_GT(WidthOf(*page->GetRootPane()), 1500);
        CMapTreeCtl* tree = TreeOf(*page);
        ASSERT_NE(tree, nullptr);
        ui::PressKey(*tree, VK_F4, false, true);
        ui::ProcessPendingEvents();
        ASSERT_NE(dfapp::ActiveView(app), editor) << "Ctrl+F4 closes the editor";

        frame->MoveWindow(0, 0, 800, 600);
        ui::ProcessPendingEvents();
        page = OpenDetails(app, kMap, editor);
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        ASSERT_LT(WidthOf(*page->GetRootPane()), 1000);
        CMapPane* root = page->GetRootPane();
        ASSERT_NE(root, nullptr);
        CMapPane* documents = root->GetChildPane(0);
        CMapPane* commands = root->GetChildPane(1);
        ASSERT_TRUE(documents && commands);
        const int height = HeightOf(*root);
        EXPECT_GT(HeightOf(*documents), height / 2);
        EXPECT_LT(HeightOf(*documents), height * 4 / 5);
        EXPECT_GT(HeightOf(*commands), height / 5);
        for (CMapPane* row : {documents, commands}) {
            ASSERT_TRUE(row->GetChildPane(0) && row->GetChildPane(1));
            EXPECT_GT(WidthOf(*row->GetChildPane(0)), WidthOf(*row) / 3);
            EXPECT_GT(WidthOf(*row->GetChildPane(1)), WidthOf(*row) / 3);
        }
        CMapPane* variables = commands->GetChildPane(1);
        for (int column = 0; column < 3; ++column) {
            ASSERT_NE(variables->GetChildPane(column), nullptr);
            EXPECT_GT(WidthOf(*variables->GetChildPane(column)), WidthOf(*variables) / 5) << column;
        }
        ASSERT_NE(TreeOf(*page), nullptr);
        EXPECT_GT(HeightOf(*TreeOf(*page)), 50);
        guitest::Screenshot(*frame, "map_tree_app_reopened_normal_size");
        CloseEditor(*editor);
    };
    EXPECT_EQ(RunProgram(), 0);
}

// Enter on a command opens its editor, as a double click does, shown whole with its buttons.
TEST_F(MapTreeAppTest, EnterOnACommandOpensItsEditor) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        CEDIEditTabView* editor = nullptr;
        D* page = nullptr;
        CMapTreeCtl* tree = nullptr;
        ASSERT_NO_FATAL_FAILURE(OpenCommandTree(app, kMap, editor, page, tree));
        const HTREEITEM command = page->GetDetailDocument()->LookupNode(12)->GetTreeItem();
        tree->EnsureVisible(command);
        ui::ProcessPendingEvents();
        CRect row;
        ASSERT_TRUE(tree->GetItemRect(command, &row, TRUE));
        // The first click of the session only takes the splash window away.
        ui::ClickMouse(*tree, row.CenterPoint());
        ui::ClickMouse(*tree, row.CenterPoint());
        ASSERT_EQ(tree->GetSelectedItem(), command);
        ui::PressKey(*tree, VK_RETURN);
        ui::ProcessPendingEvents();
        CWnd* opened = tree->GetOpenEditor();
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->GetWindowText(), "Mapping Command Editor");
        EXPECT_EQ(opened->GetDlgItemText(2332), "\\part\\\\ = 'X'");
        // Shown whole: its OK and Cancel inside it.
        EXPECT_EQ(guitest::SizeAgainstTemplate(*opened, 426), "");
        guitest::Screenshot(*opened, "map_tree_app_enter_opens_editor");
        opened->GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
        ui::ProcessPendingEvents();
        EXPECT_FALSE(tree->HasOpenEditor());
        CloseEditor(*editor);
    };
    EXPECT_EQ(RunProgram(), 0);
}

// The menu as the user works it: a right click on a node shows its insert popups, and an entry chosen in
// them, with the mouse or with the keys, opens the command editor with the entry's template; OK puts the
// command where the popup said. Saved and opened again, the commands are stored there.
TEST_F(MapTreeAppTest, InsertPopupsOfTheMenuChosenWithTheMouseAndWithTheKeys) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        CEDIEditTabView* editor = nullptr;
        D* page = nullptr;
        CMapTreeCtl* tree = nullptr;
        ASSERT_NO_FATAL_FAILURE(OpenCommandTree(app, kMap, editor, page, tree));
        CMapDetailDoc& doc = *page->GetDetailDocument();
        auto item = [&](int id) { return doc.LookupNode(id)->GetTreeItem(); };
        auto center = [&](int id) { return ItemCenter(*tree, item(id)); };
        tree->Expand(item(1), TVE_EXPAND);
        // The first click of the session only takes the splash window away.
        ui::ClickMouse(*tree, center(12));

        // The command's menu: "Insert &Before", "&Command", "Error..." clicked.
        std::vector<std::string> popups;
        // Each step waits for its menu, which a slow run opens late.
        ui::WhileWaitingFor({[&] { return ui::PointAtMenuItem("Insert &Before", true); },
                             [&] {
                                 guitest::ScreenshotWithPopups(*app.GetMainFrame(),
                                                               "map_tree_app_insert_popup");
                                 return ui::PointAtMenuItem("&Command", true);
                             },
                             [&] { return ui::PointAtMenuItem("Error...", true); }});
        ui::RightClickMouse(*tree, center(12));
        ui::WaitForSteps();
        ui::ProcessPendingEvents();
        CWnd* opened = tree->GetOpenEditor();
        ASSERT_NE(opened, nullptr) << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(opened->GetDlgItemText(kCommandEdit), "Error (level, code, msgtext)");
        TypeAndOk(*tree, kCommandEdit, "Error (1, 100, \"B\")");
        EXPECT_FALSE(tree->HasOpenEditor()) << ::testing::PrintToString(app.BoxTexts());

        // The element's menu from the keys: W opens "Insert &Within", C its "&Command", four times Down
        // from "Assignment..." reach "SetProperty...", Return chooses it.
        std::string highlighted;
        ui::WhileWaitingFor({[&] { return ui::PressKeyInOpenMenu('W'); },
                             [&] { return ui::PressKeyInOpenMenu('C'); },
                             [&] {
                                 for (int i = 0; i < 4; ++i)
                                     ui::PressKeyInOpenMenu(VK_DOWN);
                                 highlighted = ui::HighlightedMenuItem();
                                 return TRUE;
                             },
                             [&] { return ui::PressKeyInOpenMenu(VK_RETURN); }});
        ui::RightClickMouse(*tree, center(1));
        ui::WaitForSteps();
        ui::ProcessPendingEvents();
        EXPECT_EQ(highlighted, "SetProperty...");
        opened = tree->GetOpenEditor();
        ASSERT_NE(opened, nullptr) << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(opened->GetDlgItemText(kCommandEdit), "SetProperty (propertyName, propertyValue)");
        TypeAndOk(*tree, kCommandEdit, "SetProperty (\"a\", \"b\")");
        EXPECT_FALSE(tree->HasOpenEditor()) << ::testing::PrintToString(app.BoxTexts());
        const std::string shown = Items(*tree, tree->GetRootItem());
        EXPECT_NE(shown.find(" SetProperty (\"a\", \"b\")\n 1 name"), std::string::npos) << shown;
        EXPECT_NE(shown.find(" Error (1, 100, \"B\")\n \\part\\\\ = 'X'\n"), std::string::npos) << shown;
        guitest::Screenshot(*app.GetMainFrame(), "map_tree_app_inserted_from_popups");
        editor->OnSave();
        ui::ProcessPendingEvents();
        CloseEditor(*editor);
        EXPECT_EQ(app.BoxTexts(), std::vector<std::string>{});
        EXPECT_EQ(StoredRows("SELECT N.PARENTID, C.COMMAND FROM EDIMAPNODES N JOIN EDIMAPCMDS C ON C.MAPID = "
                             "N.MAPID AND C.PARENTID = N.UNIQUEID WHERE N.MAPID = '" +
                             kMap + "' AND N.PARENTID = 1 AND N.SUBTYPE = '' ORDER BY N.SEQNO"),
                  (TextRows{{"1", "SetProperty (\"a\", \"b\")"},
                            {"1", "Error (1, 100, \"B\")"},
                            {"1", "\\1\\\\ = 'X'"}}));

        ASSERT_NO_FATAL_FAILURE(OpenCommandTree(app, kMap, editor, page, tree));
        EXPECT_EQ(Items(*tree, tree->GetRootItem()), shown);
        CloseEditor(*editor);
    };
    EXPECT_EQ(RunProgram(), 0);
}

// A double click on a command opens its editor and moves nothing, however the pointer goes on afterwards
// over the tree with no button held; saved and opened again, the order is the same.
TEST_F(MapTreeAppTest, ADoubleClickOnACommandLeavesTheOrder) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        ui::SetDragScript(ui::FollowPointer);
        CEDIEditTabView* editor = nullptr;
        D* page = nullptr;
        CMapTreeCtl* tree = nullptr;
        ASSERT_NO_FATAL_FAILURE(OpenCommandTree(app, kMap, editor, page, tree));
        CMapDetailDoc& doc = *page->GetDetailDocument();
        auto center = [&](int id) { return ItemCenter(*tree, doc.LookupNode(id)->GetTreeItem()); };
        tree->Expand(doc.LookupNode(1)->GetTreeItem(), TVE_EXPAND);
        ui::ClickMouse(*tree, center(12));
        const std::string shown = Items(*tree, tree->GetRootItem());

        const CPoint command = center(12);
        ui::PointerDoubleClick(*tree, command);
        ui::ProcessPendingEvents();
        CWnd* opened = tree->GetOpenEditor();
        ASSERT_NE(opened, nullptr) << ::testing::PrintToString(app.BoxTexts());
        opened->GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
        ui::ProcessPendingEvents();
        ASSERT_FALSE(tree->HasOpenEditor());
        for (int id : {13, 12, 11, 10, 13})
            ui::PointerMove(*tree, center(id));
        ui::ProcessPendingEvents();
        EXPECT_EQ(Items(*tree, tree->GetRootItem()), shown);
        ui::SetDragScript(nullptr);
        editor->OnSave();
        ui::ProcessPendingEvents();
        CloseEditor(*editor);
        EXPECT_EQ(StoredRows("SELECT UNIQUEID FROM EDIMAPNODES WHERE MAPID = '" + kMap +
                             "' AND PARENTID = 1 AND TYPE = 'C' ORDER BY SEQNO"),
                  (TextRows{{"2"}, {"10"}, {"11"}, {"12"}, {"13"}}));
        ASSERT_NO_FATAL_FAILURE(OpenCommandTree(app, kMap, editor, page, tree));
        tree->Expand(page->GetDetailDocument()->LookupNode(1)->GetTreeItem(), TVE_EXPAND);
        ui::ProcessPendingEvents();
        EXPECT_EQ(Items(*tree, tree->GetRootItem()), shown);
        CloseEditor(*editor);
    };
    EXPECT_EQ(RunProgram(), 0);
}

// A command pressed and moved less than the drag distance is only clicked; dragged with the pointer onto
// itself, or onto the EndIf right before it (the place it already has), it stays where it is. The save then
// writes none of the tree's rows, and opened again the order is the same.
TEST_F(MapTreeAppTest, ACommandDroppedWhereItStandsMovesNothingAndSavesNothing) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        int drags = 0;
        ui::SetDragScript([&](ui::DragSession& drag) {
            ++drags;
            ui::FollowPointer(drag);
        });
        CEDIEditTabView* editor = nullptr;
        D* page = nullptr;
        CMapTreeCtl* tree = nullptr;
        ASSERT_NO_FATAL_FAILURE(OpenCommandTree(app, kMap, editor, page, tree));
        // The first save stores the nodes the page merged in from the DTD.
        editor->OnSave();
        ui::ProcessPendingEvents();
        CloseEditor(*editor);
        ASSERT_NO_FATAL_FAILURE(OpenCommandTree(app, kMap, editor, page, tree));
        CMapDetailDoc& doc = *page->GetDetailDocument();
        auto center = [&](int id) { return ItemCenter(*tree, doc.LookupNode(id)->GetTreeItem()); };
        tree->Expand(doc.LookupNode(1)->GetTreeItem(), TVE_EXPAND);
        // Tall enough for the whole tree: a drag resting in the band at the edge of a tree that scrolls
        // scrolls it, which on a slow run carries the drop to the next row.
        app.GetMainFrame()->SetMaximizeMainWindow(FALSE);
        app.GetMainFrame()->MoveWindow(0, 0, 1800, 1300);
        editor->GetParentFrame()->MoveWindow(0, 0, 1700, 1200);
        ui::ProcessPendingEvents();
        ASSERT_EQ(tree->GetScrollLimit(SB_VERT), 0);
        // The first click of the session only takes the splash window away.
        ui::ClickMouse(*tree, center(10));
        const std::string shown = Items(*tree, tree->GetRootItem());

        const CPoint command = center(12);
        ui::PointerPress(*tree, command);
        ui::PointerMove(*tree, {command.x + 2, command.y + 1});
        ui::PointerRelease(*tree, {command.x + 2, command.y + 1});
        ui::ProcessPendingEvents();
        EXPECT_EQ(tree->GetSelectedItem(), doc.LookupNode(12)->GetTreeItem());
        EXPECT_EQ(drags, 0) << "a move within the drag distance starts no drag";

        ui::PointerDrag(*tree, command, {{tree, {command.x + 4, command.y + 3}}, {tree, command}});
        EXPECT_EQ(Items(*tree, tree->GetRootItem()), shown);
        const CPoint endIf = center(11);
        ui::PointerDrag(*tree, command, {{tree, {endIf.x, endIf.y + 3}}, {tree, endIf}});
        EXPECT_EQ(Items(*tree, tree->GetRootItem()), shown);
        EXPECT_EQ(drags, 2);
        EXPECT_EQ(app.BoxTexts(), std::vector<std::string>{});
        ui::SetDragScript(nullptr);

        long written = 0;
        CEDIDatabase* database = doc.GetNodesObject()->GetLogicalDB()->GetDatabaseFor(kMapKind);
        database->SetStatementObserver([&](const std::string& sql) {
            for (const char* table : {"EDIMAPNODES", "EDIMAPCMDS", "EDIMAPREF"})
                written += sql.find(table) != std::string::npos && sql.rfind("SELECT", 0) != 0;
        });
        editor->OnSave();
        ui::ProcessPendingEvents();
        database->SetStatementObserver(nullptr);
        EXPECT_EQ(written, 0);
        CloseEditor(*editor);
        EXPECT_EQ(StoredRows("SELECT UNIQUEID FROM EDIMAPNODES WHERE MAPID = '" + kMap +
                             "' AND PARENTID = 1 AND TYPE = 'C' ORDER BY SEQNO"),
                  (TextRows{{"2"}, {"10"}, {"11"}, {"12"}, {"13"}}));
        ASSERT_NO_FATAL_FAILURE(OpenCommandTree(app, kMap, editor, page, tree));
        tree->Expand(page->GetDetailDocument()->LookupNode(1)->GetTreeItem(), TVE_EXPAND);
        ui::ProcessPendingEvents();
        EXPECT_EQ(Items(*tree, tree->GetRootItem()), shown);
        CloseEditor(*editor);
    };
    EXPECT_EQ(RunProgram(), 0);
}

} // namespace
