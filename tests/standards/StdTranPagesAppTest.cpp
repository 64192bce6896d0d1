// The transaction pages in the running program, opened from the "EDI Standards" list window: a new
// transaction takes its rows with a loop on the Details page, where two rows at one place (typed far apart)
// stop the save after the sort; reopened, it shows its Details with each segment's description, and "Edit
// Segment..." opens the segment; a note lists the transaction's tables, then the positions of the chosen one.
// Its print preview defines each segment it uses once.
#include "editor/EDIEditTabView.h"
#include "objmgr/EDIObManager.h"
#include "objmgr/ReportWnd.h"
#include "platform/grid/GridTestDriver.h"
#include "platform/report/ReportTestDriver.h"
#include "platform/ui/UiTestDriver.h"
#include "standards/StdSegmTabPageGeneral.h"
#include "standards/StdTranDetailTabPage.h"
#include "standards/StdTranTabPageGeneral.h"
#include "standards/StdTrxNotesTabPageGen.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/FreshSystem.h"
#include "tests/standards/DefinitionPaneWindow.h"
#include "tests/standards/StandardsAppSteps.h"
#include "tests/support/StandardsFixture.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace stdapp;
constexpr int kTransactionsTab = 1;
// Page 0 is also used for the segment editor and the note editor, whose general pages come first
// as well.
constexpr int kGeneralPage = 0;
constexpr int kDetailsPage = 1;
using Strings = std::vector<std::string>;

class StdTranPagesAppTest : public ::testing::Test {
protected:
    // The data is written and the connection closed before a test starts the program on the same
    // system. The second dictionary, X, is there so that the dictionary list has more than one
    // entry. The four segments are stored for D1 alone.
    void SetUp() override {
        const auto system = FreshSqliteSystem(kSystem);
        CDatabase& db = *system;
        StandardsFixture writer(db, "");
        writer.WriteDictionary("D1", StandardsFixture::kSmall);
        writer.WriteDictionary("X", StandardsFixture::kSmall);
        db.ExecuteSQL(
            "INSERT INTO EDISTDSGH (STDID, SEGID, DESCRIPT, LOGLOCK) VALUES ('D1', 'BEG', 'Beginning', ''), "
            "('D1', 'N1', 'Name', ''), ('D1', 'N3', 'Address', ''), ('D1', 'CTT', 'Totals', '')");
        db.Close();
    }
};

// Transaction PO of D1: two tables, loops within loops.
void StorePurchaseOrder() {
    // Adds the two segments SetUp does not store; BEG, N1, N3 and CTT come from there, so this
    // must run after it.
    StoredRows("INSERT INTO EDISTDSGH (STDID, SEGID, DESCRIPT, LOGLOCK) VALUES ('D1', 'PO1', 'Item', ''), "
               "('D1', 'SLN', 'Subline', '')");
    StoredRows("INSERT INTO EDISTDTXH (STDID, TRNID, DESCRIPT) VALUES ('D1', 'PO', 'Purchase order')");
    // Table 1 holds three loops: N1 with repeat 200, PO1 with repeat 0 but its unlimited flag set,
    // and SLN with repeat 1 inside PO1 at level 2. N3 at position 30 continues N1 and has a
    // maximum of 2, the one segment here that repeats by itself.
    StoredRows("INSERT INTO EDISTDTXD (STDID, TRNID, TABLENO, POSNO, SEGID, REQUIRED, MAXUSE, UNLIMMAXUSE, "
               "LOOPID, LOOPREP, UNLIMLOOPREP, LOOPLVL) VALUES "
               "('D1', 'PO', 1, 10, 'BEG', 'M', 1, 0, '', 0, 0, 0), "
               "('D1', 'PO', 1, 20, 'N1', 'M', 1, 0, 'N1', 200, 0, 1), "
               "('D1', 'PO', 1, 30, 'N3', 'O', 2, 0, 'N1', 0, 0, 1), "
               "('D1', 'PO', 1, 40, 'PO1', 'M', 1, 0, 'PO1', 0, 1, 1), "
               "('D1', 'PO', 1, 50, 'SLN', 'O', 1, 0, 'SLN', 1, 0, 2), "
               "('D1', 'PO', 2, 10, 'CTT', 'O', 1, 0, '', 0, 0, 0)");
}

TEST_F(StdTranPagesAppTest, ANewTransactionsRowsWithALoopAreStoredAndReopenOnTheDetails) {
    RunningApp<CEDIApp> app;
    // The steps are just stored here and run once RunProgram starts the program at the end of the
    // test. A failed ASSERT leaves the lambda, not the test, so the program's exit code is still
    // checked.
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        using G = CStdTranTabPageGeneral;
        using Row = CStdTXDetailRow;
        // How many message boxes have been dealt with. BoxesSince returns the later ones and moves
        // this on, which is why the 15210 box seen after the refused save does not turn up again
        // in the checks that expect none.
        std::size_t seen = 0;
        CEDIListTabView* list = OpenList(app, "EDI Standards", kTransactionsTab);
        ASSERT_NE(list, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CEDIEditTabView* editor = RunListAction(app, *list, kTransactionsTab, CEDIObManager::actionNew);
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(editor->GetCurrentPage(), editor->GetPage(kGeneralPage));
        auto* general = dynamic_cast<G*>(editor->GetPage(kGeneralPage));
        ASSERT_NE(general, nullptr);
        EXPECT_EQ(ComboEntries(*general, G::kDictionaryCombo), (Strings{"D1", "X"}));
        ClickSplashAway();
        // Typed in small letters on purpose: the queries below look for PO1, so the field has to
        // turn the id into capitals.
        ui::TypeText(*general->GetDlgItem(G::kTransactionEdit), "po1");
        general->GetDlgItem(G::kDescriptionEdit)->SetWindowText("Purchase order");
        ui::TypeText(*general->GetDlgItem(G::kFunctionalGroupEdit), "PO");
        guitest::Screenshot(*app.GetMainFrame(), "standards_transaction_general_136");

        ASSERT_TRUE(editor->SelectPage(kDetailsPage));
        ui::ProcessPendingEvents();
        auto* details = dynamic_cast<CStdTranDetailTabPage*>(editor->GetPage(kDetailsPage));
        ASSERT_NE(details, nullptr);
        // The grid belongs to the page and goes with the editor, so after the reopening it is
        // fetched again from the new page.
        CEDIEditGrid& grid = details->GetGrid();
        // The fourth row repeats the first row's place.
        const TypedRow typed[] = {{"1", "10", "beg", "", "0", "0"},
                                  {"1", "20", "n1", "N1", "200", "1"},
                                  {"1", "30", "n3", "N1", "0", "1"},
                                  {"1", "10", "ctt", "", "0", "0"}};
        // Grid rows count from 1, the typed array and GetUsageRow from 0: grid row 2 is typed[1]
        // and usage row 1.
        for (int row = 1; row <= 4; ++row)
            TypeRow(grid, row, typed[row - 1]);
        // Once usages are entered the dictionary can no longer be changed; their segments were
        // looked up in D1.
        EXPECT_FALSE(Enabled(*general, G::kDictionaryCombo));
        // An unlimited maximum checks its box and locks the cell.
        ASSERT_TRUE(gridtest::TypeIntoCell(grid, 2, 5, "9999"));
        EXPECT_EQ(grid.GetValueRowCol(2, 6), "1");
        EXPECT_TRUE(details->GetTable().GetUsageRow(1)->GetItemReadOnly(Row::kMaxUseItem));
        // Column 3 shows the typed "beg" in capitals, and column 11 the description that the
        // lookup found for it.
        EXPECT_EQ(grid.GetValueRowCol(1, 3), "BEG");
        EXPECT_EQ(grid.GetValueRowCol(1, 11), "Beginning");
        guitest::Screenshot(*app.GetMainFrame(), "standards_transaction_details_161");

        // The two rows at table 1, position 10 were typed first and fourth. Sorting brings them
        // together as rows 1 and 2, where the save finds the repeat and refuses.
        EXPECT_FALSE(editor->GetDocument()->SaveObject(FALSE, FALSE));
        EXPECT_EQ(BoxesSince(app, seen),
                  Strings{"15210 - Transaction Detail - Table 1, Position 10 contains multiple entries."});
        // The refusal comes before anything is written, so not even the header exists.
        EXPECT_EQ(StoredRows("SELECT COUNT(*) FROM EDISTDTXH WHERE TRNID = 'PO1'"), (TextRows{{"0"}}));
        // Sorted: the repeated place is now the second row.
        ASSERT_TRUE(gridtest::TypeIntoCell(grid, 2, 1, "2"));
        // The refused save left the grid sorted, so row 2 is now CTT. Moving it to table 2 makes
        // its place 2/10, which is unique, and the same document can be saved without reopening.
        ASSERT_TRUE(editor->GetDocument()->SaveObject(FALSE, FALSE))
            << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(StoredRows("SELECT STDID, FNGRPID, DESCRIPT FROM EDISTDTXH WHERE TRNID = 'PO1'"),
                  (TextRows{{"D1", "PO", "Purchase order"}}));
        // N1 has its unlimited flag stored although just the number 9999 was typed. COALESCE lets
        // an empty loop id match whether it was stored as null or as empty text.
        EXPECT_EQ(
            StoredRows("SELECT TABLENO, POSNO, SEGID, MAXUSE, UNLIMMAXUSE, COALESCE(LOOPID, ''), LOOPREP, "
                       "LOOPLVL FROM EDISTDTXD WHERE TRNID = 'PO1' ORDER BY TABLENO, POSNO"),
            (TextRows{{"1", "10", "BEG", "1", "0", "", "0", "0"},
                      {"1", "20", "N1", "9999", "1", "N1", "200", "1"},
                      {"1", "30", "N3", "1", "0", "N1", "0", "1"},
                      {"2", "10", "CTT", "1", "0", "", "0", "0"}}));
        // The page and grid pointers taken from this editor are dead from here on; editor and
        // details are set anew below.
        CloseEditor(*editor);
        EXPECT_EQ(BoxesSince(app, seen), Strings{});

        editor = RunListAction(app, *list, kTransactionsTab, CEDIObManager::actionOpen, {"D1", "PO1"});
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        // A stored transaction opens on its Details, whereas the new one above began on the
        // general page.
        EXPECT_EQ(editor->GetCurrentPage(), editor->GetPage(kDetailsPage));
        details = dynamic_cast<CStdTranDetailTabPage*>(editor->GetPage(kDetailsPage));
        ASSERT_NE(details, nullptr);
        const Strings descriptions{"Beginning", "Name", "Address", "Totals"};
        for (int row = 1; row <= 4; ++row)
            EXPECT_EQ(details->GetGrid().GetValueRowCol(row, 11), descriptions[std::size_t(row - 1)]) << row;
        // The lock is worked out again from what was stored: N1's maximum is unlimited, while
        // BEG's is 1 and stays open for typing.
        EXPECT_TRUE(details->GetTable().GetUsageRow(1)->GetItemReadOnly(Row::kMaxUseItem));
        EXPECT_FALSE(details->GetTable().GetUsageRow(0)->GetItemReadOnly(Row::kMaxUseItem));
        // "Edit Segment..." on the loop's first row opens its segment.
        details->GetGrid().SelectRows(2, 2, TRUE);
        // The button acts on the row selected just before. Row 2 is N1, so that is the id expected
        // in the editor that opens.
        details->SendMessage(WM_COMMAND, MAKEWPARAM(CStdTranDetailTabPage::kEditSegmentButton, BN_CLICKED),
                             0);
        ui::ProcessPendingEvents();
        auto* segmentEditor = dynamic_cast<CEDIEditTabView*>(ActiveView(app));
        ASSERT_NE(segmentEditor, nullptr);
        // The cast alone proves little, because the transaction's editor has the same class and
        // would pass if nothing had opened.
        ASSERT_NE(segmentEditor, editor);
        auto* segment = dynamic_cast<CStdSegmTabPageGeneral*>(segmentEditor->GetPage(kGeneralPage));
        ASSERT_NE(segment, nullptr);
        EXPECT_EQ(segment->GetDlgItemText(CStdSegmTabPageGeneral::kSegmentEdit), "N1");
        CloseEditor(*segmentEditor);
        CloseEditor(*editor);
        EXPECT_EQ(BoxesSince(app, seen), Strings{});
    };
    EXPECT_EQ(RunProgram(), 0);
}

TEST_F(StdTranPagesAppTest, ANoteListsTheTransactionsTablesThenThePositionsOfTheChosenOne) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        using P = CStdTrxNotesTabPageGen;
        CEDIListTabView* list = OpenList(app, "EDI Standards", kTransactionsTab);
        ASSERT_NE(list, nullptr) << ::testing::PrintToString(app.BoxTexts());
        // Added before the note is opened, so that T001 has a second table with two positions.
        // Table 2 then has two rows but must be listed once, and choosing it must give 10 and 20.
        StoredRows("INSERT INTO EDISTDTXD (STDID, TRNID, TABLENO, POSNO, SEGID, LOOPLVL) VALUES "
                   "('D1', 'T001', 2, 10, 'CTT', 0), ('D1', 'T001', 2, 20, 'CTT', 0)");
        // This action opens another list window, not an editor, so the returned value is ignored
        // and the active view is taken instead.
        RunListAction(app, *list, kTransactionsTab, CEDIObManager::actionStandardNotes, {"D1", "T001"});
        auto* notes = dynamic_cast<CEDIListTabView*>(ActiveView(app));
        ASSERT_NE(notes, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CEDIEditTabView* editor = RunListAction(app, *notes, 0, CEDIObManager::actionNew);
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        auto* page = dynamic_cast<P*>(editor->GetPage(kGeneralPage));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(ComboEntries(*page, P::kTableCombo), (Strings{"1", "2"}));
        EXPECT_EQ(ComboEntries(*page, P::kTypeCombo), (Strings{"C", "N"}));
        // Positions depend on the table, so their list stays disabled until a table is chosen.
        EXPECT_FALSE(Enabled(*page, P::kPositionCombo));
        ClickSplashAway();
        Choose(*page, P::kTableCombo, "2");
        EXPECT_TRUE(Enabled(*page, P::kPositionCombo));
        EXPECT_EQ(ComboEntries(*page, P::kPositionCombo), (Strings{"10", "20"}));
        Choose(*page, P::kPositionCombo, "20");
        Choose(*page, P::kTypeCombo, "N");
        page->GetDlgItem(P::kNoteEdit)->SetWindowText("Totals note");
        guitest::Screenshot(*app.GetMainFrame(), "standards_transaction_note_354");
        ASSERT_TRUE(editor->GetDocument()->SaveObject(FALSE, FALSE))
            << ::testing::PrintToString(app.BoxTexts());
        // The paragraph number 1 was not entered on the page; the save supplied it.
        EXPECT_EQ(StoredRows("SELECT TABLENO, POSNO, NOTETYPE, PARAGRAPHNO, NOTEDESC FROM EDISTDTXN "
                             "WHERE TRNID = 'T001' AND NOTEDESC = 'Totals note'"),
                  (TextRows{{"2", "20", "N", "1", "Totals note"}}));
        // Once the note is stored, the table that places it can no longer be changed.
        EXPECT_FALSE(Enabled(*page, P::kTableCombo));
        CloseEditor(*editor);
        // No box is expected in this test at all, so the whole list is checked rather than what
        // came since a count.
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
    };
    EXPECT_EQ(RunProgram(), 0);
}

// "label | text | picture" of the item and of every item below it that is open, depth first: what the user
// sees, with the label the map editor gives the item's use (none for the root).
void ShownItems(const CDocDefTreeCtl& tree, HTREEITEM item, Strings& shown) {
    int image = -1;
    int selected = -1;
    EXPECT_TRUE(tree.GetItemImage(item, image, selected));
    std::string label;
    std::string name;
    // The root has no node, so its label stays empty and its line begins with " | ".
    if (const CElementNode* node = tree.GetNode(item)) {
        EXPECT_TRUE(node->GetChild()->GetElementDisplayText(label, name));
    }
    shown.push_back(label + " | " + tree.GetItemText(item) + " | " + std::to_string(image));
    // Items below a closed one exist in the tree but are not seen by the user, so the walk stops
    // here.
    if (!tree.IsExpanded(item))
        return;
    for (HTREEITEM child = tree.GetChildItem(item); child != nullptr; child = tree.GetNextSiblingItem(child))
        ShownItems(tree, child, shown);
}

Strings ShownItems(const CDocDefTreeCtl& tree) {
    Strings shown;
    ShownItems(tree, tree.GetRootItem(), shown);
    return shown;
}

// A stored transaction in a definition pane, made as a map side makes it for a document of type "E" (the
// definition and the tree control by their registered names): the transaction, its tables, loops and
// segments with their labels and the pictures of what each is (a repeating segment, a repeating loop); the
// user opens a loop and the loop inside it with the keyboard.
TEST_F(StdTranPagesAppTest, AStoredTransactionShowsInADefinitionPaneAndItsLoopsOpenFromTheKeyboard) {
    StorePurchaseOrder();
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        CEDIListTabView* list = OpenList(app, "EDI Standards", kTransactionsTab);
        ASSERT_NE(list, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CEDIEditTabView* editor =
            RunListAction(app, *list, kTransactionsTab, CEDIObManager::actionOpen, {"D1", "PO"});
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        // Made by its registered name, as a map side does it. CreateObject gives a base pointer,
        // and the cast yields null if the name is unknown or stands for another kind of class.
        auto detail = std::unique_ptr<CDocumentDetail>(
            dynamic_cast<CDocumentDetail*>(CRuntimeClass::CreateObject("CStdTrxDetails")));
        ASSERT_NE(detail, nullptr);
        // The labels are set before Load, which then reads the definition starting from the header
        // row of the transaction open in the editor.
        ASSERT_TRUE(detail->InitLabels(nullptr, "D1", "PO", 1));
        ASSERT_TRUE(detail->Load(editor->GetDocument()->GetObject()->GetCurrentRow()))
            << ::testing::PrintToString(app.BoxTexts());
        DefinitionPaneWindow pane;
        // A fatal failure inside the helper would return just from the helper; this macro ends the
        // steps here too, before pane.tree is dereferenced.
        ASSERT_NO_FATAL_FAILURE(
            ShowInDefinitionPane(app, *detail, "D1", "PO", "SYS1 - Transaction - D1  PO", pane));
        CDocDefTreeCtl& tree = *pane.tree;
        ClickSplashAway();
        // Pictures: the transaction 23, a table 20, a segment 10 (12 repeating), a loop 15 (17 repeating).
        EXPECT_EQ(ShownItems(tree), (Strings{" | Source: EDI Standard Transaction\\D1\\PO | 23",
                                             "T 1 | Table 1 | 20", "T 2 | Table 2 | 20"}));
        // The user opens the first table, both its loops and the loop inside the second.
        const HTREEITEM table1 = tree.GetChildItem(tree.GetRootItem());
        tree.SelectItem(table1);
        ui::PressKey(tree, '+');
        // Table 1 holds BEG, then the N1 loop, then the PO1 loop, so the second and third children
        // are the loops.
        const HTREEITEM n1Loop = tree.GetNextSiblingItem(tree.GetChildItem(table1));
        const HTREEITEM po1Loop = tree.GetNextSiblingItem(n1Loop);
        // The list is built before the first pass, so the SLN loop is looked up while PO1's loop
        // is still closed; its item has to be in the tree by then. It is the second child, after
        // the segment PO1. The outer loop is opened before the inner one.
        for (HTREEITEM loop : {n1Loop, po1Loop, tree.GetNextSiblingItem(tree.GetChildItem(po1Loop))}) {
            tree.SelectItem(loop);
            ui::PressKey(tree, '+');
        }
        ui::ProcessPendingEvents();
        // A loop takes its position, requirement and description from its first segment. N1 with
        // repeat 200 and PO1 with its unlimited flag show picture 17, SLN with repeat 1 shows 15,
        // and N3 with a maximum of 2 shows 12.
        EXPECT_EQ(ShownItems(tree),
                  (Strings{" | Source: EDI Standard Transaction\\D1\\PO | 23", "T 1 | Table 1 | 20",
                           "S 10 BEG | 10 M BEG [Beginning] | 10", "L 20 N1_LOOP | 20 M N1 Loop [Name] | 17",
                           "S 20 N1 | 20 M N1 [Name] | 10", "S 30 N3 | 30 O N3 [Address] | 12",
                           "L 40 PO1_LOOP | 40 M PO1 Loop [Item] | 17", "S 40 PO1 | 40 M PO1 [Item] | 10",
                           "L 50 SLN_LOOP | 50 O SLN Loop [Subline] | 15",
                           "S 50 SLN | 50 O SLN [Subline] | 10", "T 2 | Table 2 | 20"}));
        CRect treePlace;
        tree.GetWindowRect(&treePlace);
        // Eleven is the number of items listed above, so the pane is tall enough to show them
        // without scrolling.
        EXPECT_GE(treePlace.Height(), 11 * tree.GetItemHeight());
        tree.SelectItem(nullptr);
        ui::ProcessPendingEvents();
        guitest::Screenshot(*app.GetMainFrame(), "standards_transaction_docdef_pane");
        // The pane shows detail, so it is destroyed while detail and the editor's header row still
        // exist.
        pane.frame->DestroyWindow();
        ui::ProcessPendingEvents();
        CloseEditor(*editor);
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
    };
    EXPECT_EQ(RunProgram(), 0);
}

// The print preview of a transaction chosen in the list: its segment section defines each segment the
// transaction uses once, with its description, and does not print the transaction's positions again.
TEST_F(StdTranPagesAppTest, ATransactionsPreviewDefinesEachOfItsSegmentsOnce) {
    StorePurchaseOrder();
    // Uses N1 a second time, at table 2, position 20. The transaction now has seven usages of six
    // segments, so a print that followed the usages would show one row too many.
    StoredRows(
        "INSERT INTO EDISTDTXD (STDID, TRNID, TABLENO, POSNO, SEGID, REQUIRED, MAXUSE, UNLIMMAXUSE, "
        "LOOPID, LOOPREP, UNLIMLOOPREP, LOOPLVL) VALUES ('D1', 'PO', 2, 20, 'N1', 'O', 1, 0, '', 0, 0, 0)");
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        CEDIListTabView* list = OpenList(app, "EDI Standards", kTransactionsTab);
        ASSERT_NE(list, nullptr) << ::testing::PrintToString(app.BoxTexts());
        // The preview opens a report window, not an editor, so the result is ignored and the
        // window is taken as the frame's active child.
        RunListAction(app, *list, kTransactionsTab, CEDIObManager::actionPrintPreview, {"D1", "PO"});
        auto* preview = dynamic_cast<CReportWnd*>(app.GetMainFrame()->MDIGetActive());
        ASSERT_NE(preview, nullptr) << ::testing::PrintToString(app.BoxTexts());
        ASSERT_NE(preview->GetEngineWindow(), nullptr);
        guitest::Screenshot(*app.GetMainFrame(), "standard_transaction_preview");

        const std::string pdf = testenv::MakeTempDir("trxpreview") + "/po.pdf";
        ASSERT_TRUE(reporttest::SavePreviewPages(*preview->GetEngineWindow(), pdf));
        // The -layout option keeps a printed row on one line, so a segment and its description can
        // be compared together. The exit code is asserted because the rest of the test depends on
        // this text.
        ASSERT_EQ(std::system(("pdftotext -layout '" + pdf + "' '" + pdf + ".txt'").c_str()), 0);
        std::ifstream file(pdf + ".txt");
        std::vector<std::string> section;
        bool inSection = false;
        for (std::string line; std::getline(file, line);) {
            // Once the heading is found the flag stays set, so the heading itself becomes
            // section[0] and what follows is collected to the end of the file.
            inSection = inSection || line.find("EDI Standard Segment") != std::string::npos;
            // Blank lines are dropped and indentation is cut off, including the form feed that
            // starts a new page, so the indexes below count just lines with text.
            if (inSection && line.find_first_not_of(" \f") != std::string::npos)
                section.push_back(line.substr(line.find_first_not_of(" \f")));
        }
        // Eight lines are the heading, the line of column titles and six segments, the highest
        // index read below being 7.
        ASSERT_GE(section.size(), 8u) << ::testing::PrintToString(section);
        EXPECT_EQ(section[1].rfind("Segment", 0), 0u) << section[1];
        const Strings defined = {"BEG Beginning", "CTT Totals", "N1 Name",
                                 "N3 Address",    "PO1 Item",   "SLN Subline"};
        for (std::size_t i = 0; i < defined.size(); ++i) {
            std::string row = section[2 + i];
            // Column widths vary, so runs of spaces shrink to one: "BEG      Beginning" becomes
            // "BEG Beginning". The rows are then compared in sequence, so a second N1 row would
            // land at index 5, where N3 is expected, and fail.
            row.erase(
                std::unique(row.begin(), row.end(), [](char a, char b) { return a == ' ' && b == ' '; }),
                row.end());
            EXPECT_EQ(row.rfind(defined[i], 0), 0u) << row;
        }
    };
    EXPECT_EQ(RunProgram(), 0);
}

} // namespace
