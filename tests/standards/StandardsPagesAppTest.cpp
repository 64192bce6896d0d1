// The standards pages in the running program, opened from the "EDI Standards" and "Mapping" list windows of
// a system that holds two small dictionaries: a new code list gets its values typed into the grid, is saved
// and reopened with them, and the list does not offer the system code list; a new dictionary offers no "List
// Of" until it is stored, a stored one lists only its own segments; an envelope standard has no envelope
// type.
#include "editor/CtlTabCtrl.h"
#include "editor/CtlText.h"
#include "editor/DocDefTreeCtl.h"
#include "editor/DocumentDetail.h"
#include "editor/EDIEditTabView.h"
#include "objmgr/EDIObManager.h"
#include "objmgr/Query.h"
#include "platform/grid/GridTestDriver.h"
#include "platform/odbc/Database.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Font.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "shell/EDIApp.h"
#include "shell/EDIListDoc.h"
#include "shell/EDIListTabPage.h"
#include "shell/EDIListTabView.h"
#include "shell/ListDocSection.h"
#include "shell/MainFrame.h"
#include "standards/ImportXMLDTDDlg.h"
#include "standards/StandardsKinds.h"
#include "standards/StdDictTabPageGeneral.h"
#include "standards/XLationTabPages.h"
#include "standards/XMLDTDTabPageGeneral.h"
#include "standards/XMLDTDTabPageView.h"
#include "standards/XMLDictTabPageGeneral.h"
#include "tests/core/SchemaProbe.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/FreshSystem.h"
#include "tests/shell/RunningApp.h"
#include "tests/shell/SplashClick.h"
#include "tests/standards/DefinitionPaneWindow.h"
#include "tests/standards/StandardsAppSteps.h"
#include "tests/support/StandardsFixture.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// Tabs of the list windows, by index.
constexpr int kDictionariesTab = 0;
constexpr int kCodeListsTab = 4;
constexpr int kEnvelopeStandardsTab = 5;
// Indexes 4 and 5 come back here because these two tabs are counted in the "Mapping" window, the
// ones above in "EDI Standards".
constexpr int kForwardTablesTab = 4;
constexpr int kReverseTablesTab = 5;
// Counted in the "XML" window, as is the tab below.
constexpr int kXmlDictionariesTab = 0;
constexpr int kDtdsTab = 1;
// The command the import tests send to the main frame to start a DTD import.
constexpr UINT kOpenImportFile = 32803;
using namespace stdapp;

// The user picks the length (from 1) in the combo box.
void ChooseLength(CWnd& page, int comboId, int length) {
    // A missing control or one of another class gives null here. The ASSERTs leave this helper
    // alone, so the calling test goes on and fails at its next comparison.
    auto* combo = dynamic_cast<CComboBox*>(page.GetDlgItem(comboId));
    ASSERT_NE(combo, nullptr) << comboId;
    // The entries start at length 1, so length 35 is the entry with index 34.
    ASSERT_GE(combo->SetCurSel(length - 1), 0) << length;
    // In Win32 a selection made by code sends no CBN_SELCHANGE. Without this message the page
    // would not learn of the choice and the row would keep its old lengths.
    page.SendMessage(WM_COMMAND, MAKEWPARAM(comboId, CBN_SELCHANGE), 0);
}

// The row's fields of the lengths: FLD1LEN, FLD2LEN, KEYLN, RECLN.
std::vector<std::string> Lengths(CEDIEditTabView& editor) {
    // Reads the document's row and not the page's controls, so a comparison shows what the page
    // has written to the object that will be saved.
    const CEDIObRow* row = editor.GetDocument()->GetObject()->GetCurrentRow();
    return {CtlFieldText(row, stdkind::kFirstLengthField), CtlFieldText(row, stdkind::kSecondLengthField),
            CtlFieldText(row, stdkind::kKeyLengthField), CtlFieldText(row, stdkind::kRecordLengthField)};
}

// Prepares the stored data before the program exists: every test starts from the same two
// dictionaries and two tables, and then runs the program on that system. Tests that need an XML
// dictionary add it themselves.
class StandardsPagesAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The holder stays alive to the end of the method, because db is a reference into it.
        const auto system = FreshSqliteSystem(kSystem);
        CDatabase& db = *system;
        StandardsFixture writer(db, "");
        writer.WriteDictionary("D1", StandardsFixture::kSmall);
        // A second dictionary of the same size, so a list that ignored the dictionary's name would
        // show twice as many members.
        writer.WriteDictionary("D2", StandardsFixture::kSmall);
        // Both fields are 34 long, which fills the 68 characters of a record exactly, and the
        // table has two entries.
        writer.WriteTable("FWD1", "T", 34, 34, 2);
        // A system code list, which no list window shows.
        writer.WriteTable("SYSLIST", "V", 5, 63, 2);
        // The writer's call takes no flags, so the mark is set afterwards. X'20' is a one-byte
        // binary literal in SQLite, not text.
        db.ExecuteSQL("UPDATE EDIPSTD SET FLAGS = X'20' WHERE TBLID = 'SYSLIST'");
        // The connection is closed before a test starts the program on the same system.
        db.Close();
    }
};

TEST_F(StandardsPagesAppTest, ANewCodeListIsTypedSavedAndReopenedWithItsValues) {
    RunningApp<CEDIApp> app;
    // The callback holds the steps and does nothing until RunProgram below starts the program. A
    // failed ASSERT inside returns from the callback, not from the test, so the exit code is still
    // checked.
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        CEDIListTabView* list = OpenList(app, "EDI Standards", kCodeListsTab);
        ASSERT_NE(list, nullptr) << ::testing::PrintToString(app.BoxTexts());
        // Here null is the wanted result: the list has no such row to select, so no editor opens.
        ASSERT_EQ(RunListAction(app, *list, kCodeListsTab, CEDIObManager::actionOpen, {"SYSLIST"}), nullptr);
        CEDIEditTabView* editor = RunListAction(app, *list, kCodeListsTab, CEDIObManager::actionNew);
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        ASSERT_EQ(editor->GetPageCount(), 2);
        EXPECT_EQ(editor->GetTabCtrl()->GetItemText(1), "Comments");
        auto* page = dynamic_cast<CCodeListTabPage*>(editor->GetPage(0));
        ASSERT_NE(page, nullptr);
        using P = CXLationTabPage;
        // A new code list proposes entries of five characters, shown with leading zeros.
        EXPECT_EQ(page->GetDlgItemText(P::kFirstLengthCombo), "005");
        EXPECT_EQ(page->GetDlgItemText(P::kFirstTypeCombo), "CH");
        for (int id : {int(P::kFirstTypeCombo), int(P::kFirstLengthCombo), int(P::kNameEdit)})
            EXPECT_TRUE(Enabled(*page, id)) << id;
        EXPECT_TRUE(Visible(*page, P::kNameMarker));
        // The two field lengths are stored with three digits, key and record length without
        // padding. The record is their sum: 5 + 63 = 68.
        EXPECT_EQ(Lengths(*editor), (std::vector<std::string>{"005", "063", "5", "68"}));
        // The descriptions take the rest of the 68 characters, at most 63.
        const struct {
            int length;
            std::vector<std::string> stored;
        } choices[] = {
            {35, {"035", "033", "35", "68"}}, {1, {"001", "063", "1", "64"}}, {5, {"005", "063", "5", "68"}}};
        // For 35 the description gets 68 - 35 = 33. For 1 it would get 67 but is held at 63, so
        // the record is just 1 + 63 = 64. The last choice goes back to 5, which the cut value and
        // the stored row further down depend on.
        for (const auto& choice : choices) {
            ChooseLength(*page, P::kFirstLengthCombo, choice.length);
            EXPECT_EQ(Lengths(*editor), choice.stored) << choice.length;
        }

        // The user clicks the splash window away; a key typed while it is up only takes it away.
        ClickSplashAway();
        // Typed in small letters on purpose: the field turns them into capitals, and the row is
        // later looked up as NEWLIST.
        ui::TypeText(*page->GetDlgItem(P::kNameEdit), "newlist");
        page->GetDlgItem(P::kDescriptionEdit)->SetWindowText("Order codes");
        CEDIEditGrid& grid = page->GetGrid();
        // The grid's cells count from 1, with values in column 1 and descriptions in column 2.
        ASSERT_TRUE(gridtest::TypeIntoCell(grid, 1, 1, "AA"));
        // The first entry fixes the layout.
        EXPECT_FALSE(Enabled(*page, P::kFirstTypeCombo));
        // With a value entered, another length could no longer fit what is already in the grid, so
        // both choices are locked even before the first save.
        EXPECT_FALSE(Enabled(*page, P::kFirstLengthCombo));
        ASSERT_TRUE(gridtest::TypeIntoCell(grid, 2, 1, "BB"));
        ASSERT_TRUE(gridtest::TypeIntoCell(grid, 3, 1, "CC"));
        // A description makes the entries carry two fields.
        const CEDIObRow* header = editor->GetDocument()->GetObject()->GetCurrentRow();
        // The same row pointer is read before and after the description is typed, so the change
        // from 1 to 2 is seen in the unsaved object, not in the database.
        EXPECT_EQ(CtlFieldText(header, stdkind::kFieldCountField), "1");
        // Only the second entry gets a description. One is enough to raise the count for the whole
        // table, and the other two stay without.
        ASSERT_TRUE(gridtest::TypeIntoCell(grid, 2, 2, "Second"));
        EXPECT_EQ(CtlFieldText(header, stdkind::kFieldCountField), "2");
        // The value column takes no more than the entry length.
        ASSERT_TRUE(gridtest::TypeIntoCell(grid, 3, 1, "CCCCCCCC"));
        guitest::Screenshot(*app.GetMainFrame(), "standards_codelist_141");
        // If the save fails, the texts of the message boxes shown so far are printed, as they are
        // the likeliest explanation.
        ASSERT_TRUE(editor->GetDocument()->SaveObject(FALSE, FALSE))
            << ::testing::PrintToString(app.BoxTexts());
        // The header must hold what the page worked out as well as what was typed: two fields
        // because of the one description, key length 5 and record length 68.
        EXPECT_EQ(
            StoredRows("SELECT TBLID, TBLDSC, TBLTYPE, NUMFLDS, KEYLN, RECLN, FLD1LEN, FLD1TYP, FLD2LEN "
                       "FROM EDIPSTD WHERE TBLID = 'NEWLIST'"),
            (TextRows{{"NEWLIST", "Order codes", "V", "2", "5", "68", "005", "CH", "063"}}));
        // Eight C's were typed into the third row and five are stored, the entry length. COALESCE
        // makes a null description and an empty one compare alike.
        EXPECT_EQ(
            StoredRows(
                "SELECT ENTRY, COALESCE(FIELD, '') FROM EDIPSTV WHERE TBLID = 'NEWLIST' ORDER BY ENTRY"),
            (TextRows{{"AA", ""}, {"BB", "Second"}, {"CCCCC", ""}}));
        // Once stored its name is its key.
        EXPECT_FALSE(Enabled(*page, P::kNameEdit));
        // The marker belongs to a key still to be entered, so it goes once the name is locked.
        EXPECT_FALSE(Visible(*page, P::kNameMarker));
        // The editor is closed before the list is opened again, so the values checked next come
        // from the database. The page, grid and row taken from it must not be used after this.
        CloseEditor(*editor);

        // The variables are filled again from the new editor. The list has to offer the new name
        // by now, or no editor would open.
        editor = RunListAction(app, *list, kCodeListsTab, CEDIObManager::actionOpen, {"NEWLIST"});
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        page = dynamic_cast<CCodeListTabPage*>(editor->GetPage(0));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->GetDlgItemText(P::kNameEdit), "NEWLIST");
        // The three typed values and nothing else: no blank row was stored as an entry.
        EXPECT_EQ(page->GetTable().GetSize(), 3);
        EXPECT_EQ(page->GetGrid().GetValueRowCol(2, 1), "BB");
        EXPECT_EQ(page->GetGrid().GetValueRowCol(2, 2), "Second");
        // The layout stays locked after loading because the table has entries, while the
        // description can still be changed.
        EXPECT_FALSE(Enabled(*page, P::kFirstLengthCombo));
        EXPECT_TRUE(Enabled(*page, P::kDescriptionEdit));
        CloseEditor(*editor);
        // Checked at the very end, so a message box at any earlier step also fails the test.
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
    };
    // Runs the program with the steps above and returns its exit code, so an abnormal end is a
    // failure too.
    EXPECT_EQ(RunProgram(), 0);
}

TEST_F(StandardsPagesAppTest, AForwardTableShowsBothFieldsLengths) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        CEDIListTabView* list = OpenList(app, "Mapping", kForwardTablesTab);
        ASSERT_NE(list, nullptr) << ::testing::PrintToString(app.BoxTexts());
        // The table was written straight into the database by SetUp, so this shows that the page
        // can read a row it did not create.
        CEDIEditTabView* editor =
            RunListAction(app, *list, kForwardTablesTab, CEDIObManager::actionOpen, {"FWD1"});
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        auto* page = dynamic_cast<CForwardXLationTabPage*>(editor->GetPage(0));
        ASSERT_NE(page, nullptr);
        // The stored length 34 must match an entry of the combo box, and the entries have three
        // digits.
        EXPECT_EQ(page->GetDlgItemText(CXLationTabPage::kFirstLengthCombo), "034");
        EXPECT_EQ(page->GetDlgItemText(CXLationTabPage::kSecondLengthCombo), "034");
        // The entries are loaded along with the header.
        EXPECT_EQ(page->GetTable().GetSize(), 2);
        guitest::Screenshot(*app.GetMainFrame(), "standards_forward_142");
        CloseEditor(*editor);
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
    };
    EXPECT_EQ(RunProgram(), 0);
}

TEST_F(StandardsPagesAppTest, ANewTranslationTableKeepsItsRecordWithinSixtyEightCharacters) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        using P = CXLationTabPage;
        // In the first case 35 leaves 68 - 35 = 33, so the 63 picked next is cut to 33. In the
        // second, 5 + 63 is exactly 68 and both choices stand. The reverse table behaves alike: 33
        // + 35 fits, but 35 + 35 = 70 does not, and the second length becomes 33.
        const struct {
            int tab;
            int secondChoices;
            int first, second;
            std::vector<std::string> stored;
            const char* screenshot;
        } cases[] = {{kForwardTablesTab, 63, 35, 63, {"035", "033", "35", "68"}, nullptr},
                     {kForwardTablesTab, 63, 5, 63, {"005", "063", "5", "68"}, nullptr},
                     {kReverseTablesTab, 35, 33, 35, {"033", "035", "33", "68"}, "standards_reverse_143"},
                     {kReverseTablesTab, 35, 35, 35, {"035", "033", "35", "68"}, nullptr}};
        // Kept outside the loop so that all four cases use one list window.
        CEDIListTabView* list = nullptr;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.first) + "/" + std::to_string(c.second));
            // Only the first case opens the window; later ones keep the one they have.
            list = list ? list : OpenList(app, "Mapping", c.tab);
            ASSERT_NE(list, nullptr) << ::testing::PrintToString(app.BoxTexts());
            // OpenList is not called again, so the step from the forward to the reverse tables
            // needs its own change of tab.
            ASSERT_TRUE(list->SelectPage(c.tab));
            CEDIEditTabView* editor = RunListAction(app, *list, c.tab, CEDIObManager::actionNew);
            ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
            auto* page = dynamic_cast<P*>(editor->GetPage(0));
            ASSERT_NE(page, nullptr);
            // A new table of either kind starts with the record split evenly, 34 + 34.
            EXPECT_EQ(Lengths(*editor), (std::vector<std::string>{"034", "034", "34", "68"}));
            auto* second = dynamic_cast<CComboBox*>(page->GetDlgItem(P::kSecondLengthCombo));
            ASSERT_NE(second, nullptr);
            // The two kinds differ in how long the second field may be, and the number of entries
            // is that maximum, as the lengths start at 1.
            EXPECT_EQ(second->GetCount(), c.secondChoices);
            // The order matters: the first length is set while the second is still 34, and the
            // second choice is then limited by what the first has left.
            ChooseLength(*page, P::kFirstLengthCombo, c.first);
            ChooseLength(*page, P::kSecondLengthCombo, c.second);
            EXPECT_EQ(Lengths(*editor), c.stored);
            // The boxes must show the corrected lengths, not the picked ones. In the first case
            // the second box reads 033 although 63 was chosen.
            EXPECT_EQ(page->GetDlgItemText(P::kFirstLengthCombo), c.stored[0]);
            EXPECT_EQ(page->GetDlgItemText(P::kSecondLengthCombo), c.stored[1]);
            if (c.screenshot)
                guitest::Screenshot(*app.GetMainFrame(), c.screenshot);
            // The table is not saved in this test. With the flag cleared, closing has no unsaved
            // changes to ask about, and the check for message boxes after the loop holds.
            editor->GetDocument()->SetModifiedFlag(FALSE);
            CloseEditor(*editor);
        }
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
    };
    EXPECT_EQ(RunProgram(), 0);
}

TEST_F(StandardsPagesAppTest, ListOfOpensOnlyTheStoredDictionarysMembers) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        using P = CStdDictTabPageGeneral;
        CEDIListTabView* list = OpenList(app, "EDI Standards", kDictionariesTab);
        ASSERT_NE(list, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CEDIEditTabView* editor = RunListAction(app, *list, kDictionariesTab, CEDIObManager::actionNew);
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        auto* page = dynamic_cast<P*>(editor->GetPage(0));
        ASSERT_NE(page, nullptr);
        // Members are found by the dictionary's name, which is not stored yet, so all four buttons
        // are off.
        for (int id : {int(P::kTransactionsButton), int(P::kSegmentsButton), int(P::kCompositesButton),
                       int(P::kElementsButton)}) {
            EXPECT_FALSE(Enabled(*page, id)) << id;
            // Checked on the same buttons because a caption too long for its button would be cut
            // off without any error.
            EXPECT_TRUE(ui::TextFits(*page->GetDlgItem(id))) << page->GetDlgItem(id)->GetWindowText();
        }
        EXPECT_TRUE(Visible(*page, P::kEnvelopeCombo));
        guitest::Screenshot(*app.GetMainFrame(), "standards_dictionary_124");
        // The user clicks the splash window away; a key typed while it is up only takes it away.
        ClickSplashAway();
        ui::TypeText(*page->GetDlgItem(P::kNameEdit), "d3");
        // A new dictionary has no envelope type until the user picks one.
        EXPECT_EQ(page->GetDlgItemText(P::kEnvelopeCombo), "");
        // The choice is made before saving, while the box is still empty.
        Choose(*page, P::kEnvelopeCombo, "X");
        ASSERT_TRUE(editor->GetDocument()->SaveObject(FALSE, FALSE))
            << ::testing::PrintToString(app.BoxTexts());
        // The name was typed as d3 and is stored in capitals.
        EXPECT_EQ(StoredRows("SELECT STDID FROM EDISTDSTH WHERE STDID = 'D3'"), (TextRows{{"D3"}}));
        // Stored, it lists its members.
        EXPECT_TRUE(Enabled(*page, P::kSegmentsButton));
        // The name is now the key of a stored row, so the page locks it without being reopened.
        EXPECT_FALSE(Enabled(*page, P::kNameEdit));
        CloseEditor(*editor);

        // D1 was written with members by SetUp, while the D3 just stored has none to list.
        editor = RunListAction(app, *list, kDictionariesTab, CEDIObManager::actionOpen, {"D1"});
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        page = dynamic_cast<P*>(editor->GetPage(0));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->GetDlgItemText(P::kNameEdit), "D1");
        EXPECT_FALSE(Enabled(*page, P::kNameEdit));
        ASSERT_TRUE(Enabled(*page, P::kSegmentsButton));
        // This is the message a click on the button sends to its page.
        page->SendMessage(WM_COMMAND, MAKEWPARAM(P::kSegmentsButton, BN_CLICKED), 0);
        // Lets the result window finish opening before the active view is asked for.
        ui::ProcessPendingEvents();
        // The click has moved the focus to a new list window. If the editor were still in front,
        // the cast would give null.
        auto* result = dynamic_cast<CEDIListTabView*>(ActiveView(app));
        ASSERT_NE(result, nullptr) << ::testing::PrintToString(app.BoxTexts());
        EXPECT_NE(result->GetParentFrame()->GetWindowText().find("Query Result"), std::string::npos)
            << result->GetParentFrame()->GetWindowText();
        CQuery& query = *result->GetDocument()->GetSection()->GetQuery();
        EXPECT_EQ(query.GetName(), "Segments in Dictionary");
        // D2 has the same number of segments, so a query without the dictionary's name would
        // return twice as many rows.
        ASSERT_EQ(query.GetRowCount(), StandardsFixture::kSmall.segments);
        // The count alone would also fit the segments of D2, so the dictionary column is compared
        // in every row.
        for (int row = 0; row < query.GetRowCount(); ++row)
            EXPECT_EQ(query.GetCellText(row, 0), "D1");
        guitest::Screenshot(*app.GetMainFrame(), "standards_segments_in_dictionary");
        // The result window is closed first, and then the editor it was opened from.
        result->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();
        CloseEditor(*editor);
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
    };
    EXPECT_EQ(RunProgram(), 0);
}

TEST_F(StandardsPagesAppTest, AnEnvelopeStandardShowsTheDictionaryPageWithoutEnvelopeTypeOrTransactions) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        using P = CStdDictTabPageGeneral;
        // Envelope standards are a tab of the same list window, and their editor uses the
        // dictionary's page class.
        CEDIListTabView* list = OpenList(app, "EDI Standards", kEnvelopeStandardsTab);
        ASSERT_NE(list, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CEDIEditTabView* editor = RunListAction(app, *list, kEnvelopeStandardsTab, CEDIObManager::actionNew);
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        auto* page = dynamic_cast<P*>(editor->GetPage(0));
        ASSERT_NE(page, nullptr);
        // The label and the marker go with the combo box, so nothing is left pointing at an absent
        // field.
        for (int id : {int(P::kEnvelopeCombo), int(P::kEnvelopeLabel), int(P::kTransactionsButton),
                       int(P::kEnvelopeMarker)})
            EXPECT_FALSE(Visible(*page, id)) << id;
        // The name and these two member lists remain, which shows that the page is reduced and not
        // replaced.
        for (int id : {int(P::kNameEdit), int(P::kSegmentsButton), int(P::kElementsButton)})
            EXPECT_TRUE(Visible(*page, id)) << id;
        guitest::Screenshot(*app.GetMainFrame(), "standards_envelope_124");
        // Nothing was entered, so the new object can be closed without clearing the modified flag.
        CloseEditor(*editor);
    };
    EXPECT_EQ(RunProgram(), 0);
}

// A DTD file imported with the program's import command is stored under the name and dictionary the import
// dialog proposes (the file's title, the only XML dictionary), opens from the XML list on its General page
// with its key locked, and its View page shows the file, each line once.
TEST_F(StandardsPagesAppTest, AnImportedDtdOpensFromTheListAndItsViewShowsTheFile) {
    // The query helper is used to run an insert here, and its result is ignored. It comes before
    // the program starts, so the dialog finds the dictionary.
    StoredRows("INSERT INTO EDIXMLDICT (DICT, DESCRIPT) VALUES ('XD', 'Orders')");
    // The first line is 609 characters long (5 + 600 + 4) and the last has no line end, so both
    // long lines and an open end are covered.
    const std::string file = "<!-- " + std::string(600, 'c') + " -->\n<!ELEMENT order (line+)>\n" +
                             "<!ELEMENT line (#PCDATA)>\n<!ATTLIST line no CDATA #REQUIRED>";
    const std::string path = testenv::MakeTempDir("dtdimport") + "/Order.dtd";
    // Binary mode keeps the line ends as written. The unnamed stream is closed at the end of this
    // statement, so the file is complete when the import reads it.
    std::ofstream(path, std::ios::binary) << file;
    RunningApp<CEDIApp> app;
    // Captured by reference: path and file are locals of the test and outlive the run, which ends
    // inside it.
    app.whileRunning = [&](RunningApp<CEDIApp>& app) {
        CEDIListTabView* list = OpenList(app, "XML", kDtdsTab);
        ASSERT_NE(list, nullptr) << ::testing::PrintToString(app.BoxTexts());
        // The import command goes to the main frame and not to the list, so the system has to be
        // selected there first.
        ASSERT_TRUE(app.GetMainFrame()->SelectProject(kSystem));
        {
            using D = CImportXMLDTDDlg;
            // The import's dialogs are answered by these scripts. They must be in place before the
            // command is sent, because the dialogs open while it is being handled.
            ScriptedDialogs scripts;
            scripts.On(kFileDialogScriptId, [&path](CWnd& open) {
                auto& dialog = dynamic_cast<CFileDialog&>(open);
                dialog.SetPathName(path);
                dialog.EndDialog(IDOK);
            });
            scripts.On(D::kTemplateId, [](CWnd& dialog) {
                // The name comes from the file Order.dtd, without its extension and in capitals.
                EXPECT_EQ(dialog.GetDlgItemText(D::kNameEdit), "ORDER");
                EXPECT_EQ(dialog.GetDlgItemText(D::kDictionaryList), "XD");
                // The root element is entered here, and is stored in the small letters used in the
                // file.
                dialog.GetDlgItem(D::kRootElementEdit)->SetWindowText("order");
                guitest::Screenshot(dialog, "xmldtd_import_326");
                dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
            });
            // SendMessage returns after the command has been handled, so both dialogs have been
            // answered by then.
            app.GetMainFrame()->SendMessage(WM_COMMAND, kOpenImportFile);
            ui::ProcessPendingEvents();
            // Both dialogs opened once and in this order. A script that was never called would
            // otherwise go unnoticed, with its checks not run.
            EXPECT_EQ(scripts.opened, (std::vector<UINT>{kFileDialogScriptId, D::kTemplateId}));
        }
        // The import ends with one message, so this test compares the list of boxes instead of
        // expecting it empty.
        EXPECT_EQ(app.BoxTexts(), std::vector<std::string>{"File import completed successfully."});
        EXPECT_EQ(StoredRows("SELECT DICT, NAME, ROOTELEM FROM EDIDTDHDR"),
                  (TextRows{{"XD", "ORDER", "order"}}));
        // Four lines of text take six rows, because the long comment is spread over several. The
        // view below has to join them again.
        EXPECT_EQ(StoredRows("SELECT COUNT(*) FROM EDIDTD WHERE NAME = 'ORDER'"), (TextRows{{"6"}}));

        // The dictionary's name is enough to select the row, as it holds a single DTD.
        CEDIEditTabView* editor = RunListAction(app, *list, kDtdsTab, CEDIObManager::actionOpen, {"XD"});
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        ASSERT_EQ(editor->GetPageCount(), 3);
        using G = CXMLDTDTabPageGeneral;
        auto* general = dynamic_cast<G*>(editor->GetPage(0));
        ASSERT_NE(general, nullptr);
        EXPECT_EQ(general->GetDlgItemText(G::kNameEdit), "ORDER");
        EXPECT_EQ(general->GetDlgItemText(G::kRootElementEdit), "order");
        // Both parts of the key are stored, so neither is marked as still to be entered.
        EXPECT_FALSE(Visible(*general, G::kNameMarker));
        EXPECT_FALSE(Visible(*general, G::kDictionaryMarker));
        guitest::Screenshot(*app.GetMainFrame(), "xmldtd_general_224");
        // The page is brought to the front before its text is read.
        ASSERT_TRUE(editor->SelectPage(1));
        ui::ProcessPendingEvents();
        auto* view = dynamic_cast<CXMLDTDTabPageView*>(editor->GetPage(1));
        ASSERT_NE(view, nullptr);
        // Every line once, as the edit gives its lines back.
        std::string shown;
        // Each line end becomes a carriage return and line feed. The added one closes the last
        // line, which has none in the file but gets one in the view.
        for (char c : file + "\n")
            shown += c == '\n' ? std::string("\r\n") : std::string(1, c);
        EXPECT_EQ(view->GetDlgItemText(CXMLDTDTabPageView::kTextEdit), shown);
        // In a fixed-width font, so that the columns of an ATTLIST line up.
        const CFont font = view->GetDlgItem(CXMLDTDTabPageView::kTextEdit)->GetFont();
        // Eight narrow and eight wide letters have the same width only in a fixed-width font.
        EXPECT_EQ(font.GetTextExtent("iiiiiiii").cx, font.GetTextExtent("MMMMMMMM").cx);
        guitest::Screenshot(*app.GetMainFrame(), "xmldtd_view_327");

        // The DTD in a definition pane, made as a map side makes it for a document of type "X": the
        // definition and the tree control by their registered names.
        auto detail = std::unique_ptr<CDocumentDetail>(
            dynamic_cast<CDocumentDetail*>(CRuntimeClass::CreateObject("CDTDElementDetail")));
        // Null if the name is not registered or belongs to a class that is no document definition.
        ASSERT_NE(detail, nullptr);
        ASSERT_TRUE(detail->InitLabels(nullptr, "XD", "ORDER", 1));
        // The row belongs to the editor's document, so the editor stays open while the definition
        // is in use.
        ASSERT_TRUE(detail->Load(editor->GetDocument()->GetObject()->GetCurrentRow()))
            << ::testing::PrintToString(app.BoxTexts());
        DefinitionPaneWindow pane;
        // An ASSERT inside the helper leaves only the helper. This wrapper stops the steps here,
        // before the tree pointer is used without a window.
        ASSERT_NO_FATAL_FAILURE(
            ShowInDefinitionPane(app, *detail, "XD", "ORDER", "SYS1 - DTD - XD  ORDER", pane));
        CDocDefTreeCtl& pictured = *pane.tree;
        // The user opens the element and its line (the splash window takes the program's first press).
        ClickSplashAway();
        const HTREEITEM order = pictured.GetChildItem(pictured.GetRootItem());
        // The list is built before the loop runs, so the child of order must already be in the
        // tree while its parent is still closed.
        for (HTREEITEM item : {order, pictured.GetChildItem(order)}) {
            pictured.SelectItem(item);
            ui::PressKey(pictured, '+');
        }
        pictured.SelectItem(nullptr);
        ui::ProcessPendingEvents();
        EXPECT_EQ(pictured.GetItemText(pictured.GetRootItem()), "Source: DTD\\XD\\ORDER");
        // The file says (line+), and the tree puts the repetition sign behind the bracket.
        EXPECT_EQ(pictured.GetItemText(order), "order [(line)+]");
        const HTREEITEM line = pictured.GetChildItem(order);
        // The attributes come before the content, although the file declares the element first.
        EXPECT_EQ(pictured.GetItemText(pictured.GetChildItem(line)), "line.ATTLIST");
        EXPECT_EQ(pictured.GetItemText(pictured.GetNextSiblingItem(pictured.GetChildItem(line))),
                  "line.PCDATA [PCDATA]");
        CRect treePlace;
        pictured.GetWindowRect(&treePlace);
        // Root, order, line and its two children make five items, and the tree must be tall enough
        // to show them without scrolling.
        EXPECT_GE(treePlace.Height(), 5 * pictured.GetItemHeight());
        guitest::Screenshot(*app.GetMainFrame(), "xmldtd_docdef_pane");
        // The window goes while the definition it shows still exists; detail was declared before
        // pane and is destroyed after it.
        pane.frame->DestroyWindow();
        ui::ProcessPendingEvents();
        CloseEditor(*editor);
    };
    EXPECT_EQ(RunProgram(), 0);
}

// While a DTD loads, the window stays responsive, but the program refuses to close and to start a second
// import: both, asked for as the load begins, leave the import to finish and the program running.
TEST_F(StandardsPagesAppTest, ARunningDtdLoadRefusesClosingTheProgramAndASecondImport) {
    StoredRows("INSERT INTO EDIXMLDICT (DICT, DESCRIPT) VALUES ('XD', 'Orders')");
    // The load has to last long enough for the two posted messages to arrive while it is still
    // running.
    constexpr int kLines = 60000;
    std::string file;
    // The lines are short and numbered, so one row is expected for each of them.
    for (int i = 0; i < kLines; ++i)
        file += "<!-- line " + std::to_string(i) + " -->\n";
    const std::string path = testenv::MakeTempDir("dtdload") + "/Big.dtd";
    std::ofstream(path, std::ios::binary) << file;
    RunningApp<CEDIApp> app;
    app.whileRunning = [&](RunningApp<CEDIApp>& app) {
        ASSERT_NE(OpenList(app, "XML", kDtdsTab), nullptr) << ::testing::PrintToString(app.BoxTexts());
        ASSERT_TRUE(app.GetMainFrame()->SelectProject(kSystem));
        ScriptedDialogs scripts;
        scripts.On(kFileDialogScriptId, [&path](CWnd& open) {
            auto& dialog = dynamic_cast<CFileDialog&>(open);
            dialog.SetPathName(path);
            dialog.EndDialog(IDOK);
        });
        scripts.On(CImportXMLDTDDlg::kTemplateId, [&app](CWnd& dialog) {
            // Posted, not sent: both messages wait in the queue until the load takes messages,
            // after OK below has started it. SendMessage would close the program or start the
            // import at once, with nothing running yet.
            app.GetMainFrame()->PostMessage(WM_CLOSE);
            app.GetMainFrame()->PostMessage(WM_COMMAND, kOpenImportFile);
            dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
        app.GetMainFrame()->SendMessage(WM_COMMAND, kOpenImportFile);
        ui::ProcessPendingEvents();
        // A second import would have added another file dialog to this list.
        EXPECT_EQ(scripts.opened, (std::vector<UINT>{kFileDialogScriptId, CImportXMLDTDDlg::kTemplateId}));
        // The refused close leaves the main window in place. This comes first because the window
        // is used next.
        ASSERT_NE(app.m_pMainWnd, nullptr);
        EXPECT_TRUE(app.GetMainFrame()->IsWindow());
        // One message, from the import that ran. Neither refusal shows a box of its own.
        EXPECT_EQ(app.BoxTexts(), std::vector<std::string>{"File import completed successfully."});
        // The row count proves that the load reached the end of the file and was not cut short by
        // either request.
        EXPECT_EQ(StoredRows("SELECT COUNT(*) FROM EDIDTD WHERE NAME = 'BIG'"),
                  (TextRows{{std::to_string(kLines)}}));
    };
    EXPECT_EQ(RunProgram(), 0);
}

// A new XML dictionary is named on its General page (in capitals, the key marker shown while it is new) and
// stored; a new DTD's dictionary list then offers every XML dictionary of the system.
TEST_F(StandardsPagesAppTest, ANewXmlDictionaryIsStoredAndOfferedToANewDtd) {
    // One dictionary exists beforehand, so the list checked later must hold both an old and a new
    // one.
    StoredRows("INSERT INTO EDIXMLDICT (DICT, DESCRIPT) VALUES ('XD', 'Orders')");
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        using P = CXMLDictTabPageGeneral;
        CEDIListTabView* list = OpenList(app, "XML", kXmlDictionariesTab);
        ASSERT_NE(list, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CEDIEditTabView* editor = RunListAction(app, *list, kXmlDictionariesTab, CEDIObManager::actionNew);
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        auto* page = dynamic_cast<P*>(editor->GetPage(0));
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(Visible(*page, P::kNameMarker));
        ClickSplashAway();
        // Typed in small letters and stored as XN.
        ui::TypeText(*page->GetDlgItem(P::kNameEdit), "xn");
        page->GetDlgItem(P::kDescriptionEdit)->SetWindowText("Invoices");
        guitest::Screenshot(*app.GetMainFrame(), "xmldict_general_331");
        ASSERT_TRUE(editor->GetDocument()->SaveObject(FALSE, FALSE))
            << ::testing::PrintToString(app.BoxTexts());
        // The new row stands beside the old one, which is unchanged.
        EXPECT_EQ(StoredRows("SELECT DICT, DESCRIPT FROM EDIXMLDICT ORDER BY DICT"),
                  (TextRows{{"XD", "Orders"}, {"XN", "Invoices"}}));
        CloseEditor(*editor);

        // The DTDs are another tab, so the list is fetched again with that index and the pointer
        // replaced.
        list = OpenList(app, "XML", kDtdsTab);
        ASSERT_NE(list, nullptr);
        editor = RunListAction(app, *list, kDtdsTab, CEDIObManager::actionNew);
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        using G = CXMLDTDTabPageGeneral;
        auto* general = dynamic_cast<G*>(editor->GetPage(0));
        ASSERT_NE(general, nullptr);
        auto* combo = dynamic_cast<CComboBox*>(general->GetDlgItem(G::kDictionaryCombo));
        ASSERT_NE(combo, nullptr);
        std::vector<std::string> offered;
        // Every entry is collected, so a missing, doubled or blank one shows up in the comparison
        // as well as a wrong order.
        for (int i = 0; i < combo->GetCount(); ++i) {
            std::string text;
            combo->GetLBText(i, text);
            offered.push_back(text);
        }
        // XN was stored a moment ago in the same run, so the combo box cannot be working from a
        // list read at the program's start.
        EXPECT_EQ(offered, (std::vector<std::string>{"XD", "XN"}));
        // Name and dictionary together are the key of a DTD, and both are still open for a new
        // one.
        EXPECT_TRUE(Visible(*general, G::kNameMarker));
        EXPECT_TRUE(Visible(*general, G::kDictionaryMarker));
        // The new DTD is dropped, and without the flag closing has no changes to ask about.
        editor->GetDocument()->SetModifiedFlag(FALSE);
        CloseEditor(*editor);
    };
    EXPECT_EQ(RunProgram(), 0);
}

// In a new dictionary the user types the name, Tab goes on to the envelope type (a drop-down list) and
// text typed there by mistake, a blank among it, chooses by letters and never opens the list; Ctrl+S
// then stores the dictionary.
TEST_F(StandardsPagesAppTest, TextTypedIntoTheEnvelopeTypeLeavesItsListClosedAndCtrlSSaves) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        using P = CStdDictTabPageGeneral;
        CEDIListTabView* list = OpenList(app, "EDI Standards", kDictionariesTab);
        ASSERT_NE(list, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CEDIEditTabView* editor = RunListAction(app, *list, kDictionariesTab, CEDIObManager::actionNew);
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        auto* page = dynamic_cast<P*>(editor->GetPage(0));
        ASSERT_NE(page, nullptr);
        ClickSplashAway();
        // A real click near the corner of the field gives it the focus, which the following keys
        // rely on.
        ui::ClickMouse(*page->GetDlgItem(P::kNameEdit), {5, 5});
        // From here on keys go to whatever has the focus, not to a named control, so the path a
        // user takes is tested as well.
        ui::TypeWhereFocused("d5");
        ui::PressKeyWhereFocused(VK_TAB);
        ui::ProcessPendingEvents();
        // Must hold before typing goes on, or the text would end up in another control and the
        // checks below would prove nothing.
        ASSERT_EQ(CWnd::GetFocus(), page->GetDlgItem(P::kEnvelopeCombo));
        ui::TypeWhereFocused("X12 test");
        ui::ProcessPendingEvents();
        // The text contains a blank, and the list must still be closed after all of it.
        EXPECT_FALSE(ui::IsPopupOpen());
        guitest::ScreenshotWithPopups(*app.GetMainFrame(), "standards_dictionary_envelope_typed");
        // The key goes to the combo box, which has the focus, and has to reach the program's save
        // command from there.
        ui::PressKey(*CWnd::GetFocus(), 'S', false, true);
        ui::ProcessPendingEvents();
        // The condition on ENVNAME shows that the typed letters did choose an entry; which one is
        // left open. A null would not pass it either.
        EXPECT_EQ(StoredRows("SELECT STDID FROM EDISTDSTH WHERE STDID = 'D5' AND ENVNAME <> ''"),
                  (TextRows{{"D5"}}))
            << ::testing::PrintToString(app.BoxTexts());
        // The save has left nothing unsaved, so the editor closes without a question and without
        // the flag being cleared first.
        CloseEditor(*editor);
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
    };
    EXPECT_EQ(RunProgram(), 0);
}

} // namespace
