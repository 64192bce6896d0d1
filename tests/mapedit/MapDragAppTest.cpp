// Dragging in the running program: on the Details tab of a stored map over a DTD, a command dragged onto an
// element moves there, another Shift-dragged onto it is copied, a global variable dragged from its list into
// an open command editor goes into the command, and the source's text element dragged onto a target field
// becomes a MapTo; saved and opened again, the stored rows are the expected ones and the tree shows the same.
#include "editor/DocDefPane.h"
#include "editor/DocDefTreeCtl.h"
#include "editor/EDIEditTabView.h"
#include "mapedit/MapDetailDoc.h"
#include "mapedit/MapDocDefPane.h"
#include "mapedit/MapNode.h"
#include "mapedit/MapTabPageDetailsAnyToAny.h"
#include "mapedit/MapTreeCtl.h"
#include "platform/ui/DragTestDriver.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/PointerTestDriver.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "shell/EDIApp.h"
#include "shell/MainFrame.h"
#include "tests/dataformat/DataFormatAppSupport.h"
#include "tests/mapedit/MapAppDriving.h"
#include "tests/mapedit/MapVariablePanes.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/RunningApp.h"
#include "tests/support/MapFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace dfapp;
using namespace mapapp;
using namespace mapvars;
using D = CMapTabPageDetailsAnyToAny;
const std::string kMap = MapFixture::kDtdMap;
constexpr int kNameElement = 15; // the outer part's "name", merged in from the DTD
constexpr int kMovedCommand = 12;
constexpr int kCopiedCommand = 14;
constexpr int kChangeEdit = 2332;

// The DTD sample map with the sample format as its target; below the outer element "part" (node 1) a command
// (12) and a command group (13) holding a command (14); the global variable OUTFILE.
class MapDragAppTest : public SampleSystemAppTest {
protected:
    void AddRows(DataFormatFixture&, CDatabase& db) override {
        MapFixture maps(db, "");
        maps.WriteDtdSample();
        maps.Document(kMap, 1, "T", 1, "F", DataFormatFixture::kSampleDictionary,
                      DataFormatFixture::kSampleFormat);
        maps.Nodes(
            kMap,
            {{12, 1, 40, "C", ""}, {13, 1, 50, "C", "G", -1, -1, "N", "Totals"}, {14, 13, 10, "C", ""}});
        maps.Commands(kMap, {{12, 12, 10, "\\1\\\\ = 'X'"}, {14, 14, 10, "\\1\\\\ = 'Y'"}});
        maps.GlobalVariable("OUTFILE", "C");
    }
};

std::string Items(CMapTreeCtl& tree, HTREEITEM item, int depth = 0) {
    std::string out;
    for (HTREEITEM child = tree.GetChildItem(item); child; child = tree.GetNextSiblingItem(child))
        out += std::string(std::size_t(depth), ' ') + tree.GetItemText(child) + "\n" +
               Items(tree, child, depth + 1);
    return out;
}

// The tree of the first definition of a side (0 source, 1 target).
CDocDefTreeCtl* DefinitionTree(D& page, int side) {
    CMapPane* documents = page.GetRootPane() ? page.GetRootPane()->GetChildPane(0) : nullptr;
    CMapPane* pane = documents ? documents->GetChildPane(side) : nullptr;
    CDocDefPane* trees = pane ? pane->GetDocDefPane() : nullptr;
    std::string type, dictionary, name;
    CDocDefTreeCtl* tree = nullptr;
    return trees != nullptr && trees->GetTreeInfo(0, type, dictionary, name, tree) ? tree : nullptr;
}

// The first item below `item` (depth first) whose text starts with `text`, expanding on the way.
HTREEITEM FindItem(CTreeCtrl& tree, HTREEITEM item, const std::string& text) {
    for (HTREEITEM child = tree.GetChildItem(item); child; child = tree.GetNextSiblingItem(child)) {
        if (tree.GetItemText(child).rfind(text, 0) == 0)
            return child;
        tree.Expand(child, TVE_EXPAND);
        if (HTREEITEM found = FindItem(tree, child, text))
            return found;
    }
    return nullptr;
}

// The mouse drags the node's item onto the target's item with the keys held and lets go; the effect the tree
// offered over the target.
DROPEFFECT DragNode(CMapTreeCtl& tree, CMapNode& node, HTREEITEM target, DWORD keys) {
    DROPEFFECT offered = DROPEFFECT_NONE;
    ui::SetDragScript([&](ui::DragSession& drag) {
        // Where the target is once the drag has started (bringing it into view may scroll the tree).
        const CPoint to = ItemCenter(tree, target);
        drag.Enter(tree, to, MK_LBUTTON | keys);
        offered = drag.Over(to, MK_LBUTTON | keys);
        drag.Drop();
    });
    const CPoint from = ItemCenter(tree, node.GetTreeItem());
    ui::DragMouse(tree, from, {from.x + 20, from.y + 20});
    ui::ProcessPendingEvents();
    ui::SetDragScript(nullptr);
    return offered;
}

TEST_F(MapDragAppTest, CommandsMovedAndCopiedAVariableDroppedIntoTheEditorAndAnElementMappedByDrag) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        CEDIEditTabView* editor = nullptr;
        D* page = nullptr;
        CMapTreeCtl* tree = nullptr;
        ASSERT_NO_FATAL_FAILURE(OpenCommandTree(app, kMap, editor, page, tree));
        CMapDetailDoc& doc = *page->GetDetailDocument();
        auto node = [&](int id) { return doc.LookupNode(id); };
        ASSERT_NE(node(kNameElement), nullptr);
        tree->Expand(node(1)->GetTreeItem(), TVE_EXPAND);
        tree->Expand(node(13)->GetTreeItem(), TVE_EXPAND);
        ui::ProcessPendingEvents();
        // The first click of the session only takes the splash window away.
        ui::ClickMouse(*tree, ItemCenter(*tree, tree->GetRootItem()));

        // A plain drag moves the command into the element; Shift copies the group's command there too.
        EXPECT_EQ(DragNode(*tree, *node(kMovedCommand), node(kNameElement)->GetTreeItem(), 0),
                  DROPEFFECT_MOVE);
        EXPECT_EQ(node(kMovedCommand)->GetParent(), node(kNameElement));
        EXPECT_EQ(DragNode(*tree, *node(kCopiedCommand), node(kNameElement)->GetTreeItem(), MK_SHIFT),
                  DROPEFFECT_COPY);
        EXPECT_EQ(node(kCopiedCommand)->GetParent(), node(13));
        EXPECT_EQ(Items(*tree, node(kNameElement)->GetTreeItem()),
                  "\\part\\\\ = 'Y'\n\\part\\\\ = 'X'\n1 name.PCDATA [PCDATA]\n");

        // The moved command opened in its editor; OUTFILE dragged from the global list to the caret.
        ui::DoubleClickMouse(*tree, ItemCenter(*tree, node(kMovedCommand)->GetTreeItem()));
        ui::ProcessPendingEvents();
        CWnd* commandEditor = tree->GetOpenEditor();
        ASSERT_NE(commandEditor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        commandEditor->SetDlgItemText(kChangeEdit, "\\part\\\\ = ");
        ui::ClickMouse(*commandEditor->GetDlgItem(kChangeEdit), {5, 5});
        static_cast<CEdit*>(commandEditor->GetDlgItem(kChangeEdit))->SetSel(10, 10);
        CMapPaneVarList* globals = VariablePane(*page, globalPane);
        ASSERT_NE(globals, nullptr);
        CRect line;
        ASSERT_TRUE(globals->GetList().GetSubItemRect(0, 0, LVIR_BOUNDS, &line));
        DROPEFFECT dropped = DROPEFFECT_NONE;
        ui::SetDragScript([&](ui::DragSession& drag) {
            drag.Enter(*commandEditor, {40, 30}, MK_LBUTTON);
            drag.Over({40, 30}, MK_LBUTTON);
            dropped = drag.Drop();
        });
        const CPoint from = line.CenterPoint();
        ui::DragMouse(globals->GetList(), from, {from.x + 30, from.y});
        ui::ProcessPendingEvents();
        ui::SetDragScript(nullptr);
        EXPECT_EQ(dropped, DROPEFFECT_COPY);
        EXPECT_EQ(commandEditor->GetDlgItemText(kChangeEdit), "\\part\\\\ = OUTFILE");
        guitest::Screenshot(*commandEditor, "map_drag_app_global_in_editor");
        commandEditor->GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        ui::ProcessPendingEvents();
        EXPECT_FALSE(tree->HasOpenEditor()) << ::testing::PrintToString(app.BoxTexts());
        // The source's text element dragged onto the target's ORDNO field: a MapTo under the source element.
        CDocDefTreeCtl* source = DefinitionTree(*page, 0);
        CDocDefTreeCtl* target = DefinitionTree(*page, 1);
        ASSERT_NE(source, nullptr);
        ASSERT_NE(target, nullptr);
        const HTREEITEM text = FindItem(*source, source->GetRootItem(), "name.PCDATA");
        const HTREEITEM orderNumber = FindItem(*target, target->GetRootItem(), "ORDNO");
        ASSERT_NE(text, nullptr);
        ASSERT_NE(orderNumber, nullptr);
        DROPEFFECT mapped = DROPEFFECT_NONE;
        ui::SetDragScript([&](ui::DragSession& drag) {
            const CPoint to = ItemCenter(*target, orderNumber);
            drag.Enter(*target, to, MK_LBUTTON);
            drag.Over(to, MK_LBUTTON);
            mapped = drag.Drop();
        });
        const CPoint pressed = ItemCenter(*source, text);
        ui::DragMouse(*source, pressed, {pressed.x + 30, pressed.y});
        ui::ProcessPendingEvents();
        ui::SetDragScript(nullptr);
        EXPECT_EQ(mapped, DROPEFFECT_COPY);
        ASSERT_EQ(node(16)->GetChildCount(), 1) << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(tree->GetItemText(node(16)->GetChild(0)->GetTreeItem()),
                  "MapTo (\\ORDER\\ORDHDR\\ORDNO\\\\)");
        const std::string shown = Items(*tree, tree->GetRootItem());
        guitest::Screenshot(*app.GetMainFrame(), "map_drag_app_dragged");
        editor->OnSave();
        ui::ProcessPendingEvents();
        CloseEditor(*editor);
        EXPECT_EQ(app.BoxTexts(), std::vector<std::string>{});

        // The copy and the MapTo take the next free ids after the merge's nodes; the variable, the dropped
        // element (registered as the anchor) and the field their references.
        EXPECT_EQ(
            StoredRows("SELECT N.UNIQUEID, N.PARENTID, C.COMMAND FROM EDIMAPNODES N JOIN EDIMAPCMDS C ON "
                       "C.MAPID = N.MAPID AND C.PARENTID = N.UNIQUEID WHERE N.MAPID = '" +
                       kMap + "' AND N.TYPE = 'C' AND N.SUBTYPE = '' ORDER BY N.PARENTID, N.SEQNO"),
            (TextRows{{"14", "13", "\\1\\\\ = 'Y'"},
                      {"18", "15", "\\1\\\\ = 'Y'"},
                      {"12", "15", "\\1\\\\ = \\4\\\\"},
                      {"19", "16", "MapTo (\\6\\\\)"}}));
        EXPECT_EQ(StoredRows("SELECT UNIQUEID, TYPE, PARENTID, PATH FROM EDIMAPREF WHERE MAPID = '" + kMap +
                             "' AND UNIQUEID > 3 ORDER BY UNIQUEID"),
                  (TextRows{{"4", "G", "-1", "OUTFILE"},
                            {"5", "P", "0", "\\1 part\\1 name\\1 name.PCDATA\\\\"},
                            {"6", "P", "1", "\\L ORDER\\R ORDHDR\\F ORDNO\\\\"}}));

        ASSERT_NO_FATAL_FAILURE(OpenCommandTree(app, kMap, editor, page, tree));
        tree->Expand(page->GetDetailDocument()->LookupNode(1)->GetTreeItem(), TVE_EXPAND);
        tree->Expand(page->GetDetailDocument()->LookupNode(13)->GetTreeItem(), TVE_EXPAND);
        tree->Expand(page->GetDetailDocument()->LookupNode(kNameElement)->GetTreeItem(), TVE_EXPAND);
        ui::ProcessPendingEvents();
        EXPECT_EQ(Items(*tree, tree->GetRootItem()), shown);
        CloseEditor(*editor);
    };
    EXPECT_EQ(RunProgram(), 0);
}

// The same drags made with the pointer, with no window of the program active: pressed on the item, moved
// past the drag distance and in steps over the target, let go there. A command dragged onto an element
// moves there, the source's text element dragged onto a target field becomes a MapTo, and a global
// variable dragged onto a target field an assignment, its name going along as the drag image.
TEST_F(MapDragAppTest, DragsMadeWithThePointerMoveACommandAndMapAnElementAndAVariable) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        ui::SetDragScript(ui::FollowPointer);
        CEDIEditTabView* editor = nullptr;
        D* page = nullptr;
        CMapTreeCtl* tree = nullptr;
        ASSERT_NO_FATAL_FAILURE(OpenCommandTree(app, kMap, editor, page, tree));
        CMapDetailDoc& doc = *page->GetDetailDocument();
        auto node = [&](int id) { return doc.LookupNode(id); };
        tree->Expand(node(1)->GetTreeItem(), TVE_EXPAND);
        ui::ProcessPendingEvents();
        ui::ClickMouse(*tree, ItemCenter(*tree, tree->GetRootItem()));

        const CPoint command = ItemCenter(*tree, node(kMovedCommand)->GetTreeItem());
        const CPoint element = ItemCenter(*tree, node(kNameElement)->GetTreeItem());
        ui::PointerDrag(*tree, command, {{tree, {element.x + 5, element.y - 6}}, {tree, element}});
        EXPECT_EQ(node(kMovedCommand)->GetParent(), node(kNameElement));

        CDocDefTreeCtl* source = DefinitionTree(*page, 0);
        CDocDefTreeCtl* target = DefinitionTree(*page, 1);
        ASSERT_NE(source, nullptr);
        ASSERT_NE(target, nullptr);
        const HTREEITEM text = FindItem(*source, source->GetRootItem(), "name.PCDATA");
        const HTREEITEM orderNumber = FindItem(*target, target->GetRootItem(), "ORDNO");
        ASSERT_NE(text, nullptr);
        ASSERT_NE(orderNumber, nullptr);
        const CPoint field = ItemCenter(*target, orderNumber);
        ui::PointerDrag(*source, ItemCenter(*source, text),
                        {{target, {field.x, field.y + 8}}, {target, field}});
        ASSERT_EQ(node(16)->GetChildCount(), 1) << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(tree->GetItemText(node(16)->GetChild(0)->GetTreeItem()),
                  "MapTo (\\ORDER\\ORDHDR\\ORDNO\\\\)");

        CMapPaneVarList* globals = VariablePane(*page, globalPane);
        ASSERT_NE(globals, nullptr);
        CRect line;
        ASSERT_TRUE(globals->GetList().GetSubItemRect(0, 0, LVIR_BOUNDS, &line));
        const CPoint to = ItemCenter(*target, orderNumber);
        const CPoint overTree = ItemCenter(*tree, node(kNameElement)->GetTreeItem());
        BOOL imageOverTree = FALSE;
        ui::PointerDrag(globals->GetList(), line.CenterPoint(),
                        {{tree, overTree,
                          [&] {
                              imageOverTree = CImageList::IsDragImageShown();
                              guitest::ScreenshotWithDragImage(*app.GetMainFrame(),
                                                               "map_drag_app_variable_image");
                          }},
                         {target, {to.x, to.y + 8}},
                         {target, to}});
        EXPECT_TRUE(imageOverTree);
        EXPECT_NE(Items(*tree, tree->GetRootItem()).find("\\ORDER\\ORDHDR\\ORDNO\\\\ = OUTFILE"),
                  std::string::npos)
            << Items(*tree, tree->GetRootItem());
        EXPECT_EQ(app.BoxTexts(), std::vector<std::string>{});
        ui::SetDragScript(nullptr);
        CloseEditor(*editor);
    };
    EXPECT_EQ(RunProgram(), 0);
}

// With a command's editor open, the user drags a document node of the command tree (the source's text
// element) into the command with the pointer: its path goes in at the caret, and OK stores the command
// with a reference to the element.
TEST_F(MapDragAppTest, ADocumentNodeDraggedFromTheCommandTreeGoesIntoTheOpenCommand) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        ui::SetDragScript(ui::FollowPointer);
        CEDIEditTabView* editor = nullptr;
        D* page = nullptr;
        CMapTreeCtl* tree = nullptr;
        ASSERT_NO_FATAL_FAILURE(OpenCommandTree(app, kMap, editor, page, tree));
        CMapDetailDoc& doc = *page->GetDetailDocument();
        tree->Expand(doc.LookupNode(1)->GetTreeItem(), TVE_EXPAND);
        tree->Expand(doc.LookupNode(kNameElement)->GetTreeItem(), TVE_EXPAND);
        ui::ProcessPendingEvents();
        ui::ClickMouse(*tree, ItemCenter(*tree, tree->GetRootItem()));
        ui::DoubleClickMouse(*tree, ItemCenter(*tree, doc.LookupNode(kMovedCommand)->GetTreeItem()));
        ui::ProcessPendingEvents();
        CWnd* commandEditor = tree->GetOpenEditor();
        ASSERT_NE(commandEditor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        auto* edit = static_cast<CEdit*>(commandEditor->GetDlgItem(kChangeEdit));
        commandEditor->SetDlgItemText(kChangeEdit, "\\part\\\\ = ");
        edit->SetSel(10, 10);

        const CPoint from = ItemCenter(*tree, doc.LookupNode(16)->GetTreeItem());
        CRect area;
        edit->GetClientRect(&area);
        ui::PointerDrag(*tree, from,
                        {{edit, {area.left + 20, area.CenterPoint().y}}, {edit, area.CenterPoint()}});
        EXPECT_EQ(commandEditor->GetDlgItemText(kChangeEdit), "\\part\\\\ = \\part\\name\\name.PCDATA\\\\");
        commandEditor->GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        ui::ProcessPendingEvents();
        EXPECT_FALSE(tree->HasOpenEditor()) << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(app.BoxTexts(), std::vector<std::string>{});
        ui::SetDragScript(nullptr);
        editor->OnSave();
        ui::ProcessPendingEvents();
        CloseEditor(*editor);
        EXPECT_EQ(
            StoredRows("SELECT C.COMMAND, R.PATH FROM EDIMAPCMDS C JOIN EDIMAPREF R ON R.MAPID = C.MAPID "
                       "AND C.COMMAND LIKE '% = \\' || R.UNIQUEID || '\\\\' WHERE C.MAPID = '" +
                       kMap + "' AND C.PARENTID = 12"),
            (TextRows{{"\\1\\\\ = \\4\\\\", "\\1 part\\1 name\\1 name.PCDATA\\\\"}}));
    };
    EXPECT_EQ(RunProgram(), 0);
}

// Definition items dropped with the pointer onto the map's own command tree: the target's field onto the
// source element's node becomes its MapTo, the global variable onto a command an assignment from the
// command's element right after the command; the root maps to no element and takes nothing. Saved and
// opened again, the commands are stored there.
TEST_F(MapDragAppTest, DefinitionItemsDroppedOntoTheCommandTreeMapToTheNodesElement) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        ui::SetDragScript(ui::FollowPointer);
        CEDIEditTabView* editor = nullptr;
        D* page = nullptr;
        CMapTreeCtl* tree = nullptr;
        ASSERT_NO_FATAL_FAILURE(OpenCommandTree(app, kMap, editor, page, tree));
        CMapDetailDoc& doc = *page->GetDetailDocument();
        auto node = [&](int id) { return doc.LookupNode(id); };
        tree->Expand(node(1)->GetTreeItem(), TVE_EXPAND);
        tree->Expand(node(kNameElement)->GetTreeItem(), TVE_EXPAND);
        ui::ProcessPendingEvents();
        ui::ClickMouse(*tree, ItemCenter(*tree, tree->GetRootItem()));

        CDocDefTreeCtl* target = DefinitionTree(*page, 1);
        ASSERT_NE(target, nullptr);
        const HTREEITEM orderNumber = FindItem(*target, target->GetRootItem(), "ORDNO");
        ASSERT_NE(orderNumber, nullptr);
        const CPoint text = ItemCenter(*tree, node(16)->GetTreeItem());
        ui::PointerDrag(*target, ItemCenter(*target, orderNumber),
                        {{tree, {text.x, text.y + 6}}, {tree, text}});
        ASSERT_EQ(node(16)->GetChildCount(), 1) << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(tree->GetItemText(node(16)->GetChild(0)->GetTreeItem()),
                  "MapTo (\\ORDER\\ORDHDR\\ORDNO\\\\)");

        CMapPaneVarList* globals = VariablePane(*page, globalPane);
        ASSERT_NE(globals, nullptr);
        CRect line;
        ASSERT_TRUE(globals->GetList().GetSubItemRect(0, 0, LVIR_BOUNDS, &line));
        const std::string before = Items(*tree, tree->GetRootItem());
        const CPoint root = ItemCenter(*tree, tree->GetRootItem());
        ui::PointerDrag(globals->GetList(), line.CenterPoint(), {{tree, {root.x, root.y + 4}}, {tree, root}});
        EXPECT_EQ(Items(*tree, tree->GetRootItem()), before);
        const CPoint command = ItemCenter(*tree, node(kMovedCommand)->GetTreeItem());
        ui::PointerDrag(globals->GetList(), line.CenterPoint(),
                        {{tree, {command.x, command.y + 4}}, {tree, command}});
        const HTREEITEM made = tree->GetNextSiblingItem(node(kMovedCommand)->GetTreeItem());
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(tree->GetItemText(made), "OUTFILE = \\part\\\\");
        guitest::Screenshot(*app.GetMainFrame(), "map_drag_app_dropped_on_command_tree");
        EXPECT_EQ(app.BoxTexts(), std::vector<std::string>{});
        ui::SetDragScript(nullptr);
        editor->OnSave();
        ui::ProcessPendingEvents();
        CloseEditor(*editor);
        EXPECT_EQ(
            StoredRows("SELECT N.PARENTID, C.COMMAND, R.TYPE, R.PATH FROM EDIMAPNODES N JOIN EDIMAPCMDS C "
                       "ON C.MAPID = N.MAPID AND C.PARENTID = N.UNIQUEID JOIN EDIMAPREF R ON R.MAPID = "
                       "N.MAPID AND C.COMMAND LIKE '%\\' || R.UNIQUEID || '\\\\%' WHERE N.MAPID = '" +
                       kMap + "' AND N.UNIQUEID > 17 ORDER BY N.UNIQUEID, R.UNIQUEID"),
            (TextRows{{"16", "MapTo (\\5\\\\)", "P", "\\L ORDER\\R ORDHDR\\F ORDNO\\\\"},
                      {"1", "\\6\\\\ = \\1\\\\", "P", "\\1 part\\\\"},
                      {"1", "\\6\\\\ = \\1\\\\", "G", "OUTFILE"}}));
    };
    EXPECT_EQ(RunProgram(), 0);
}

} // namespace
