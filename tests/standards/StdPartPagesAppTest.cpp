// The segment, data element and notes pages in the running program, opened from the "EDI Standards" list
// window of a system with dictionaries D1 and X: a segment's element rows (stored in reverse) pair with their
// descriptions and take typed rows, looked up in capitals; two rows at one position stop the save; a new
// segment's rows get its dictionary; a new element starts as "AN" 1/1 and becomes a composite whose members
// are simple elements only; notes list the parent's positions, fix the relation by type and are numbered in
// the save.
#include "editor/CtlTabCtrl.h"
#include "editor/CtlText.h"
#include "editor/EDIEditTabView.h"
#include "objmgr/EDIObManager.h"
#include "platform/grid/GridTestDriver.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/UiTestDriver.h"
#include "standards/StdElemTabPageGeneral.h"
#include "standards/StdNotesTabPageGen.h"
#include "standards/StdPartDetailTabPage.h"
#include "standards/StdSegmTabPageGeneral.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/FreshSystem.h"
#include "tests/standards/StandardsAppSteps.h"
#include "tests/support/StandardsFixture.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace stdapp;
// These tab and page numbers are indexes counted from 0 and must match the order in which the
// windows add their tabs.
constexpr int kSegmentsTab = 2;
constexpr int kElementsTab = 3;
constexpr int kGeneralPage = 0;
constexpr int kDetailsPage = 1;
using Strings = std::vector<std::string>;

// Compares whole texts, not parts of them, so an entry such as "AN = alphanumeric " is found only
// with its trailing space.
bool Contains(const Strings& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Each test gets a database of its own, so they can change the same segments and elements without
// depending on the order in which they run.
class StdPartPagesAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto system = FreshSqliteSystem(kSystem);
        CDatabase& db = *system;
        StandardsFixture writer(db, "");
        // Both dictionaries receive the same small standard, so an id such as E0001 exists in D1
        // and in X. The rows added below are what tells them apart.
        writer.WriteDictionary("D1", StandardsFixture::kSmall);
        writer.WriteDictionary("X", StandardsFixture::kSmall);
        // AB1 is a simple element and CMP a composite. OLD has the type B4 and a code list, GONE,
        // that no row here creates. XE1 carries the type IS. SG4 uses positions 1, 2, 10 and 11 so
        // that sorting as text differs from sorting as numbers, and its position 10 already has N
        // notes 1 and 2.
        for (const char* sql : {
                 "INSERT INTO EDISTDDEH (STDID, DEID, DATATYPE, MINLEN, MAXLEN, CODELIST, DESCRIPT, LOGLOCK) "
                 "VALUES ('D1', 'AB1', 'AN', 1, 10, NULL, 'Amount basis', ''), "
                 "('D1', 'CMP', 'CD', 1, 1, NULL, 'Composite one', ''), "
                 "('D1', 'OLD', 'B4', 1, 5, 'GONE', 'Imported', ''), "
                 "('X', 'XE1', 'IS', 1, 15, NULL, 'Sender', '')",
                 "INSERT INTO EDISTDSGH (STDID, SEGID, DESCRIPT, LOGLOCK) VALUES ('D1', 'SG1', 'Reversed', ''), "
                 "('D1', 'SG4', 'Four positions', '')",
                 // Stored last position first: the view gives them back in that order.
                 "INSERT INTO EDISTDSGD (STDID, SEGID, POSNO, DEID, REQUIRED, MAXUSE) VALUES "
                 "('D1', 'SG1', 2, 'AB1', 'O', 1), ('D1', 'SG1', 1, 'E0001', 'M', 1), "
                 "('D1', 'SG4', 11, 'E0004', 'O', 1), ('D1', 'SG4', 10, 'E0003', 'O', 1), "
                 "('D1', 'SG4', 2, 'E0002', 'O', 1), ('D1', 'SG4', 1, 'E0001', 'M', 1)",
                 "INSERT INTO EDISTDSGN (STDID, SEGID, POSNO, NOTETYPE, PARAGRAPHNO, NOTEDESC) VALUES "
                 "('D1', 'SG4', 10, 'N', 2, 'Second'), ('D1', 'SG4', 10, 'N', 1, 'First')"})
            db.ExecuteSQL(sql);
        // The data is complete and this connection closed before the program under test opens the
        // database.
        db.Close();
    }
};

TEST_F(StdPartPagesAppTest, ASegmentOpensOnItsDetailsAndStoresTypedRowsOnlyAtDistinctPositions) {
    RunningApp<CEDIApp> app;
    // The steps are only stored here and run inside RunProgram at the end of the test. A failed
    // ASSERT therefore leaves the steps, not the test function, and the exit code is still
    // checked.
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        // Marks how many message boxes have been checked so far. BoxesSince moves it on, so each
        // check sees only the boxes that are new since the one before.
        std::size_t seen = 0;
        CEDIListTabView* list = OpenList(app, "EDI Standards", kSegmentsTab);
        ASSERT_NE(list, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CEDIEditTabView* editor = RunListAction(app, *list, kSegmentsTab, CEDIObManager::actionOpen, {"D1", "SG1"});
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        // An existing segment opens on its rows, while a new one opens on the General page, as the
        // next test checks.
        EXPECT_EQ(editor->GetCurrentPage(), editor->GetPage(kDetailsPage));
        auto* details = dynamic_cast<CStdSegDetailTabPage*>(editor->GetPage(kDetailsPage));
        ASSERT_NE(details, nullptr);
        // The columns are position, element, requirement, maximum use and description, numbered
        // from 1. The cells expected below are numbered from 0, hence col - 1.
        CEDIEditGrid& grid = details->GetGrid();
        // By position, each with its own element's description.
        const struct {
            int row;
            Strings cells;
        } shown[] = {{1, {"1", "E0001", "M", "1", "Element"}}, {2, {"2", "AB1", "O", "1", "Amount basis"}}};
        for (const auto& expected : shown)
            for (int col = 1; col <= 5; ++col)
                EXPECT_EQ(grid.GetValueRowCol(expected.row, col), expected.cells[std::size_t(col - 1)])
                    << expected.row << "/" << col;
        ClickSplashAway();

        // A typed id is looked up in capitals; one the dictionary lacks is refused and emptied.
        ASSERT_TRUE(gridtest::TypeIntoCell(grid, 3, 1, "2"));
        ASSERT_TRUE(gridtest::TypeIntoCell(grid, 3, 2, "zz9"));
        EXPECT_EQ(BoxesSince(app, seen), Strings{"15202 - EDI Standard Data Element \"ZZ9\" does not exist in EDI standard "
                                                 "dictionary \"D1\".  Please specify a different value."});
        EXPECT_EQ(grid.GetValueRowCol(3, 2), "");
        ASSERT_TRUE(gridtest::TypeIntoCell(grid, 3, 2, "ab1"));
        // The cell itself now holds the id in capitals, not just the lookup, and the description
        // in column 5 was filled in from the element.
        EXPECT_EQ(grid.GetValueRowCol(3, 2), "AB1");
        EXPECT_EQ(grid.GetValueRowCol(3, 5), "Amount basis");
        ASSERT_TRUE(gridtest::TypeIntoCell(grid, 3, 4, "1"));
        ASSERT_TRUE(gridtest::TypeIntoCell(grid, 3, 3, "C"));
        guitest::Screenshot(*app.GetMainFrame(), "standards_segment_details_247");

        // Two rows at position 2: nothing is stored.
        EXPECT_FALSE(editor->GetDocument()->SaveObject(FALSE, FALSE));
        EXPECT_EQ(BoxesSince(app, seen), Strings{"15211 - Segment Detail - Position 2 contains multiple entries."});
        // The count is still the two rows from SetUp: the refused save has neither added the new
        // row nor removed the old ones.
        EXPECT_EQ(StoredRows("SELECT COUNT(*) FROM EDISTDSGD WHERE SEGID = 'SG1'"), (TextRows{{"2"}}));
        // Moving the new row to position 3 removes the conflict, and the same editor can then save
        // without being reopened.
        ASSERT_TRUE(gridtest::TypeIntoCell(grid, 3, 1, "3"));
        ASSERT_TRUE(editor->GetDocument()->SaveObject(FALSE, FALSE)) << ::testing::PrintToString(app.BoxTexts());

        // A deleted row's position is free again.
        ASSERT_TRUE(gridtest::TypeIntoCell(grid, 4, 1, "2"));
        // The new row 4 takes position 2 while the old row still holds it; the conflict is gone
        // only when that row is deleted before the save.
        ASSERT_TRUE(gridtest::TypeIntoCell(grid, 4, 2, "e0002"));
        ASSERT_TRUE(gridtest::TypeIntoCell(grid, 4, 4, "1"));
        // Data rows count from 0 and grid rows from 1, so this removes grid row 2, AB1 at position
        // 2. The stored rows below confirm it: E0001 is still at 1 and E0002 has taken 2.
        ASSERT_TRUE(grid.DeleteDataRow(1));
        ASSERT_TRUE(editor->GetDocument()->SaveObject(FALSE, FALSE)) << ::testing::PrintToString(app.BoxTexts());
        // E0002 was typed without a requirement, which is allowed. COALESCE makes the comparison
        // the same whether the column holds NULL or an empty text.
        const TextRows stored{{"D1", "1", "E0001", "M"}, {"D1", "2", "E0002", ""}, {"D1", "3", "AB1", "C"}};
        EXPECT_EQ(StoredRows("SELECT STDID, POSNO, DEID, COALESCE(REQUIRED, '') FROM EDISTDSGD "
                             "WHERE SEGID = 'SG1' ORDER BY POSNO"),
                  stored);
        EXPECT_FALSE(editor->GetDocument()->IsModified());
        // The document was unmodified after the save, so closing must not bring up a box, which
        // the next line checks.
        CloseEditor(*editor);
        EXPECT_EQ(BoxesSince(app, seen), Strings{});

        // Opening the segment again shows what was stored, not what the grid still held. The page
        // has to be fetched again because the former one belonged to the closed editor.
        editor = RunListAction(app, *list, kSegmentsTab, CEDIObManager::actionOpen, {"D1", "SG1"});
        ASSERT_NE(editor, nullptr);
        details = dynamic_cast<CStdSegDetailTabPage*>(editor->GetPage(kDetailsPage));
        ASSERT_NE(details, nullptr);
        EXPECT_EQ(details->GetTable().GetSize(), 3);
        EXPECT_EQ(details->GetGrid().GetValueRowCol(2, 5), "Element");
        EXPECT_EQ(details->GetGrid().GetValueRowCol(3, 5), "Amount basis");
        // "Edit Element..." on three rows: one element editor that steps through the three elements.
        details->GetGrid().SelectRows(1, 3, TRUE);
        // Sends the notification a click on the button would cause. The pending events are then
        // processed so that the new editor is the active view before it is looked up.
        details->SendMessage(WM_COMMAND, MAKEWPARAM(CStdPartDetailTabPage::kEditElementButton, BN_CLICKED), 0);
        ui::ProcessPendingEvents();
        auto* elementEditor = dynamic_cast<CEDIEditTabView*>(ActiveView(app));
        ASSERT_NE(elementEditor, nullptr);
        // The elements must open in an editor of their own and not replace the segment, which is
        // still open and is closed separately below.
        ASSERT_NE(elementEditor, editor);
        EXPECT_EQ(elementEditor->GetDocument()->GetSelectionCount(), 3);
        auto* element = dynamic_cast<CStdElemTabPageGeneral*>(elementEditor->GetPage(kGeneralPage));
        ASSERT_NE(element, nullptr);
        // The editor starts at the first of the selected rows, the one at position 1.
        EXPECT_EQ(element->GetDlgItemText(CStdElemTabPageGeneral::kElementEdit), "E0001");
        CloseEditor(*elementEditor);
        CloseEditor(*editor);
        EXPECT_EQ(BoxesSince(app, seen), Strings{});
    };
    // Runs the program with the steps stored above; 0 means that it also ended normally.
    EXPECT_EQ(RunProgram(), 0);
}

TEST_F(StdPartPagesAppTest, ANewSegmentsRowsTakeItsDictionaryWhichThenStays) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        using G = CStdSegmTabPageGeneral;
        CEDIListTabView* list = OpenList(app, "EDI Standards", kSegmentsTab);
        ASSERT_NE(list, nullptr) << ::testing::PrintToString(app.BoxTexts());
        // No keys are passed, since a new segment has none yet.
        CEDIEditTabView* editor = RunListAction(app, *list, kSegmentsTab, CEDIObManager::actionNew);
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(editor->GetCurrentPage(), editor->GetPage(kGeneralPage));
        auto* general = dynamic_cast<G*>(editor->GetPage(kGeneralPage));
        ASSERT_NE(general, nullptr);
        EXPECT_EQ(ComboEntries(*general, G::kDictionaryCombo), (Strings{"D1", "X"}));
        // The first dictionary is preselected, and this alone does not count as a change: the
        // document is still unmodified.
        EXPECT_EQ(general->GetDlgItemText(G::kDictionaryCombo), "D1");
        EXPECT_FALSE(editor->GetDocument()->IsModified());
        for (int id : {int(G::kDictionaryMarker), int(G::kSegmentMarker)})
            EXPECT_TRUE(Visible(*general, id)) << id;
        ClickSplashAway();
        // X is chosen because D1 is the default. If the stored rows say X, they took the user's
        // choice and not the preselection.
        Choose(*general, G::kDictionaryCombo, "X");
        // Typed in small letters and stored as NS1, which is the id the queries below look for.
        ui::TypeText(*general->GetDlgItem(G::kSegmentEdit), "ns1");
        general->GetDlgItem(G::kDescriptionEdit)->SetWindowText("New segment");
        guitest::Screenshot(*app.GetMainFrame(), "standards_segment_general_137");
        ASSERT_TRUE(editor->SelectPage(kDetailsPage));
        ui::ProcessPendingEvents();
        auto* details = dynamic_cast<CStdSegDetailTabPage*>(editor->GetPage(kDetailsPage));
        ASSERT_NE(details, nullptr);
        ASSERT_TRUE(gridtest::TypeIntoCell(details->GetGrid(), 1, 1, "1"));
        ASSERT_TRUE(gridtest::TypeIntoCell(details->GetGrid(), 1, 2, "e0001"));
        ASSERT_TRUE(gridtest::TypeIntoCell(details->GetGrid(), 1, 4, "1"));
        // Once a row refers to an element of X, the dictionary can no longer be changed on the
        // General page, so header and rows stay in the same one.
        EXPECT_FALSE(Enabled(*general, G::kDictionaryCombo));
        ASSERT_TRUE(editor->GetDocument()->SaveObject(FALSE, FALSE)) << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(StoredRows("SELECT STDID, DESCRIPT FROM EDISTDSGH WHERE SEGID = 'NS1'"),
                  (TextRows{{"X", "New segment"}}));
        // The row has no dictionary column to type into; its X comes from the segment's header.
        EXPECT_EQ(StoredRows("SELECT STDID, POSNO, DEID FROM EDISTDSGD WHERE SEGID = 'NS1'"),
                  (TextRows{{"X", "1", "E0001"}}));
        // The marker was visible while the segment was new and disappears once it has been stored.
        EXPECT_FALSE(Visible(*general, G::kSegmentMarker));
        CloseEditor(*editor);
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());

        // Without any dictionary there is nothing to put a segment in.
        StoredRows("DELETE FROM EDISTDSTH");
        EXPECT_EQ(RunListAction(app, *list, kSegmentsTab, CEDIObManager::actionNew), nullptr);
        // All boxes of the run can be compared here because none had appeared before this point.
        EXPECT_EQ(app.BoxTexts(),
                  Strings{"15217 - You cannot create an EDI transaction, segment, or element until you have created an EDI "
                          "standard dictionary.  Please create a standard dictionary, then come back and try this "
                          "operation."});
    };
    EXPECT_EQ(RunProgram(), 0);
}

TEST_F(StdPartPagesAppTest, ANewElementStartsSimpleAndBecomesACompositeOfSimpleElementsOnly) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        using G = CStdElemTabPageGeneral;
        std::size_t seen = 0;
        CEDIListTabView* list = OpenList(app, "EDI Standards", kElementsTab);
        ASSERT_NE(list, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CEDIEditTabView* editor = RunListAction(app, *list, kElementsTab, CEDIObManager::actionNew);
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        auto* general = dynamic_cast<G*>(editor->GetPage(kGeneralPage));
        ASSERT_NE(general, nullptr);
        EXPECT_EQ(general->GetDlgItemText(G::kDictionaryCombo), "D1");
        // The trailing space belongs to the entry's text, so it must be kept in the comparison.
        EXPECT_EQ(general->GetDlgItemText(G::kTypeCombo), "AN = alphanumeric ");
        EXPECT_EQ(general->GetDlgItemText(G::kMinLengthEdit), "1");
        EXPECT_EQ(general->GetDlgItemText(G::kMaxLengthEdit), "1");
        // A simple element has no members, so the Details page stays out of reach until the type
        // becomes composite.
        EXPECT_FALSE(editor->GetTabCtrl()->IsTabEnabled(kDetailsPage));
        // This type is missing from the choices for a new element; the next test shows it offered
        // for an element that already has it.
        EXPECT_FALSE(Contains(ComboEntries(*general, G::kTypeCombo), "IS = interchange sender"));
        ClickSplashAway();
        ui::TypeText(*general->GetDlgItem(G::kElementEdit), "ne1");
        // The first pair, 10 and 5, is refused because the maximum is below the minimum. The
        // second, 5 and 5, is the limit that is still accepted.
        const struct {
            const char* minimum;
            const char* maximum;
            Strings boxes;
        } lengths[] = {{"10", "5", {"15215 - The maximum length must be equal to or greater than the minimum length."}},
                       {"5", "5", {}}};
        // Both pairs are entered in the same editor, so the second also shows that a refused save
        // can be corrected and repeated.
        for (const auto& c : lengths) {
            general->GetDlgItem(G::kMinLengthEdit)->SetWindowText(c.minimum);
            general->GetDlgItem(G::kMaxLengthEdit)->SetWindowText(c.maximum);
            // The save must succeed exactly when no box is expected.
            EXPECT_EQ(editor->GetDocument()->SaveObject(FALSE, FALSE), c.boxes.empty()) << c.minimum;
            EXPECT_EQ(BoxesSince(app, seen), c.boxes) << c.minimum;
        }
        // There is a single row with 5 and 5, so the refused attempt with 10 and 5 has stored
        // nothing.
        EXPECT_EQ(StoredRows("SELECT STDID, DATATYPE, MINLEN, MAXLEN FROM EDISTDDEH WHERE DEID = 'NE1'"),
                  (TextRows{{"D1", "AN", "5", "5"}}));
        guitest::Screenshot(*app.GetMainFrame(), "standards_element_general_246");

        // A composite: no lengths or code list of its own, its members on the Details page.
        Choose(*general, G::kTypeCombo, "CD = composite data element");
        // Switching to a composite clears the lengths 5 and 5 that were just saved, not only the
        // display of their labels.
        for (int id : {int(G::kMinLengthEdit), int(G::kMaxLengthEdit), int(G::kCodeListCombo)})
            EXPECT_EQ(general->GetDlgItemText(id), "") << id;
        for (int id : {int(G::kCodeListCombo), int(G::kMinLengthLabel), int(G::kMaxLengthLabel)})
            EXPECT_FALSE(Enabled(*general, id)) << id;
        EXPECT_FALSE(Visible(*general, G::kMinLengthMarker));
        EXPECT_TRUE(editor->GetTabCtrl()->IsTabEnabled(kDetailsPage));
        ASSERT_TRUE(editor->GetDocument()->SaveObject(FALSE, FALSE)) << ::testing::PrintToString(app.BoxTexts());
        // The page shows empty lengths, but a composite is stored with 1 and 1, the same values
        // the composite CMP has in SetUp.
        EXPECT_EQ(StoredRows("SELECT DATATYPE, MINLEN, MAXLEN FROM EDISTDDEH WHERE DEID = 'NE1'"),
                  (TextRows{{"CD", "1", "1"}}));
        ASSERT_TRUE(editor->SelectPage(kDetailsPage));
        ui::ProcessPendingEvents();
        auto* details = dynamic_cast<CStdElemDetailTabPage*>(editor->GetPage(kDetailsPage));
        ASSERT_NE(details, nullptr);
        const std::vector<std::string>* choices = details->GetElementChoices();
        ASSERT_NE(choices, nullptr);
        EXPECT_TRUE(Contains(*choices, "AB1"));
        // CMP comes from SetUp and C001 from the small standard. NE1 is the element being edited:
        // it was saved as a composite a moment ago, so it must not be offered as its own member.
        for (const char* composite : {"CMP", "C001", "NE1"})
            EXPECT_FALSE(Contains(*choices, composite)) << composite;
        CEDIEditGrid& grid = details->GetGrid();
        ASSERT_TRUE(gridtest::TypeIntoCell(grid, 1, 1, "1"));
        // A composite typed by hand is refused as well, although the list of choices does not
        // offer it. As with an unknown id, the cell is emptied.
        ASSERT_TRUE(gridtest::TypeIntoCell(grid, 1, 2, "cmp"));
        EXPECT_EQ(BoxesSince(app, seen),
                  Strings{"15213 - Data Element \"CMP\" can not be used because it is a Composite Element."});
        EXPECT_EQ(grid.GetValueRowCol(1, 2), "");
        ASSERT_TRUE(gridtest::TypeIntoCell(grid, 1, 2, "ab1"));
        ASSERT_TRUE(gridtest::TypeIntoCell(grid, 1, 3, "M"));
        // The description is in column 4 here and in column 5 for a segment, because a composite's
        // members have no maximum use.
        EXPECT_EQ(grid.GetValueRowCol(1, 4), "Amount basis");
        // With members the type stays.
        EXPECT_FALSE(Enabled(*general, G::kTypeCombo));
        EXPECT_FALSE(Enabled(*general, G::kDictionaryCombo));
        guitest::Screenshot(*app.GetMainFrame(), "standards_composite_details_251");
        ASSERT_TRUE(editor->GetDocument()->SaveObject(FALSE, FALSE)) << ::testing::PrintToString(app.BoxTexts());
        // The member row names its composite in COMPID, its own element in DEID, and takes the
        // dictionary D1 from the header.
        EXPECT_EQ(StoredRows("SELECT STDID, POSNO, DEID, REQUIRED FROM EDISTDDED WHERE COMPID = 'NE1'"),
                  (TextRows{{"D1", "1", "AB1", "M"}}));
        CloseEditor(*editor);
        EXPECT_EQ(BoxesSince(app, seen), Strings{});
    };
    EXPECT_EQ(RunProgram(), 0);
}

TEST_F(StdPartPagesAppTest, AStoredElementShowsItsTypeAndChecksOnlyAChangedCodeList) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        using G = CStdElemTabPageGeneral;
        std::size_t seen = 0;
        CEDIListTabView* list = OpenList(app, "EDI Standards", kElementsTab);
        ASSERT_NE(list, nullptr) << ::testing::PrintToString(app.BoxTexts());
        // XE1 has a special type that is offered because the element already uses it. OLD has a
        // type without a description, so only its code is shown. AB1 is the ordinary case and is
        // not offered the special type.
        const struct {
            Strings keys;
            std::string shown;
            bool offersSpecialUse;
        } elements[] = {{{"X", "XE1"}, "IS = interchange sender", true},
                        {{"D1", "OLD"}, "B4", false},
                        {{"D1", "AB1"}, "AN = alphanumeric ", false}};
        for (const auto& element : elements) {
            CEDIEditTabView* editor = RunListAction(app, *list, kElementsTab, CEDIObManager::actionOpen, element.keys);
            ASSERT_NE(editor, nullptr) << element.keys[1] << ::testing::PrintToString(app.BoxTexts());
            auto* general = dynamic_cast<G*>(editor->GetPage(kGeneralPage));
            ASSERT_NE(general, nullptr);
            EXPECT_EQ(general->GetDlgItemText(G::kTypeCombo), element.shown);
            EXPECT_EQ(Contains(ComboEntries(*general, G::kTypeCombo), "IS = interchange sender"),
                      element.offersSpecialUse)
                << element.keys[1];
            // None of the three is a composite, so the Details page is disabled for each of them.
            EXPECT_FALSE(editor->GetTabCtrl()->IsTabEnabled(kDetailsPage));
            // The id of a stored element is its key and cannot be edited here.
            EXPECT_FALSE(Enabled(*general, G::kElementEdit));
            if (element.keys[1] == "OLD") {
                // Its code list no longer exists, but it is not what changed.
                ClickSplashAway();
                general->GetDlgItem(G::kDescriptionEdit)->SetWindowText("Still imported");
                EXPECT_TRUE(editor->GetDocument()->SaveObject(FALSE, FALSE));
                // Now the code list itself is changed, so it is checked and the save is refused.
                general->GetDlgItem(G::kCodeListCombo)->SetWindowText("NOLIST");
                EXPECT_FALSE(editor->GetDocument()->SaveObject(FALSE, FALSE));
                EXPECT_EQ(BoxesSince(app, seen),
                          Strings{"15206 - The code list \"NOLIST\" does not exist. Please specify a different value."});
                // A code list that the small standard created for D1 passes the check, which shows
                // that the refusal was about the missing list and not about changing it.
                general->GetDlgItem(G::kCodeListCombo)->SetWindowText(StandardsFixture::CodeListName("D1", 1));
                EXPECT_TRUE(editor->GetDocument()->SaveObject(FALSE, FALSE));
                // The type B4 survives both saves, although the page has no description for it.
                EXPECT_EQ(StoredRows("SELECT DATATYPE, CODELIST, DESCRIPT FROM EDISTDDEH WHERE DEID = 'OLD'"),
                          (TextRows{{"B4", StandardsFixture::CodeListName("D1", 1), "Still imported"}}));
            }
            CloseEditor(*editor);
        }
        // The box for NOLIST was already consumed above, so opening and closing the three elements
        // must have caused no others.
        EXPECT_EQ(BoxesSince(app, seen), Strings{});
    };
    EXPECT_EQ(RunProgram(), 0);
}

TEST_F(StdPartPagesAppTest, NotesOfASegmentListItsPositionsTakeTheirRelationFromTheTypeAndAreNumberedInTheSave) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        using P = CStdNotesTabPageGen;
        CEDIListTabView* list = OpenList(app, "EDI Standards", kSegmentsTab);
        ASSERT_NE(list, nullptr) << ::testing::PrintToString(app.BoxTexts());
        // The action opens a list window and not an editor, so its result is not used and the list
        // is taken from the active view.
        RunListAction(app, *list, kSegmentsTab, CEDIObManager::actionStandardNotes, {"D1", "SG4"});
        auto* notes = dynamic_cast<CEDIListTabView*>(ActiveView(app));
        ASSERT_NE(notes, nullptr) << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(notes->GetDocument()->GetSection()->GetQuery()->GetRowCount(), 2);
        // The paragraph numbers are not typed. Position 10 already has N notes 1 and 2, so the new
        // N note becomes 3. The C note becomes 1, because the numbers are counted separately for
        // each type.
        const struct {
            const char* type;
            const char* relation;
            const char* related;
            TextRows stored;
        } added[] = {{"N", "P", "11", {{"10", "N", "3", "P", "11", "0", "Added"}}},
                     {"C", "CM", "0", {{"10", "C", "1", "CM", "0", "0", "Added"}}}};
        for (const auto& note : added) {
            SCOPED_TRACE(note.type);
            CEDIEditTabView* editor = RunListAction(app, *notes, 0, CEDIObManager::actionNew);
            ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
            auto* page = dynamic_cast<CStdSegNotesTabPageGen*>(editor->GetPage(kGeneralPage));
            ASSERT_NE(page, nullptr);
            // The layout supplies the control ids, so the checks do not depend on the dialog of
            // one kind of part; the composite's page is read through it too.
            const P::NotesLayout& layout = page->GetLayout();
            ASSERT_EQ(layout.relatedCombos.size(), 10u);
            // Sorted as texts.
            EXPECT_EQ(ComboEntries(*page, int(layout.positionCombo)), (Strings{"1", "10", "11", "2"}));
            // The related positions offer the same entries as the position itself plus 0, which
            // stands for no relation and is the starting value. They stay disabled until a type is
            // chosen.
            for (UINT related : layout.relatedCombos) {
                EXPECT_EQ(ComboEntries(*page, int(related)), (Strings{"0", "1", "10", "11", "2"}));
                EXPECT_EQ(page->GetDlgItemText(int(related)), "0");
                EXPECT_FALSE(Enabled(*page, int(related)));
            }
            EXPECT_FALSE(Enabled(*page, int(layout.relationCombo)));
            // Nothing chosen for the user.
            for (UINT key : {layout.positionCombo, layout.typeCombo, layout.relationCombo})
                EXPECT_EQ(page->GetDlgItemText(int(key)), "") << key;
            ClickSplashAway();
            Choose(*page, int(layout.typeCombo), "S");
            // Type S allows a single relation, so it is filled in and locked, and the related
            // positions stay disabled.
            EXPECT_EQ(ComboEntries(*page, int(layout.relationCombo)), Strings{"SE"});
            EXPECT_EQ(page->GetDlgItemText(int(layout.relationCombo)), "SE");
            EXPECT_FALSE(Enabled(*page, int(layout.relationCombo)));
            EXPECT_FALSE(Enabled(*page, int(layout.relatedCombos.back())));
            // Going from S to N shows that the choices are rebuilt on each change of type: the
            // five relations replace SE and the fields become available again.
            Choose(*page, int(layout.typeCombo), "N");
            EXPECT_EQ(ComboEntries(*page, int(layout.relationCombo)), (Strings{"C", "E", "L", "P", "R"}));
            EXPECT_TRUE(Enabled(*page, int(layout.relationCombo)));
            EXPECT_TRUE(Enabled(*page, int(layout.relatedCombos.back())));
            // The type must be chosen before the relation, because it decides which relations are
            // offered. This choice also replaces the N used for the checks above.
            Choose(*page, int(layout.positionCombo), "10");
            Choose(*page, int(layout.typeCombo), note.type);
            Choose(*page, int(layout.relationCombo), note.relation);
            // For the C note the related position is expected as 0, which the field already shows,
            // so nothing is chosen.
            if (std::string(note.related) != "0")
                Choose(*page, int(layout.relatedCombos.front()), note.related);
            page->GetDlgItem(int(layout.noteEdit))->SetWindowText("Added");
            if (std::string(note.type) == "N")
                guitest::Screenshot(*app.GetMainFrame(), "standards_segment_note_109");
            ASSERT_TRUE(editor->GetDocument()->SaveObject(FALSE, FALSE))
                << ::testing::PrintToString(app.BoxTexts());
            // The text Added leaves out the two notes from SetUp, and the type leaves out the note
            // added in the other round, so exactly one row is expected.
            EXPECT_EQ(StoredRows("SELECT POSNO, NOTETYPE, PARAGRAPHNO, RELCODE, RELN01, RELN02, NOTEDESC "
                                 "FROM EDISTDSGN WHERE SEGID = 'SG4' AND NOTEDESC = 'Added' AND NOTETYPE = '" +
                                 std::string(note.type) + "'"),
                      note.stored);
            // The type decided the note's number, and after the save it can no longer be changed.
            EXPECT_FALSE(Enabled(*page, int(layout.typeCombo)));
            CloseEditor(*editor);
        }

        // A composite's notes relate to its five positions.
        list = OpenList(app, "EDI Standards", kElementsTab);
        ASSERT_NE(list, nullptr);
        RunListAction(app, *list, kElementsTab, CEDIObManager::actionStandardNotes, {"D1", "C001"});
        notes = dynamic_cast<CEDIListTabView*>(ActiveView(app));
        ASSERT_NE(notes, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CEDIEditTabView* editor = RunListAction(app, *notes, 0, CEDIObManager::actionNew);
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        auto* page = dynamic_cast<CStdCDNotesTabPageGen*>(editor->GetPage(kGeneralPage));
        ASSERT_NE(page, nullptr);
        // A segment's notes offered ten related positions, so the two pages differ in size
        // although they are read in the same way.
        EXPECT_EQ(page->GetLayout().relatedCombos.size(), 5u);
        // These are the positions of the members that C001 has in the small standard.
        EXPECT_EQ(ComboEntries(*page, int(page->GetLayout().positionCombo)), (Strings{"1", "2", "3"}));
        guitest::Screenshot(*app.GetMainFrame(), "standards_composite_note_110");
        // This note is given up without being saved. Clearing the flag lets the editor close
        // without a box, which the last check of the steps requires.
        editor->GetDocument()->SetModifiedFlag(FALSE);
        CloseEditor(*editor);
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
    };
    EXPECT_EQ(RunProgram(), 0);
}

} // namespace
