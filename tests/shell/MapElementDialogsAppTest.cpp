// The dialogs of a send map's elements in the running program, on the embedded default, driven with the
// mouse and keys: the application control fields grid with a row height dragged and a special variable
// typed in lower case; a repeating element's occurrence kept on OK; a translation table outside the
// element's lengths and one whose stored length is no number. Each map is saved and opened again.
#include "mapedit/MapDlgACFields.h"
#include "mapedit/MapDlgElement.h"
#include "mapedit/MapDlgElementSpecial.h"
#include "platform/grid/GridTestDriver.h"
#include "platform/odbc/Database.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/TreeItemClicks.h"
#include "platform/ui/UiTestDriver.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/MapDetailsAppSteps.h"
#include "tests/support/DataFormatFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace dfapp;
using namespace mapdetailsapp;
using Texts = std::vector<std::string>;

// X12 850 with BEG, whose purpose code 353 takes 2 characters, and the PO1 loop, whose product id 234 may
// occur five times. Send map SE1 maps ORDNO to the purpose code through the translation table FWDBIG (it
// gives 12 characters), has occurrences 1 and 2 of the product id (the second still carrying an old
// qualifying path) and a literal and a variable among its application control fields. FWDBAD's stored
// length is no number.
class MapElementDialogsAppTest : public SampleSystemAppTest {
protected:
    void AddRows(DataFormatFixture&, CDatabase& db) override {
        db.ExecuteSQL(
            "INSERT INTO EDISTDSTH (STDID, STDAC, STDVER, STDREL, ENVNAME, DESCRIPT, LOGLOCK) VALUES "
            "('X12', 'X', '004010', '1', 'X', 'Standard', '')");
        db.ExecuteSQL(
            "INSERT INTO EDISTDTXH (STDID, TRNID, FNGRPID, DESCRIPT, LOGLOCK) VALUES ('X12', '850', "
            "'PO', 'Purchase Order', '')");
        for (const char* detail : {"1, 10, 'BEG', 'M', 1, 0, 0", "2, 10, 'PO1', 'M', 1, 999, 1"})
            db.ExecuteSQL("INSERT INTO EDISTDTXD (STDID, TRNID, TABLENO, POSNO, SEGID, REQUIRED, MAXUSE, "
                          "LOOPREP, LOOPLVL, UNLIMMAXUSE, UNLIMLOOPREP) VALUES ('X12', '850', " +
                          std::string(detail) + ", 0, 0)");
        for (const char* segment : {"'BEG', 'Beginning Segment'", "'PO1', 'Baseline Item'"})
            db.ExecuteSQL("INSERT INTO EDISTDSGH (STDID, SEGID, DESCRIPT, LOGLOCK) VALUES ('X12', " +
                          std::string(segment) + ", '')");
        for (const char* row : {"'BEG', 1, '353', 1", "'PO1', 1, '350', 1", "'PO1', 2, '234', 5"})
            db.ExecuteSQL(
                "INSERT INTO EDISTDSGD (STDID, SEGID, POSNO, DEID, MAXUSE, REQUIRED) VALUES ('X12', " +
                std::string(row) + ", 'O')");
        for (const char* element : {"'353', 'Purpose', 'ID', 2, 2", "'350', 'Line', 'AN', 1, 20",
                                    "'234', 'Product ID', 'AN', 1, 48"})
            db.ExecuteSQL("INSERT INTO EDISTDDEH (STDID, DEID, DESCRIPT, DATATYPE, MINLEN, MAXLEN, LOGLOCK) "
                          "VALUES ('X12', " +
                          std::string(element) + ", '')");
        for (const char* table :
             {"'FWD2', 'T', '5', '2'", "'FWDBIG', 'T', '3', '12'", "'FWDBAD', 'T', '3', 'x'"})
            db.ExecuteSQL("INSERT INTO EDIPSTD (TBLID, TBLTYPE, FLD1LEN, FLD2LEN, TBLDSC, LOGLOCK) VALUES (" +
                          std::string(table) + ", 'Table', '')");
        db.ExecuteSQL(
            "INSERT INTO EDIMAPHEAD (MAPID, MAPTYPE, LOGLOCK, DESCRIPT, STDID, TRNID, DICTIONARYNAME, ADFID, "
            "MAPBASE, COMPREQD, CMPCHK) VALUES ('SE1', 'S', '', 'Map', 'X12', '850', 'SAMPLE', 'ORDERS', "
            "'S', "
            "'N', 'N')");
        for (const char* mapping : {"1, 10, 1, 0, 0, 0, 0, ''", "2, 10, 1, 0, 0, 0, 1, ''"})
            db.ExecuteSQL("INSERT INTO EDIMAPSEG (MAPID, TABLENO, POSNO, OCCURNO, PARTABLENO, PARPOSNO, "
                          "PAROCCURNO, QUALOCCURNO, PATH, DEEPSEQNO, QUALELEPOS, QUALELEREPEATNO, "
                          "QUALSUBELEPOS) VALUES ('SE1', " +
                          std::string(mapping) + ", 0, 0, 0, 0)");
        for (const char* mapping :
             {"1, 10, 1, 1, 'ORDER\\ORDHDR', 'ORDNO', 0, 1, '', 'FWDBIG'",
              "2, 10, 1, 2, '', '', 1, 0, '', ''", "2, 10, 1, 2, '', '', 2, 0, 'OLD\\PATH', ''"})
            db.ExecuteSQL("INSERT INTO EDIMAPELE (MAPID, TABLENO, POSNO, OCCURNO, ELEPOSNO, PATH, FIELD, "
                          "ELEREPEATNO, ELEOCCURNO, QUALPATH, TRANTABLE, SUBELEPOSNO, QUALELEPOSNO, "
                          "QUALELEOCCUR, QUALSUBELEPOSNO, UNIQUEID) VALUES ('SE1', " +
                          std::string(mapping) + ", 0, 0, 0, 0, 0)");
        for (const char* field : {"0, 0, '', '&LIT A', 1", "1, 1, '', '&VAR MYVAR', 10"})
            db.ExecuteSQL("INSERT INTO EDIMAPAPPLCNTL (MAPID, UNIQUEID, SEQNO, PATH, FIELD, LENGTH) VALUES "
                          "('SE1', " +
                          std::string(field) + ")");
    }
};

// The node scrolled into view and double clicked with the mouse; a splash still up takes a first click.
void DoubleClickNode(CTree& tree, CTreeNodeInfo* node) {
    ASSERT_NE(node, nullptr);
    tree.EnsureVisible(node->GetItem());
    ui::ProcessPendingEvents();
    ASSERT_TRUE(ui::ClickTreeItem(tree, node->GetItem(), ui::TreeClick::Left));
    ui::ProcessPendingEvents();
    ASSERT_TRUE(ui::ClickTreeItem(tree, node->GetItem(), ui::TreeClick::Double));
    ui::ProcessPendingEvents();
}

// The node's children read by the page and shown.
CTreeNodeInfo* Expand(CMapTabPageDetails& page, CTreeNodeInfo* node) {
    EXPECT_NE(node, nullptr);
    if (node == nullptr)
        return nullptr;
    CTree& tree = page.GetStandardTree();
    if (tree.GetFirstChildNode(node) == nullptr)
        OpenNode(page, node);
    tree.ExpandItem(node->GetItem(), TRUE);
    ui::ProcessPendingEvents();
    return node;
}

// The edit clicked, emptied with Backspace from its end and typed into.
void TypeOver(CWnd& dialog, int id, const std::string& text) {
    CWnd& edit = *dialog.GetDlgItem(id);
    ClickCenter(edit);
    ui::PressKey(edit, VK_END);
    for (std::size_t left = edit.GetWindowText().size(); left > 0; --left)
        ui::PressKey(edit, VK_BACK);
    ui::TypeText(edit, text);
}

std::vector<int> RowHeights(CEDIEditGrid& grid) {
    std::vector<int> heights;
    for (int row = 0; row <= int(grid.GetRowCount()); ++row)
        heights.push_back(gridtest::ShownRowHeight(grid, row));
    return heights;
}

// A data row of the grid dragged taller sets the height of every data row, also of a variable added after;
// the height comes back when the program is started again and the map and the dialog are opened. A special
// variable typed in lower case is refused; typed as the translator spells it, it is taken.
TEST_F(MapElementDialogsAppTest, ControlFieldRowHeightsComeBackAndASpecialVariableIsTakenAsTyped) {
    std::vector<int> dragged;
    RunningApp<CEDIApp> app;
    app.whileRunning = [&dragged](RunningApp<CEDIApp>& app) {
        CEDIEditTabView* editor = nullptr;
        CMapTabPageDetails* page = OpenMap(app, "SE1", editor);
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        ScriptedDialogs scripts;
        Texts refusals;
        std::string typed;
        scripts.On(212, [&](CWnd& dialog) {
            TypeOver(dialog, 1761, "vlprolog");
            TypeOver(dialog, 1762, "5");
            typed = dialog.GetDlgItemText(1761) + "/" + dialog.GetDlgItemText(1762);
            ClickCenter(*dialog.GetDlgItem(IDOK));
            refusals = app.BoxTexts();
            ASSERT_FALSE(static_cast<CDialog&>(dialog).IsDialogEnded());
            TypeOver(dialog, 1761, "VLPROLOG");
            ClickCenter(*dialog.GetDlgItem(IDOK));
        });
        scripts.On(CDlgMapACFields::kTemplateId, [&](CWnd& window) {
            auto& dialog = static_cast<CDlgMapACFields&>(window);
            CEDIEditGrid& grid = dialog.GetGrid();
            gridtest::DragRowBorder(grid, 1, 34);
            ClickCenter(*dialog.GetDlgItem(CDlgMapACFields::kAddVariable));
            dragged = RowHeights(grid);
            ClickCenter(*dialog.GetDlgItem(IDOK));
        });
        CTree& tree = page->GetStandardTree();
        DoubleClickNode(tree, tree.GetRootNode(0));
        EXPECT_EQ(typed, "vlprolog/5");
        EXPECT_EQ(refusals.size(), 1u) << ::testing::PrintToString(refusals);
        EXPECT_NE(::testing::PrintToString(refusals).find("15852"), std::string::npos);
        ASSERT_EQ(dragged.size(), 4u);
        EXPECT_EQ((std::vector<int>(dragged.begin() + 1, dragged.end())), (std::vector<int>{34, 34, 34}));
        SaveAndClose(*editor);
        EXPECT_EQ(StoredRows("SELECT SEQNO, FIELD, LENGTH FROM EDIMAPAPPLCNTL WHERE MAPID = 'SE1' ORDER BY "
                             "SEQNO"),
                  (TextRows{{"0", "&LIT A", "1"}, {"1", "&VAR MYVAR", "10"}, {"2", "&VAR VLPROLOG", "5"}}));
        EXPECT_TRUE(scripts.unscripted.empty()) << ::testing::PrintToString(scripts.unscripted);
        EXPECT_EQ(app.BoxTexts().size(), 1u) << ::testing::PrintToString(app.BoxTexts());
    };
    EXPECT_EQ(RunProgram(), 0);

    // The program started again finds the heights where the user's layout was stored.
    RunningApp<CEDIApp> again;
    again.whileRunning = [&dragged](RunningApp<CEDIApp>& app) {
        CEDIEditTabView* editor = nullptr;
        CMapTabPageDetails* page = OpenMap(app, "SE1", editor);
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        std::vector<int> reopened;
        ScriptedDialogs scripts;
        scripts.On(CDlgMapACFields::kTemplateId, [&](CWnd& window) {
            auto& dialog = static_cast<CDlgMapACFields&>(window);
            reopened = RowHeights(dialog.GetGrid());
            EXPECT_FALSE(guitest::Screenshot(dialog, "map_acfields_row_heights_reopened").empty());
            ClickCenter(*dialog.GetDlgItem(IDCANCEL));
        });
        CTree& tree = page->GetStandardTree();
        DoubleClickNode(tree, tree.GetRootNode(0));
        EXPECT_EQ(reopened, dragged);
        EXPECT_TRUE(scripts.unscripted.empty()) << ::testing::PrintToString(scripts.unscripted);
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
        editor->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();
    };
    EXPECT_EQ(RunProgram(), 0);
}

// OK on the second occurrence of the product id, its number left as shown, makes it a plain occurrence
// again: the old qualifying path is gone once the map is saved.
TEST_F(MapElementDialogsAppTest, OkOnAKeptOccurrenceDropsItsOldQualifyingPath) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        CEDIEditTabView* editor = nullptr;
        CMapTabPageDetails* page = OpenMap(app, "SE1", editor);
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CTree& tree = page->GetStandardTree();
        CTreeNodeInfo* transaction = Expand(*page, tree.GetRootNode(1));
        CTreeNodeInfo* po1 =
            Expand(*page, Child(tree, Expand(*page, Child(tree, transaction, "PO1 Loop")), "PO1"));
        ASSERT_NE(po1, nullptr);
        CTreeNodeInfo* second = Child(tree, po1, "Occurrence # 2");
        ASSERT_NE(second, nullptr) << ::testing::PrintToString(ChildTexts(tree, po1));
        ScriptedDialogs scripts;
        std::string shown;
        scripts.On(386, [&](CWnd& dialog) {
            shown = dialog.GetDlgItem(2300)->GetWindowText();
            ClickCenter(*dialog.GetDlgItem(IDOK));
        });
        DoubleClickNode(tree, second);
        EXPECT_EQ(shown, "2");
        EXPECT_TRUE(scripts.unscripted.empty()) << ::testing::PrintToString(scripts.unscripted);
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
        SaveAndClose(*editor);
        EXPECT_EQ(
            StoredRows("SELECT ELEREPEATNO, ELEOCCURNO, QUALPATH FROM EDIMAPELE WHERE MAPID = 'SE1' AND "
                       "TABLENO = 2 ORDER BY ELEREPEATNO"),
            (TextRows{{"1", "0", ""}, {"2", "0", ""}}));
    };
    EXPECT_EQ(RunProgram(), 0);
}

// The purpose code's translation table FWDBIG gives more than the element takes, yet it stays chosen through
// the element editor's Special Handling and the save. FWDBAD, whose length is no number, is named and left
// out when the list opens; the dialog stays open.
TEST_F(MapElementDialogsAppTest, AStoredTranslationTableOutsideTheElementsLengthsIsKept) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        using E = CDlgMapElement;
        using S = CDlgMapElementSpecial;
        CEDIEditTabView* editor = nullptr;
        CMapTabPageDetails* page = OpenMap(app, "SE1", editor);
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CTree& tree = page->GetStandardTree();
        CTreeNodeInfo* transaction = Expand(*page, tree.GetRootNode(1));
        CTreeNodeInfo* purpose =
            Expand(*page, Child(tree, Expand(*page, Child(tree, transaction, "BEG")), "353"));
        ASSERT_NE(purpose, nullptr);
        ScriptedDialogs scripts;
        std::string chosen;
        Texts listed;
        Texts boxes;
        scripts.On(S::kTemplateId, [&](CWnd& dialog) {
            chosen = dialog.GetDlgItem(S::kList)->GetWindowText();
            ClickCenter(*dialog.GetDlgItem(S::kList));
            ui::PressKeyWhereFocused(VK_ESCAPE);
            ui::ProcessPendingEvents();
            boxes = app.BoxTexts();
            ASSERT_FALSE(static_cast<CDialog&>(dialog).IsDialogEnded());
            auto& list = static_cast<CComboBox&>(*dialog.GetDlgItem(S::kList));
            for (int i = 0; i < list.GetCount(); ++i) {
                std::string text;
                list.GetLBText(i, text);
                listed.push_back(text);
            }
            ClickCenter(*dialog.GetDlgItem(IDOK));
        });
        scripts.On(E::kTemplateId, [&](CWnd& window) {
            ClickCenter(*window.GetDlgItem(E::kSpecialHandling));
            ClickCenter(*window.GetDlgItem(IDOK));
        });
        DoubleClickNode(tree, tree.GetFirstChildNode(purpose));
        EXPECT_EQ(chosen, "FWDBIG");
        EXPECT_EQ(listed, (Texts{"FWD2", "FWDBIG"}));
        ASSERT_EQ(boxes.size(), 1u) << ::testing::PrintToString(boxes);
        EXPECT_NE(boxes[0].find("\"FWDBAD\" is not a number"), std::string::npos) << boxes[0];
        EXPECT_TRUE(scripts.unscripted.empty()) << ::testing::PrintToString(scripts.unscripted);
        SaveAndClose(*editor);
        EXPECT_EQ(StoredRows("SELECT FIELD, TRANTABLE FROM EDIMAPELE WHERE MAPID = 'SE1' AND TABLENO = 1"),
                  (TextRows{{"ORDNO", "FWDBIG"}}));
        EXPECT_EQ(app.BoxTexts().size(), 1u) << ::testing::PrintToString(app.BoxTexts());
    };
    EXPECT_EQ(RunProgram(), 0);
}

} // namespace
