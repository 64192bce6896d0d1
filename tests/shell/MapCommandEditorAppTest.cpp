// The mapping command editor and the qualifications in the running program: the sample map opened from the
// Maps list window; on its Details tab an assignment inserted from the keyboard menu of the root and typed
// with a stored local variable, changed after a double click, a MapTo written with a field dragged from the
// source definition, the repeating loop qualified by occurrence (Repeat, then OK), by value and for the
// other occurrences; saved and opened again, the stored rows are the expected ones and the assignment shows
// its text without an error. Commands longer than a row, typed with blanks where a row would end, come back
// as typed.
#include "editor/DocDefPane.h"
#include "editor/DocDefTreeCtl.h"
#include "editor/EDIEditTabView.h"
#include "mapedit/MapDetailDoc.h"
#include "mapedit/MapDocDefPane.h"
#include "mapedit/MapNode.h"
#include "mapedit/MapPane.h"
#include "mapedit/MapTabPageDetailsAnyToAny.h"
#include "mapedit/MapTreeCtl.h"
#include "objmgr/EDIObManager.h"
#include "platform/odbc/Database.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/DragTestDriver.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowMessages.h"
#include "shell/EDIApp.h"
#include "shell/EDIListTabView.h"
#include "shell/MainFrame.h"
#include "tests/dataformat/DataFormatAppSupport.h"
#include "tests/mapedit/MapAppDriving.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/RunningApp.h"
#include "tests/support/MapFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace dfapp;
using namespace mapapp;
using D = CMapTabPageDetailsAnyToAny;
const std::string kMap = MapFixture::kSampleMap;

class MapCommandEditorAppTest : public SampleSystemAppTest {
protected:
    void AddRows(DataFormatFixture&, CDatabase& db) override {
        MapFixture maps(db, "");
        maps.WriteSample();
        maps.Document(kMap, MapFixture::kSampleDocumentId + 1, "T", 1, "F",
                      DataFormatFixture::kSampleDictionary, DataFormatFixture::kSampleFormat);
        maps.LocalVariable(kMap, "LVAR", "A");
    }
};

// The one box the sample map's load shows: the orphan node and its command row the next save removes.
const std::vector<std::string> kOrphanBox{"Map \"ORDMAP\": the next save removes 1 node rows and 1 command "
                                          "rows that have no place in its tree (rows "
                                          "without their parent node, and nodes not allowed below their "
                                          "parent), the first of them node 11 \"C/A\"."};

CDocDefTreeCtl* SourceTreeOf(D& page) {
    CMapPane* documents = page.GetRootPane() ? page.GetRootPane()->GetChildPane(0) : nullptr;
    CMapPane* source = documents ? documents->GetChildPane(0) : nullptr;
    CDocDefPane* pane = source ? source->GetDocDefPane() : nullptr;
    std::string type, dictionary, name;
    CDocDefTreeCtl* tree = nullptr;
    return pane != nullptr && pane->GetTreeInfo(0, type, dictionary, name, tree) ? tree : nullptr;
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

CPoint Center(CTreeCtrl& tree, HTREEITEM item) {
    tree.EnsureVisible(item);
    CRect row;
    tree.GetItemRect(item, &row, TRUE);
    return row.CenterPoint();
}

TEST_F(MapCommandEditorAppTest, CommandsWrittenAndQualificationsMadeAreStoredAndShownAgain) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        CEDIEditTabView* editor = nullptr;
        D* page = OpenDetails(app, kMap, editor);
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CMapTreeCtl* tree = TreeOf(*page);
        ASSERT_NE(tree, nullptr);
        const HTREEITEM root = tree->GetRootItem();
        // The first click of the session only takes the splash window away.
        ui::ClickMouse(*tree, Center(*tree, root));

        // An assignment from the root's menu, typed with the stored local variable.
        ChooseFromKeyboard(*tree, root, {"&Insert", "&Command"}, 2034);
        TypeAndOk(*tree, 2345, "LVAR = 'C:\\OUT\\ORD.TXT'");
        EXPECT_FALSE(tree->HasOpenEditor()) << ::testing::PrintToString(app.BoxTexts());
        HTREEITEM assignment = FindItem(*tree, root, "LVAR = ");
        ASSERT_NE(assignment, nullptr);
        // Changed after a double click.
        ui::DoubleClickMouse(*tree, Center(*tree, assignment));
        ui::ProcessPendingEvents();
        TypeAndOk(*tree, 2332, "LVAR = 'C:\\OUT\\NEW.TXT'");
        EXPECT_EQ(tree->GetItemText(assignment), "LVAR = 'C:\\OUT\\NEW.TXT'");

        // A MapTo within the header record, its field dragged from the source definition.
        const HTREEITEM header = FindItem(*tree, root, "R ORDHDR");
        ASSERT_NE(header, nullptr);
        ChooseFromKeyboard(*tree, header, {"Insert &Within", "&Command"}, 2042);
        CWnd* mapTo = tree->GetOpenEditor();
        ASSERT_NE(mapTo, nullptr);
        mapTo->SetDlgItemText(2345, "MapTo ()");
        // The caret goes between the parentheses; the editor keeps it when the focus leaves for the drag.
        ui::ClickMouse(*mapTo->GetDlgItem(2345), {5, 5});
        static_cast<CEdit*>(mapTo->GetDlgItem(2345))->SetSel(7, 7);
        CDocDefTreeCtl* source = SourceTreeOf(*page);
        ASSERT_NE(source, nullptr);
        const HTREEITEM field = FindItem(*source, source->GetRootItem(), "ORDNO");
        ASSERT_NE(field, nullptr);
        DROPEFFECT dropped = DROPEFFECT_NONE;
        ui::SetDragScript([&](ui::DragSession& drag) {
            drag.Enter(*mapTo, {40, 30}, MK_LBUTTON);
            drag.Over({40, 30}, MK_LBUTTON);
            dropped = drag.Drop();
        });
        const CPoint from = Center(*source, field);
        ui::DragMouse(*source, from, {from.x + 30, from.y});
        ui::ProcessPendingEvents();
        ui::SetDragScript(nullptr);
        EXPECT_EQ(dropped, DROPEFFECT_COPY);
        EXPECT_EQ(mapTo->GetDlgItemText(2345), "MapTo (\\ORDER\\ORDHDR\\ORDNO\\\\)");
        guitest::Screenshot(*mapTo, "map_cmd_edit_app_mapto");
        mapTo->GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        ui::ProcessPendingEvents();
        EXPECT_FALSE(tree->HasOpenEditor()) << ::testing::PrintToString(app.BoxTexts());

        // The repeating loop by occurrence (Repeat, then OK), by value and for the other occurrences.
        const HTREEITEM lines = FindItem(*tree, root, "L LINES");
        ASSERT_NE(lines, nullptr);
        {
            // Only while the dialog is scripted: any other modal dialog would be ended at once.
            ScriptedDialogs scripts;
            scripts.On(292, [](CWnd& dialog) {
                dialog.GetDlgItem(1016)->SendMessage(BM_CLICK);
                dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
            });
            ChooseFromKeyboard(*tree, lines, {"&Qualify"}, 2027);
        }
        ChooseFromKeyboard(*tree, lines, {"&Qualify"}, 2028);
        TypeAndOk(*tree, 2342, "(COUNT = 3)");
        ChooseFromKeyboard(*tree, lines, {"&Qualify"}, 2030);
        std::vector<std::string> qualifications;
        for (HTREEITEM child = tree->GetChildItem(lines); child; child = tree->GetNextSiblingItem(child))
            qualifications.push_back(tree->GetItemText(child));
        EXPECT_EQ(qualifications,
                  (std::vector<std::string>{"Qualify (COUNT = 3)", "Qualify (Occurrence() EQ 1)",
                                            "Qualify (Occurrence() EQ 2)", "Default"}));
        guitest::Screenshot(*app.GetMainFrame(), "map_cmd_edit_app_edited");
        editor->OnSave();
        ui::ProcessPendingEvents();
        CloseEditor(*editor);
        EXPECT_EQ(app.BoxTexts(), kOrphanBox);

        const TextRows commands =
            StoredRows("SELECT C.COMMAND FROM EDIMAPCMDS C JOIN EDIMAPNODES N ON "
                       "N.MAPID = C.MAPID AND N.UNIQUEID = C.PARENTID WHERE C.MAPID = '" +
                       kMap + "' AND N.TYPE = 'C' ORDER BY C.PARENTID, C.SEQNO");
        // The merge's references of the format's elements come first (up to 36); then the typed variable and
        // the dropped field, registered by its names.
        const TextRows references = StoredRows("SELECT UNIQUEID, TYPE, PATH FROM EDIMAPREF WHERE MAPID = '" +
                                               kMap + "' AND UNIQUEID > 36 ORDER BY UNIQUEID");
        EXPECT_EQ(commands, (TextRows{{"\\20\\\\ = 'C:\\OUT\\ORD.TXT'"},
                                      {"If (\\21\\\\ > 0)"},
                                      {"EndIf"},
                                      {"Qualify (\\21\\\\ = 1)"},
                                      {"Qualify (\\21\\\\ = 2)"},
                                      {"\\37\\\\ = 'C:\\OUT\\NEW.TXT'"},
                                      {"MapTo (\\38\\\\)"},
                                      {"Qualify (Occurrence() EQ 1)"},
                                      {"Qualify (Occurrence() EQ 2)"},
                                      {"Qualify (\\21\\\\ = 3)"},
                                      {"Default"}}));
        EXPECT_EQ(references,
                  (TextRows{{"37", "L", "LVAR"}, {"38", "P", "\\L ORDER\\R ORDHDR\\F ORDNO\\\\"}}));

        page = OpenDetails(app, kMap, editor);
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        tree = TreeOf(*page);
        ASSERT_NE(tree, nullptr);
        assignment = FindItem(*tree, tree->GetRootItem(), "LVAR = ");
        ASSERT_NE(assignment, nullptr);
        EXPECT_EQ(tree->GetItemText(assignment), "LVAR = 'C:\\OUT\\NEW.TXT'");
        EXPECT_FALSE(tree->GetNode(assignment)->HasError());
        const HTREEITEM mapToItem = FindItem(*tree, tree->GetRootItem(), "MapTo");
        ASSERT_NE(mapToItem, nullptr);
        EXPECT_EQ(tree->GetItemText(mapToItem), "MapTo (\\ORDER\\ORDHDR\\ORDNO\\\\)");
        EXPECT_FALSE(tree->GetNode(mapToItem)->HasError());
        CloseEditor(*editor);
    };
    EXPECT_EQ(RunProgram(), 0);
}

// COMMAND is trimmed on the way in and out: a command longer than a row, typed with a blank where the first
// row would end and with a literal ending in blanks across that end, comes back as typed, in rows of at most
// 100 characters none of which ends in a blank. COUNT is stored as its reference, of the same length.
TEST_F(MapCommandEditorAppTest, ALongCommandCutAtBlanksIsStoredAndShownAsTyped) {
    const std::vector<std::string> typed = {"COUNT = " + std::string(91, '1') + " + 2",
                                            "COUNT = '" + std::string(89, 'a') + "   '"};
    RunningApp<CEDIApp> app;
    app.whileRunning = [&typed](RunningApp<CEDIApp>& app) {
        CEDIEditTabView* editor = nullptr;
        D* page = OpenDetails(app, kMap, editor);
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CMapTreeCtl* tree = TreeOf(*page);
        ASSERT_NE(tree, nullptr);
        const HTREEITEM root = tree->GetRootItem();
        // The first click of the session only takes the splash window away.
        ui::ClickMouse(*tree, Center(*tree, root));
        for (const std::string& text : typed) {
            ChooseFromKeyboard(*tree, root, {"&Insert", "&Command"}, 2034);
            CWnd* command = tree->GetOpenEditor();
            ASSERT_NE(command, nullptr);
            CWnd& edit = *command->GetDlgItem(2345);
            ui::ClickMouse(edit, {5, 5});
            // The editor offers a pattern to type over.
            static_cast<CEdit&>(edit).SetSel(0, -1);
            ui::TypeText(edit, text);
            ASSERT_EQ(edit.GetWindowText(), text);
            CWnd& ok = *command->GetDlgItem(IDOK);
            CRect okRect;
            ok.GetClientRect(&okRect);
            ui::ClickMouse(ok, okRect.CenterPoint());
            ui::ProcessPendingEvents();
            EXPECT_FALSE(tree->HasOpenEditor()) << ::testing::PrintToString(app.BoxTexts());
        }
        editor->OnSave();
        ui::ProcessPendingEvents();
        CloseEditor(*editor);
        EXPECT_EQ(app.BoxTexts(), kOrphanBox);

        // Each command's rows, joined in order, are the typed text with COUNT's reference.
        const TextRows rows = StoredRows("SELECT PARENTID, COMMAND FROM EDIMAPCMDS WHERE MAPID = '" + kMap +
                                         "' ORDER BY PARENTID, SEQNO");
        std::vector<std::string> joined;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (i == 0 || rows[i][0] != rows[i - 1][0])
                joined.emplace_back();
            joined.back() += rows[i][1];
        }
        for (const std::string& text : typed) {
            const std::string stored = "\\21\\\\" + text.substr(5);
            EXPECT_EQ(std::count(joined.begin(), joined.end(), stored), 1)
                << ::testing::PrintToString(joined);
        }
        for (const std::vector<std::string>& row : rows) {
            EXPECT_LE(row[1].size(), 100u) << row[1];
            EXPECT_FALSE(!row[1].empty() && row[1].back() == ' ') << row[1];
        }

        page = OpenDetails(app, kMap, editor);
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        tree = TreeOf(*page);
        ASSERT_NE(tree, nullptr);
        for (const std::string& text : typed) {
            const HTREEITEM item = FindItem(*tree, tree->GetRootItem(), text.substr(0, 10));
            ASSERT_NE(item, nullptr) << text;
            EXPECT_EQ(tree->GetItemText(item), text);
            EXPECT_FALSE(tree->GetNode(item)->HasError()) << text;
        }
        guitest::Screenshot(*app.GetMainFrame(), "map_cmd_edit_app_long_command");
        CloseEditor(*editor);
    };
    EXPECT_EQ(RunProgram(), 0);
}

} // namespace
