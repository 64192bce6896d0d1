// Qualification on the Details page of send and receive maps in the running program, on the embedded
// default, with the program's own dialogs: a loop by occurrence with Repeat, an HL loop at two levels and
// a repeating element by occurrence on a send map, a repeating segment by an element value on a receive
// map; the application control fields of a send map with a dropped field, a literal and a variable, and
// with an empty literal; an element qualifying two others on a receive map, added to later with the
// previous data open. Each map is saved and opened again: the stored rows and the tree texts are what the
// user left.
#include "core/EDIObRow.h"
#include "editor/EditGrid.h"
#include "mapedit/MapDlgACFields.h"
#include "mapedit/MapDlgACFieldsGrid.h"
#include "mapedit/MapDlgQualElementAdd.h"
#include "mapedit/MapDlgQualElementEdit.h"
#include "mapedit/MapDlgQualElementEditPrev.h"
#include "platform/odbc/Database.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowMessages.h"
#include "shell/MainFrame.h"
#include "shell/SplashWnd.h"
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

// X12 850 with BEG; REF repeating, qualified by its code 128 (list CL128); the N1 loop whose entity code
// 98 (list ENTITY) may qualify its other elements; the HL loop with its level code 735 (list HL03); the
// PO1 loop whose element 234 repeats five times. SQ1 is a send map and RQ1 a receive map, both empty.
class MapQualificationAppTest : public SampleSystemAppTest {
protected:
    // Each table is filled by one INSERT text completed from a short list of value fragments, so a
    // fragment has to follow the column list of its statement exactly, and a new column means
    // touching each fragment. The key values 'X12' and '850' are repeated through the tables and
    // tie the rows together.
    void AddRows(DataFormatFixture&, CDatabase& db) override {
        db.ExecuteSQL(
            "INSERT INTO EDISTDSTH (STDID, STDAC, STDVER, STDREL, ENVNAME, DESCRIPT, LOGLOCK) VALUES "
            "('X12', 'X', '004010', '1', 'X', 'Standard', '')");
        db.ExecuteSQL(
            "INSERT INTO EDISTDTXH (STDID, TRNID, FNGRPID, DESCRIPT, LOGLOCK) VALUES ('X12', '850', "
            "'PO', 'Purchase Order', '')");
        // The fragments give TABLENO, POSNO, SEGID, REQUIRED, MAXUSE, LOOPREP and LOOPLVL; the two
        // zeros at the end fill the unlimited flags. Table and position come back in the stored
        // rows the tests expect: N1 is 1/30, REF 1/20, HL 2/5 and PO1 2/10, so moving a segment
        // here changes those expectations.
        for (const char* detail :
             {"1, 10, 'BEG', 'M', 1, 0, 0", "1, 20, 'REF', 'O', 12, 0, 0", "1, 30, 'N1', 'O', 1, 200, 1",
              "1, 40, 'N3', 'O', 2, 0, 1", "2, 5, 'HL', 'O', 1, 200, 1", "2, 10, 'PO1', 'M', 1, 999, 1"})
            db.ExecuteSQL("INSERT INTO EDISTDTXD (STDID, TRNID, TABLENO, POSNO, SEGID, REQUIRED, MAXUSE, "
                          "LOOPREP, LOOPLVL, UNLIMMAXUSE, UNLIMLOOPREP) VALUES ('X12', '850', " +
                          std::string(detail) + ", 0, 0)");
        for (const char* segment :
             {"'BEG', 'Beginning Segment'", "'REF', 'Reference'", "'N1', 'Name'", "'N3', 'Address'",
              "'HL', 'Hierarchical Level'", "'PO1', 'Baseline Item'"})
            db.ExecuteSQL("INSERT INTO EDISTDSGH (STDID, SEGID, DESCRIPT, LOGLOCK) VALUES ('X12', " +
                          std::string(segment) + ", '')");
        // The second value is the element's position in its segment, which the element rows of a
        // map refer to: 234 is second in PO1, so it is stored with ELEPOSNO 2. The last value is
        // the element's MAXUSE, 5 for 234 and 1 for the others; REQUIRED is 'O' for all of them.
        for (const char* row :
             {"'BEG', 1, '353', 1", "'BEG', 2, '324', 1", "'REF', 1, '128', 1", "'REF', 2, '127', 1",
              "'N1', 1, '98', 1", "'N1', 2, '93', 1", "'N1', 3, '66', 1", "'N3', 1, '166', 1",
              "'HL', 1, '628', 1", "'HL', 2, '734', 1", "'HL', 3, '735', 1", "'PO1', 1, '350', 1",
              "'PO1', 2, '234', 5"})
            db.ExecuteSQL(
                "INSERT INTO EDISTDSGD (STDID, SEGID, POSNO, DEID, MAXUSE, REQUIRED) VALUES ('X12', " +
                std::string(row) + ", 'O')");
        // The last value of a fragment names the code list, or is empty for an element without
        // one. A name has to match the TBLID of the entries inserted below.
        for (const char* element :
             {"'353', 'Purpose', 'ID', 2, 2, ''", "'324', 'Order Number', 'AN', 1, 22, ''",
              "'128', 'Qualifier', 'ID', 2, 2, 'CL128'", "'127', 'Reference', 'AN', 1, 30, ''",
              "'98', 'Entity', 'ID', 2, 2, 'ENTITY'", "'93', 'Name', 'AN', 1, 35, ''",
              "'66', 'Code Qualifier', 'ID', 1, 2, ''", "'166', 'Address', 'AN', 1, 35, ''",
              "'628', 'Hierarchical ID', 'AN', 1, 12, ''", "'734', 'Parent ID', 'AN', 1, 12, ''",
              "'735', 'Level Code', 'ID', 1, 2, 'HL03'", "'350', 'Line', 'AN', 1, 20, ''",
              "'234', 'Product ID', 'AN', 1, 48, ''"})
            db.ExecuteSQL("INSERT INTO EDISTDDEH (STDID, DEID, DESCRIPT, DATATYPE, MINLEN, MAXLEN, CODELIST, "
                          "LOGLOCK) VALUES ('X12', " +
                          std::string(element) + ", '')");
        // ENTRY is the code and FIELD its description. The HL dialog shows both, as in "S" -
        // Shipment, while the dialog that qualifies a segment by an element shows the bare codes
        // AA and BB, so both texts matter to the picks made in the tests.
        for (const char* entry :
             {"'CL128', 'AA', 'First'", "'CL128', 'BB', 'Second'", "'ENTITY', 'ST', 'Ship To'",
              "'ENTITY', 'BT', 'Bill To'", "'ENTITY', 'SF', 'Ship From'", "'HL03', 'S', 'Shipment'",
              "'HL03', 'O', 'Order'", "'HL03', 'I', 'Item'"})
            db.ExecuteSQL("INSERT INTO EDIPSTV (TBLID, ENTRY, FIELD) VALUES (" + std::string(entry) + ")");
        // A fragment gives the map's name and its type, S for send and R for receive; the
        // remaining values are the same for both, so the two maps work on the same standard,
        // transaction and data format.
        for (const char* map : {"'SQ1', 'S'", "'RQ1', 'R'"})
            db.ExecuteSQL(
                "INSERT INTO EDIMAPHEAD (MAPID, MAPTYPE, LOGLOCK, DESCRIPT, STDID, TRNID, DICTIONARYNAME, "
                "ADFID, MAPBASE, COMPREQD, CMPCHK) VALUES (" +
                std::string(map) + ", '', 'Map', 'X12', '850', 'SAMPLE', 'ORDERS', 'S', 'N', 'N')");
    }
};

// The command goes straight to the dialog without a mouse click. SendMessage returns only when the
// handler is done, so if the button opens another modal dialog, that dialog's script has run
// before the next line of the caller.
void Press(CWnd& dialog, int id) {
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
    ui::ProcessPendingEvents();
}

// The click puts the focus into the field and the text is then typed as keys. The field is emptied
// in between, as a proposed value would otherwise be mixed with the typed one.
void TypeInto(CWnd& dialog, int id, const std::string& text) {
    CWnd& edit = *dialog.GetDlgItem(id);
    ClickCenter(edit);
    edit.SetWindowText("");
    ui::TypeText(edit, text);
}

// A text that is not in the list gives -1 from FindStringExact, SetCurSel then fails as well, and
// the assertion names the missing text. The assertion leaves only this helper; the calling script
// goes on. SetCurSel sends no notification of its own, so CBN_SELCHANGE is sent by hand for the
// dialog to react to the choice.
void Pick(CWnd& dialog, int id, const std::string& text) {
    auto& combo = dynamic_cast<CComboBox&>(*dialog.GetDlgItem(id));
    ASSERT_GE(combo.SetCurSel(combo.FindStringExact(-1, text)), 0) << text;
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), LPARAM(&combo));
}

// A value typed into the drop-down of a qualification dialog.
void TypeValue(CWnd& dialog, int combo, const std::string& text) {
    // Setting the text from the program does not raise CBN_EDITCHANGE, as typing would, so the
    // message follows by hand; without it the dialog would not hear of the new value.
    dialog.GetDlgItem(combo)->SetWindowText(text);
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(combo, CBN_EDITCHANGE), 0);
}

// An empty result means no picture was made and counts as a failure, but the test goes on.
void Shoot(CWnd& dialog, const std::string& name) {
    EXPECT_FALSE(guitest::Screenshot(dialog, name).empty());
}

// The texts of the transaction's children and of the children of each node the path names under it.
Texts TreeTexts(CMapTabPageDetails& page, const std::vector<Texts>& paths) {
    // Root node 1 is the transaction; root node 0, used further down, holds the application
    // control fields. The transaction is expanded before its children are read.
    CTree& tree = page.GetStandardTree();
    CTreeNodeInfo* transaction = tree.GetRootNode(1);
    tree.ExpandItem(transaction->GetItem(), TRUE);
    Texts texts = ChildTexts(tree, transaction);
    // Each path starts again at the transaction and goes down by node text: {"PO1 Loop", "PO1"}
    // finds the loop, then the segment in it, and the segment's children are added.
    for (const Texts& path : paths) {
        CTreeNodeInfo* node = transaction;
        for (const std::string& step : path) {
            node = Child(tree, node, step);
            // A step that is not found ends the walk with the texts gathered so far. The caller's
            // comparison then fails on the shorter list instead of a null node being used.
            if (node == nullptr)
                return texts;
        }
        // A node that has no children yet is first given to the page's expand handler, so that a
        // freshly opened map can be compared with one whose nodes the test had already opened.
        if (tree.GetFirstChildNode(node) == nullptr)
            page.OnExpandNode(node);
        // The prefix keeps the children of different nodes apart in the flat list: a child of PO1
        // is listed as "PO1: " and its text.
        for (const std::string& text : ChildTexts(tree, node))
            texts.push_back(path.back() + ": " + text);
    }
    return texts;
}

// The steps sit in a function that is stored in whileRunning before RunProgram starts the program.
// An ASSERT in it leaves that function only, so the exit code is still checked at the end.
TEST_F(MapQualificationAppTest, LoopsSegmentsAndElementsQualifiedByOccurrenceValueAndHLLevel) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        // The same paths are read before the save and after the map is opened again; only then can
        // the two lists of texts be compared.
        const std::vector<Texts> sendPaths = {{"PO1 Loop", "PO1"}};
        CEDIEditTabView* editor = nullptr;
        CMapTabPageDetails* page = OpenMap(app, "SQ1", editor);
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CTree& tree = page->GetStandardTree();
        CTreeNodeInfo* transaction = tree.GetRootNode(1);
        ASSERT_NE(transaction, nullptr);
        tree.ExpandItem(transaction->GetItem(), TRUE);
        // One object serves both maps of this test. A dialog that opens without a script for its
        // template id is noted in `unscripted`, which is checked to be empty after each group of
        // steps.
        ScriptedDialogs scripts;

        // The N1 loop by occurrence: Repeat twice on the proposals, then OK.
        Texts proposals;
        // The script is registered before the double click, because the modal dialog runs and ends
        // within it; the proposals can be compared on the line after.
        scripts.On(292, [&](CWnd& dialog) {
            EXPECT_EQ(dialog.GetWindowText(), "Qualify a Loop by Occurrence Number - N1 Loop");
            // The proposal is read before each press of Repeat (1016), and once more before OK: 1,
            // Repeat, 2, Repeat, 3, OK. OK takes the third number as well, so two repeats make the
            // three N1 rows checked below.
            for (int pass = 0; pass < 2; ++pass) {
                proposals.push_back(dialog.GetDlgItem(2195)->GetWindowText());
                Press(dialog, 1016);
            }
            proposals.push_back(dialog.GetDlgItem(2195)->GetWindowText());
            Press(dialog, IDOK);
        });
        DoubleClick(*page, tree, Child(tree, transaction, "N1 Loop"));
        EXPECT_EQ(proposals, (Texts{"1", "2", "3"}));

        // The HL loop with special support: base node 1 with node 1 at level S, then with Repeat node 2 at
        // level O under S.
        Texts nodes;
        // Question 235 is answered with Yes; the levels are then given in dialog 237.
        scripts.On(235, [](CWnd& question) { Press(question, IDYES); });
        scripts.On(237, [&](CWnd& dialog) {
            // The pair is base node and node number. It reads 1/1 at first and 1/2 after Repeat,
            // so the base stays the same while the node goes up by one; both numbers return in
            // HLPARENTNODENO and HLNODENO.
            nodes.push_back(dialog.GetDlgItem(1524)->GetWindowText() + "/" +
                            dialog.GetDlgItem(1331)->GetWindowText());
            Pick(dialog, 2198, "\"S\" - Shipment");
            // The blank parent marks the node as the base, and its HLPARENTHL03 is stored empty.
            Pick(dialog, 2197, "<blank> - Base Node");
            // Button 1763 is this dialog's Repeat. It takes the node set up so far and leaves the
            // dialog open for the next one, so the two choices have to be made anew afterwards.
            Press(dialog, 1763);
            nodes.push_back(dialog.GetDlgItem(1524)->GetWindowText() + "/" +
                            dialog.GetDlgItem(1331)->GetWindowText());
            Pick(dialog, 2198, "\"O\" - Order");
            Pick(dialog, 2197, "\"S\" - Shipment");
            Shoot(dialog, "map_qualification_app_237");
            // OK also takes the node on display. One Repeat and one OK therefore give the two HL
            // rows, level S without a parent and level O with parent S.
            Press(dialog, IDOK);
        });
        DoubleClick(*page, tree, Child(tree, transaction, "HL Loop"));
        EXPECT_EQ(nodes, (Texts{"1/1", "1/2"}));

        // PO1's repeating element by occurrence: the proposal, Repeat, then the next proposal.
        CTreeNodeInfo* po1 = Child(tree, Child(tree, transaction, "PO1 Loop"), "PO1");
        // The segment is opened and expanded first, so that element 234 can be found among its
        // children for the double click.
        OpenNode(*page, po1);
        tree.ExpandItem(po1->GetItem(), TRUE);
        Texts repeats;
        // Field 2300 shows the proposed occurrence and 2301 is Repeat. Proposal 1 is taken by
        // Repeat and proposal 2 by OK, which makes two element rows of the five repeats the
        // standard allows.
        scripts.On(386, [&](CWnd& dialog) {
            repeats.push_back(dialog.GetDlgItem(2300)->GetWindowText());
            Press(dialog, 2301);
            repeats.push_back(dialog.GetDlgItem(2300)->GetWindowText());
            Press(dialog, IDOK);
        });
        DoubleClick(*page, tree, Child(tree, po1, "234"));
        EXPECT_EQ(repeats, (Texts{"1", "2"}));
        EXPECT_TRUE(scripts.unscripted.empty()) << ::testing::PrintToString(scripts.unscripted);
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
        guitest::Screenshot(*app.GetMainFrame(), "map_qualification_app_send");
        // The texts are read while the map is still open and hold what the user sees before the
        // save; the page must not be used once SaveAndClose has closed its editor.
        const Texts sendTexts = TreeTexts(*page, sendPaths);
        SaveAndClose(*editor);

        // N1 and PO1, which are no HL loops, carry -1 and 0 in the node columns and empty level
        // codes. The HL rows have QUALOCCURNO 0, as they are told apart by node and level, and
        // OCCURNO still counts them 1 and 2. PO1 has a row although its loop was not qualified
        // itself: its element was.
        EXPECT_EQ(
            StoredRows("SELECT TABLENO, POSNO, OCCURNO, QUALOCCURNO, HLPARENTNODENO, HLNODENO, HL03CODE, "
                       "HLPARENTHL03 FROM EDIMAPSEG WHERE MAPID = 'SQ1' ORDER BY TABLENO, POSNO, OCCURNO"),
            (TextRows{{"1", "30", "1", "1", "-1", "0", "", ""},
                      {"1", "30", "2", "2", "-1", "0", "", ""},
                      {"1", "30", "3", "3", "-1", "0", "", ""},
                      {"2", "5", "1", "0", "1", "1", "S", ""},
                      {"2", "5", "2", "0", "1", "2", "O", "S"},
                      {"2", "10", "1", "1", "-1", "0", "", ""}}));
        // Both rows belong to the single PO1 occurrence at 2/10 and differ in ELEREPEATNO alone.
        // ELEOCCURNO 0 and the empty QUALPATH show that no other kind of qualification was stored
        // with the repeat.
        EXPECT_EQ(
            StoredRows("SELECT TABLENO, POSNO, OCCURNO, ELEPOSNO, ELEREPEATNO, ELEOCCURNO, QUALPATH FROM "
                       "EDIMAPELE WHERE MAPID = 'SQ1' ORDER BY ELEREPEATNO"),
            (TextRows{{"2", "10", "1", "2", "1", "0", ""}, {"2", "10", "1", "2", "2", "0", ""}}));
        // OpenMap gives a new page and editor; both variables are replaced, since the old ones
        // belong to the closed editor.
        page = OpenMap(app, "SQ1", editor);
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(TreeTexts(*page, sendPaths), sendTexts);
        // Nothing was changed since the map was opened, so it is closed without a save. A message
        // box at this point would show up in the check of the box texts at the end.
        editor->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();

        // On the receive map REF is qualified by the value "BB" of its qualifier 128.
        page = OpenMap(app, "RQ1", editor);
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        // A new reference is needed here: `tree` is bound to the tree of the send map, which is
        // closed, and a C++ reference cannot be bound again.
        CTree& received = page->GetStandardTree();
        received.ExpandItem(received.GetRootNode(1)->GetItem(), TRUE);
        Texts values;
        // Yes to question 291 leads to the qualification by an element's value in dialog 171.
        scripts.On(291, [](CWnd& question) { Press(question, IDYES); });
        scripts.On(171, [&](CWnd& dialog) {
            EXPECT_EQ(dialog.GetWindowText(), "Qualify a Segment by Element - REF");
            // The text has to match to the last blank, because Pick looks for the exact entry. It
            // begins with the element's number and its position in the segment; that position is
            // stored as QUALELEPOS 1.
            Pick(dialog, 1503, "128    1 - 0    Qualifier");
            auto& combo = dynamic_cast<CComboBox&>(*dialog.GetDlgItem(1525));
            // The values are read only after the element is chosen, since they are the codes of
            // that element's list: CL128 gives AA and BB, in this order and without descriptions.
            for (int i = 0; i < combo.GetCount(); ++i) {
                std::string text;
                combo.GetLBText(i, text);
                values.push_back(text);
            }
            Pick(dialog, 1525, "BB");
            Shoot(dialog, "map_qualification_app_171");
            Press(dialog, IDOK);
        });
        DoubleClick(*page, received, Child(received, received.GetRootNode(1), "REF"));
        EXPECT_EQ(values, (Texts{"AA", "BB"}));
        EXPECT_TRUE(scripts.unscripted.empty()) << ::testing::PrintToString(scripts.unscripted);
        // With no paths only the transaction's own children are listed, which is where the
        // qualified REF appears.
        const Texts receiveTexts = TreeTexts(*page, {});
        SaveAndClose(*editor);
        // One row is stored for REF at 1/20. QUALOCCURNO is 0 because the value BB in SEGLOOPQUAL
        // qualifies it, together with the position of the element that has to hold the value.
        EXPECT_EQ(
            StoredRows("SELECT TABLENO, POSNO, OCCURNO, QUALOCCURNO, QUALELEPOS, SEGLOOPQUAL FROM EDIMAPSEG "
                       "WHERE MAPID = 'RQ1'"),
            (TextRows{{"1", "20", "1", "0", "1", "BB"}}));
        page = OpenMap(app, "RQ1", editor);
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(TreeTexts(*page, {}), receiveTexts);
        editor->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
    };
    EXPECT_EQ(RunProgram(), 0);
}

// A mouse double click on a loop while the splash window is still up: the splash takes the first press
// and goes, so the second press is only a press and no dialog opens; the same double click once the splash
// is gone opens the loop's occurrence dialog.
TEST_F(MapQualificationAppTest, TheSplashTakesTheFirstPressOfADoubleClickOnALoop) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        CEDIEditTabView* editor = nullptr;
        CMapTabPageDetails* page = OpenMap(app, "SQ1", editor);
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CTree& tree = page->GetStandardTree();
        CTreeNodeInfo* transaction = tree.GetRootNode(1);
        ASSERT_NE(transaction, nullptr);
        tree.ExpandItem(transaction->GetItem(), TRUE);
        CTreeNodeInfo* loop = Child(tree, transaction, "N1 Loop");
        ASSERT_NE(loop, nullptr);
        // However long start-up took, the splash is up when the user double clicks.
        CSplashWnd::EnableSplashScreen(TRUE);
        CSplashWnd::ShowSplashScreen(app.GetMainFrame());
        // The check makes sure the splash is really there; without it the first double click would
        // open the dialog and the test would fail for another reason.
        ASSERT_NE(CSplashWnd::GetLiveSplash(), nullptr);
        // The loop is scrolled into view before its rectangle is asked for, since GetItemRect
        // fails for an item that is not visible. The last argument limits the rectangle to the
        // text, so its centre lies on the words themselves.
        tree.EnsureVisible(loop->GetItem());
        ui::ProcessPendingEvents();
        CRect text;
        ASSERT_TRUE(tree.GetItemRect(loop->GetItem(), &text, TRUE));
        ScriptedDialogs scripts;
        int opened = 0;
        // The script only counts and cancels, so the map stays unchanged and can be closed at the
        // end without a save.
        scripts.On(292, [&opened](CWnd& dialog) {
            ++opened;
            Press(dialog, IDCANCEL);
        });
        // Both double clicks go to the same point of the tree. The first leaves no splash and a
        // count of 0; the second raises the count to 1, which shows that the place was right and
        // that only the splash had kept the dialog away.
        ui::DoubleClickMouse(tree, text.CenterPoint());
        ui::ProcessPendingEvents();
        EXPECT_EQ(CSplashWnd::GetLiveSplash(), nullptr);
        EXPECT_EQ(opened, 0);
        ui::DoubleClickMouse(tree, text.CenterPoint());
        ui::ProcessPendingEvents();
        EXPECT_EQ(opened, 1);
        EXPECT_TRUE(scripts.unscripted.empty()) << ::testing::PrintToString(scripts.unscripted);
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
        editor->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();
    };
    EXPECT_EQ(RunProgram(), 0);
}

// Three parts follow one another in a single run of the program: the control fields are made on
// SQ1, SQ1 is opened again to look at them, and the elements of RQ1 are qualified, extended and
// opened again. The scripts and `listed` are shared by the parts.
TEST_F(MapQualificationAppTest, ApplicationControlFieldsAndQualifiedElements) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        CEDIEditTabView* editor = nullptr;
        CMapTabPageDetails* page = OpenMap(app, "SQ1", editor);
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CTree& tree = page->GetStandardTree();
        CTree& format = page->GetFormatTree();
        ScriptedDialogs scripts;

        // ORDNO dropped on the application control fields; a literal and a variable added; ORDNO's length
        // made 5.
        scripts.On(211, [](CWnd& dialog) {
            // The three characters typed here come back twice: as the field text "&LIT ABC" and as
            // the stored length 3, which is not entered anywhere.
            TypeInto(dialog, 1759, "ABC");
            Shoot(dialog, "map_qualification_app_211");
            Press(dialog, IDOK);
        });
        scripts.On(212, [](CWnd& dialog) {
            // A variable takes its length from the user: MYVAR is given 10, and 10 is stored.
            TypeInto(dialog, 1761, "MYVAR");
            TypeInto(dialog, 1762, "10");
            Shoot(dialog, "map_qualification_app_212");
            Press(dialog, IDOK);
        });
        Texts listed;
        scripts.On(CDlgMapACFields::kTemplateId, [&](CWnd& window) {
            auto& dialog = static_cast<CDlgMapACFields&>(window);
            // Each press opens its own dialog, 211 or 212, whose script ends it before the press
            // returns. The grid therefore holds all three rows when it is read below.
            Press(dialog, CDlgMapACFields::kAddLiteral);
            Press(dialog, CDlgMapACFields::kAddVariable);
            CEDIEditGrid& grid = dialog.GetGrid();
            // Data rows count from 1, and an item's column is its index plus one, hence the + 1 at
            // each access to the grid.
            for (int row = 1; row <= int(grid.GetRowCount()); ++row)
                listed.push_back(grid.GetValueRowCol(row, CDlgMapACFieldsGridRow::fieldItem + 1));
            // ORDNO is row 1, as it was dropped before the literal and the variable were added.
            // Its length is overwritten here and has to arrive in the database as 5.
            grid.SetValueRange(1, CDlgMapACFieldsGridRow::lengthItem + 1, "5");
            Shoot(dialog, "map_qualification_app_254");
            Press(dialog, IDOK);
        });
        ScriptedPointerDrags drags;
        // The drop target has to be queued before the drag begins, because the drag is carried out
        // within the message sent next. Root node 0 is the line of the application control fields.
        drags.Queue({Over(tree, tree.GetRootNode(0))});
        // The message that starts a drag is sent to the page directly, with the id of the format
        // tree as its source and the ORDNO node as the thing dragged. The drop opens the control
        // fields dialog scripted above.
        page->SendMessage(WM_TREE_BEGINDRAG, CMapTabPageDetails::kFormatTreeId,
                          LPARAM(FormatNode(format, format.GetRootNode(0), "ORDER\\ORDHDR\\ORDNO")));
        ui::ProcessPendingEvents();
        EXPECT_EQ(listed, (Texts{"ORDNO", "&LIT ABC", "&VAR MYVAR"}));
        EXPECT_TRUE(scripts.unscripted.empty()) << ::testing::PrintToString(scripts.unscripted);
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
        SaveAndClose(*editor);
        // UNIQUEID and SEQNO both count from 0. The dropped field is split into its group path and
        // its name, while the literal and the variable have no path, since they do not come from
        // the data format.
        const TextRows controlFields = {{"0", "0", "ORDER\\ORDHDR", "ORDNO", "5"},
                                        {"1", "1", "", "&LIT ABC", "3"},
                                        {"2", "2", "", "&VAR MYVAR", "10"}};
        EXPECT_EQ(StoredRows("SELECT UNIQUEID, SEQNO, PATH, FIELD, LENGTH FROM EDIMAPAPPLCNTL WHERE MAPID = "
                             "'SQ1' ORDER BY SEQNO"),
                  controlFields);
        // Opened again, the dialog lists the three; Cancel writes nothing.
        page = OpenMap(app, "SQ1", editor);
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        // The list still holds the texts of the first visit and is emptied, as the new script
        // appends to it.
        listed.clear();
        scripts.On(CDlgMapACFields::kTemplateId, [&](CWnd& window) {
            auto& dialog = static_cast<CDlgMapACFields&>(window);
            CEDIEditGrid& grid = dialog.GetGrid();
            for (int row = 1; row <= int(grid.GetRowCount()); ++row)
                listed.push_back(grid.GetValueRowCol(row, CDlgMapACFieldsGridRow::fieldItem + 1) + "/" +
                                 grid.GetValueRowCol(row, CDlgMapACFieldsGridRow::lengthItem + 1));
            Press(dialog, IDCANCEL);
        });
        // This time a double click on the control fields opens the dialog, without a drop, so
        // exactly the three stored rows should be listed, now each with its length.
        DoubleClick(*page, page->GetStandardTree(), page->GetStandardTree().GetRootNode(0));
        EXPECT_EQ(listed, (Texts{"ORDNO/5", "&LIT ABC/3", "&VAR MYVAR/10"}));
        editor->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();

        // On the receive map N1's entity code qualifies its name and code qualifier by "BT" and "ST"; opened
        // again with the previous data beside it, "SF" is added.
        const std::vector<Texts> receivePaths = {{"N1 Loop", "N1"}};
        page = OpenMap(app, "RQ1", editor);
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CTree& received = page->GetStandardTree();
        CTreeNodeInfo* transaction = received.GetRootNode(1);
        received.ExpandItem(transaction->GetItem(), TRUE);
        CTreeNodeInfo* n1 = Child(received, Child(received, transaction, "N1 Loop"), "N1");
        // N1 is opened and expanded before element 98 is looked for among its children; the double
        // clicks below need that node.
        OpenNode(*page, n1);
        received.ExpandItem(n1->GetItem(), TRUE);
        // No to question 199 leads to the dialog in which the elements and then their qualifying
        // values are chosen.
        scripts.On(199, [](CWnd& question) { Press(question, IDNO); });
        scripts.On(CDlgMapQualElementAdd::kTemplateId, [](CWnd& dialog) {
            // The dialog is gone through in order: all elements are taken over to the right, Next
            // leads to the values, and Finish ends it.
            Press(dialog, CDlgMapQualElementAdd::kElementAllRight);
            Shoot(dialog, "map_qualification_app_127_elements");
            Press(dialog, CDlgMapQualElementAdd::kNext);
            // A value is entered and then taken over to the right before the next one, as both use
            // the same entry field.
            for (const char* value : {"BT", "ST"}) {
                TypeValue(dialog, CDlgMapQualElementAdd::kValueEntry, value);
                Press(dialog, CDlgMapQualElementAdd::kValueRight);
            }
            Shoot(dialog, "map_qualification_app_127_values");
            Press(dialog, CDlgMapQualElementAdd::kFinish);
        });
        DoubleClick(*page, received, Child(received, n1, "98"));
        bool previousOpen = false;
        // The same element is double clicked a second time, but it qualifies others by now, so the
        // edit dialog opens instead of the add dialog.
        scripts.On(CDlgMapQualElementEdit::kTemplateId, [&](CWnd& window) {
            auto& dialog = static_cast<CDlgMapQualElementEdit&>(window);
            Press(dialog, CDlgMapQualElementEdit::kPreviousInfo);
            // The result is kept in a variable outside the script, to be checked once the dialog
            // is gone. It also guards the screenshot below, which would otherwise use a null
            // window.
            previousOpen = dialog.GetPrevWindow() != nullptr;
            // SF is added while the window with the previous data is still open; it must not get
            // in the way of the change or of OK.
            TypeValue(dialog, CDlgMapQualElementEdit::kValueEntry, "SF");
            Press(dialog, CDlgMapQualElementEdit::kValueRight);
            Shoot(dialog, "map_qualification_app_296");
            if (previousOpen)
                Shoot(*dialog.GetPrevWindow(), "map_qualification_app_297");
            Press(dialog, IDOK);
        });
        DoubleClick(*page, received, Child(received, n1, "98"));
        EXPECT_TRUE(previousOpen);
        EXPECT_TRUE(scripts.unscripted.empty()) << ::testing::PrintToString(scripts.unscripted);
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
        const Texts receiveTexts = TreeTexts(*page, receivePaths);
        SaveAndClose(*editor);
        // The order is by value and then by position, so SF stands between BT and ST although it
        // was added last.
        const TextRows elements = StoredRows(
            "SELECT ELEPOSNO, QUALELEPOSNO, ELEMENTQUAL, UNIQUEID FROM EDIMAPELE WHERE MAPID = 'RQ1' "
            "ORDER BY ELEMENTQUAL, ELEPOSNO");
        // Each value gives one row for each of the three elements of N1, the qualifying element 98
        // included, so three values make nine rows. QUALELEPOSNO is 1 in all of them, the position
        // of 98.
        EXPECT_EQ(elements, (TextRows{{"1", "1", "BT", "0"},
                                      {"2", "1", "BT", "0"},
                                      {"3", "1", "BT", "0"},
                                      {"1", "1", "SF", "0"},
                                      {"2", "1", "SF", "0"},
                                      {"3", "1", "SF", "0"},
                                      {"1", "1", "ST", "0"},
                                      {"2", "1", "ST", "0"},
                                      {"3", "1", "ST", "0"}}));
        page = OpenMap(app, "RQ1", editor);
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(TreeTexts(*page, receivePaths), receiveTexts);
        editor->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();
        // The rows are read once more after the map was opened and closed without a save: looking
        // at a map must not change what is stored.
        EXPECT_EQ(
            StoredRows("SELECT ELEPOSNO, QUALELEPOSNO, ELEMENTQUAL, UNIQUEID FROM EDIMAPELE WHERE MAPID = "
                       "'RQ1' ORDER BY ELEMENTQUAL, ELEPOSNO"),
            elements);
    };
    EXPECT_EQ(RunProgram(), 0);
}

// The &LIT dialog left empty makes an empty literal; FIELD is trimmed, so it is stored as "&LIT" and has to
// come back as that literal, not as a data-format field that does not exist.
TEST_F(MapQualificationAppTest, AnEmptyLiteralAmongTheApplicationControlFieldsIsKeptAndShownAgain) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        CEDIEditTabView* editor = nullptr;
        CMapTabPageDetails* page = OpenMap(app, "SQ1", editor);
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        ScriptedDialogs scripts;
        // The page is captured by reference, so the same steps work on the new page after the map
        // is opened again. An ASSERT in here leaves only this function, and the check of `listed`
        // after the call then fails.
        const auto doubleClickControlFields = [&page] {
            CTree& tree = page->GetStandardTree();
            CTreeNodeInfo* fields = tree.GetRootNode(0);
            ASSERT_NE(fields, nullptr);
            tree.EnsureVisible(fields->GetItem());
            ui::ProcessPendingEvents();
            CRect text;
            ASSERT_TRUE(tree.GetItemRect(fields->GetItem(), &text, TRUE));
            // A splash still up takes the first click.
            ui::ClickMouse(tree, text.CenterPoint());
            ui::ProcessPendingEvents();
            // The click before this has removed a splash that was still up, and its events are
            // done, so both presses of the double click reach the tree.
            ui::DoubleClickMouse(tree, text.CenterPoint());
            ui::ProcessPendingEvents();
        };
        // The start value differs from an empty text, so a dialog that never opened cannot pass
        // for one that showed an empty field.
        std::string literalShown = "not opened";
        scripts.On(211, [&literalShown](CWnd& dialog) {
            literalShown = dialog.GetDlgItemText(1759);
            // The dialog is left by a mouse click on OK with nothing typed, which is how the empty
            // literal comes about.
            ClickCenter(*dialog.GetDlgItem(IDOK));
        });
        Texts listed;
        const auto listFields = [&listed](CDlgMapACFields& dialog) {
            CEDIEditGrid& grid = dialog.GetGrid();
            listed.clear();
            for (int row = 1; row <= int(grid.GetRowCount()); ++row)
                listed.push_back(grid.GetValueRowCol(row, CDlgMapACFieldsGridRow::fieldItem + 1) + "/" +
                                 grid.GetValueRowCol(row, CDlgMapACFieldsGridRow::lengthItem + 1));
        };
        scripts.On(CDlgMapACFields::kTemplateId, [&](CWnd& window) {
            auto& dialog = static_cast<CDlgMapACFields&>(window);
            ClickCenter(*dialog.GetDlgItem(CDlgMapACFields::kAddLiteral));
            // The literal is the only row and so row 1. Its length is set to 4 in the grid, and 4
            // has to be stored and shown again.
            dialog.GetGrid().SetValueRange(1, CDlgMapACFieldsGridRow::lengthItem + 1, "4");
            listFields(dialog);
            ClickCenter(*dialog.GetDlgItem(IDOK));
        });
        doubleClickControlFields();
        EXPECT_EQ(literalShown, "");
        // The text has no blank after &LIT, in the grid as in the table.
        EXPECT_EQ(listed, Texts{"&LIT/4"});
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
        SaveAndClose(*editor);
        // The same expected row is used after the second save too, so opening the dialog, pressing
        // OK and saving must neither lose, double nor change the literal.
        const TextRows stored = {{"", "&LIT", "4"}};
        EXPECT_EQ(StoredRows("SELECT PATH, FIELD, LENGTH FROM EDIMAPAPPLCNTL WHERE MAPID = 'SQ1'"), stored);

        // Opened again, the dialog lists the empty literal; its OK and a save keep it.
        page = OpenMap(app, "SQ1", editor);
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        listed.clear();
        // The literal dialog 211 is not asked for this time and has no new script; the dialog has
        // to build its list from the stored row alone.
        scripts.On(CDlgMapACFields::kTemplateId, [&](CWnd& window) {
            auto& dialog = static_cast<CDlgMapACFields&>(window);
            listFields(dialog);
            Shoot(dialog, "map_qualification_app_empty_literal");
            ClickCenter(*dialog.GetDlgItem(IDOK));
        });
        doubleClickControlFields();
        EXPECT_EQ(listed, Texts{"&LIT/4"});
        EXPECT_TRUE(scripts.unscripted.empty()) << ::testing::PrintToString(scripts.unscripted);
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
        SaveAndClose(*editor);
        EXPECT_EQ(StoredRows("SELECT PATH, FIELD, LENGTH FROM EDIMAPAPPLCNTL WHERE MAPID = 'SQ1'"), stored);
    };
    EXPECT_EQ(RunProgram(), 0);
}

} // namespace
