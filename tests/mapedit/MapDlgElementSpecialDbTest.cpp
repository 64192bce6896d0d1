// The element special handling dialog over a stored send or receive map (offscreen; SQLite and PostgreSQL),
// opened by a small stand-in for the element editor: the date formats of each direction, the lists of code
// lists, translation tables and field exits with the element's length range, a name that is gone, and what
// OK and Cancel leave in the editor's work row.
#include "mapedit/MapDlgElementSpecial.h"
#include "mapedit/MapElementEditorContext.h"
#include "mapedit/MapElementObject.h"
#include "mapedit/MapHeaderObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/DialogScripts.h"
#include "tests/mapedit/MapTabPageDetailsFixture.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/support/MemoryStateRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace mapdetailstest;
using S = CDlgMapElementSpecial;
using E = CMapElementObject;

// The element editor as the dialog sees it: its window, element, field and map type, and its work row.
struct EditorStandIn : IMapElementEditorContext {
    // Each override hands back the member below by reference or pointer, so a test sets up the
    // dialog's view of the editor by writing those members before Run.
    CWnd* EditorWindow() override { return window; }
    const MapElementInfo& ElementInfo() const override { return element; }
    const MapFieldAttributes& FieldAttributes() const override { return field; }
    LONG MapType() const override { return mapType; }
    CEDIObRow* WorkRow() override { return row; }
    BOOL ElementAttributesAlwaysOpen() const override { return FALSE; }
    BOOL FieldAttributesAlwaysOpen() const override { return FALSE; }

    // Neither pointer is owned here. Both are null until OpenMapping sets them: the window belongs
    // to the opened map view, the row to the fixture's m_work.
    CWnd* window = nullptr;
    MapElementInfo element;
    MapFieldAttributes field;
    LONG mapType = 0;
    CEDIObRow* row = nullptr;
};

// Snapshot of the dialog's controls that Run takes before its script touches anything. If the
// dialog never opens, the fields keep these empty and false defaults.
struct Opened {
    Texts entries;
    std::string chosen;
    bool listEnabled = false;
    bool positionEnabled = false;
    std::string group;
};

// The usual order in a test is to adjust m_editor, call OpenMapping, call Run with a script that
// ends in OK or Cancel, then check the work row. A test that loops over cases calls DropMap before
// the next OpenMapping, because every case writes the same map M1.
class MapDlgElementSpecialDbTest : public MapTabPageDetailsTest {
protected:
    void SetUp() override {
        MapTabPageDetailsTest::SetUp();
        // GoogleTest goes on after a skip or failure in the base SetUp, so the inserts below must
        // not run without a usable database.
        if (IsSkipped() || HasFailure())
            return;
        // Code lists by their length (FLD1LEN); translation tables by the length of the value they give
        // the element: FLD2LEN of a forward table, FLD1LEN of a reverse one. The element takes 2 to 6.
        for (const char* table :
             {"'CLSHORT', 'V', '1', '20'", "'CLMID', 'V', '4', '20'", "'ALPHA', 'V', '2', '1'",
              "'CLZED', 'V', '6', ''", "'CLLONG', 'V', '9', '2'", "'FWD1', 'T', '20', '3'",
              "'FWDBIG', 'T', '3', '12'", "'REV1', 'R', '5', '30'", "'REVBIG', 'R', '40', '4'"})
            Insert("EDIPSTD", "TBLID, TBLTYPE, FLD1LEN, FLD2LEN, TBLDSC, LOGLOCK",
                   std::string(table) + ", 'Table', ''");
        // The two exits differ in ADUEFLD: the tests expect MYEXIT with 'Y' in the list of field
        // exits, and PREONLY with 'N' never appears in it.
        Insert("EDIPSAD", "LOGPGNM, DESCRIPT, ADUEFLD, LOGLOCK", "'MYEXIT', 'Check', 'Y', ''");
        Insert("EDIPSAD", "LOGPGNM, DESCRIPT, ADUEFLD, LOGLOCK", "'PREONLY', 'Before', 'N', ''");
        m_editor.element.deId = "324";
        m_editor.element.dataType = "AN";
        // Both bounds are inclusive. ALPHA (2), CLMID (4) and CLZED (6) fit, while CLSHORT (1) and
        // CLLONG (9) do not; of the tables FWD1 (3) and REV1 (5) fit, while FWDBIG (12) and REVBIG
        // (40) do not. The expected lists in the tests rest on these numbers.
        m_editor.element.minLength = "2";
        m_editor.element.maxLength = "6";
        // A field that is not of dates, like the element above. The test of dates sets both types
        // to DT, since position and length can be enabled otherwise.
        m_editor.field.texts[MapFieldAttributes::field] = "ORDNO";
        m_editor.field.texts[MapFieldAttributes::dataType] = "AN";
    }

    void TearDown() override {
        // The work row was created from an object of the open map, so it goes before the base
        // class takes its own state down.
        m_work.reset();
        MapTabPageDetailsTest::TearDown();
    }
    // The editor and the stored map go, for the next case of a table.
    void DropMap() {
        // The row goes before the editor whose object created it. Afterwards m_editor still holds
        // the old window and row pointers, so OpenMapping has to come before the next Run.
        m_work.reset();
        CloseEditor();
        // Only the map's own tables are emptied, the elements first and the header last. The code
        // lists, translation tables and exits from SetUp stay for the next case.
        for (const char* table : {"EDIMAPELE", "EDIMAPSEG", "EDIMAPHEAD"})
            Execute("DELETE FROM " + Qualified(table));
    }

    // Map M1 of the direction (locked by the user given) with one element mapping on BEG02, whose special
    // handling columns are set as given (an SQL SET list, or empty); opens it and makes the editor's work
    // row from the mapping.
    void OpenMapping(LONG mapType, const std::string& set = "", const std::string& lock = "") {
        // Map type 0 is written as a send map, any other value as a receive map. The same number
        // goes to m_editor.mapType below, so the stored map and the editor agree on the direction.
        WriteMap("M1", "ORDERS", lock, "850", mapType == 0 ? "S" : "R");
        Segment("M1", "1, 10, 1", "0, 0, 0");
        Element("M1", "1, 10, 1", "2, 0, 0, 1", "ORDER\\ORDHDR", "ORDNO");
        // The set text goes into the statement as it stands, so string values bring their own
        // quotes. The update has to run before OpenDetails, which reads the mapping from the
        // database.
        if (!set.empty())
            Execute("UPDATE " + Qualified("EDIMAPELE") + " SET " + set + " WHERE MAPID = 'M1'");
        D* page = OpenDetails("M1");
        // The ASSERT macros leave the function with a plain return, which is why this helper
        // returns void and hands its result over in m_work and m_editor.
        ASSERT_NE(page, nullptr);
        // The mapping as the page reads it when the editor opens on it.
        CEDIObject* mappings = nullptr;
        CEDIObRow* stored = nullptr;
        // The first child row is the mapping wanted, as only one element was written for M1.
        ASSERT_TRUE(m_manager->GetObject()->GetCurrentRow()->OpenChildFirstRow(
            CMapHeaderObject::kDetailRelations[2], mappings, stored, FALSE, -1, FALSE, nullptr, nullptr));
        ASSERT_NE(stored, nullptr);
        CEDIObRow* copy = nullptr;
        // The new row comes from the same object as the stored one and so has the same columns.
        // m_work takes it over at once, so a failing assertion below does not leak it.
        ASSERT_TRUE(stored->GetObject()->CreateNewRow(copy, FALSE));
        m_work.reset(copy);
        ASSERT_TRUE(m_work->CopyFrom(*stored));
        // The copied values must not count as edits: later checks read the modified marks to see
        // what the dialog wrote.
        m_work->ClearModified();
        m_editor.window = m_view->GetParentFrame();
        m_editor.mapType = mapType;
        m_editor.row = m_work.get();
        // Drops whatever was reported while the map was opened, so that a later TakeMessages
        // returns only the dialog's own messages.
        TakeMessages();
    }

    // Runs the dialog on the editor's work row with the script; what it showed when it opened is kept.
    INT_PTR Run(const std::function<void(S&)>& script, Opened* opened = nullptr) {
        // The script has to be registered before DoModal, which returns only when the dialog is
        // closed. It is found by the template id.
        ScriptedDialogs scripts;
        scripts.On(S::kTemplateId, [&](CWnd& window) {
            auto& dialog = static_cast<S&>(window);
            // The snapshot comes before the script, so it shows the dialog as Init and the opening
            // left it, even when the script changes the selection at once.
            if (opened != nullptr) {
                opened->entries = Entries(dialog, S::kList);
                opened->chosen = dialog.GetDlgItem(S::kList)->GetWindowText();
                opened->listEnabled = Enabled(dialog, S::kList);
                opened->positionEnabled = Enabled(dialog, S::kPosition);
                opened->group = dialog.GetDlgItem(S::kGroup)->GetWindowText();
            }
            script(dialog);
        });
        S dialog(m_editor);
        // When Init refuses, the dialog is not shown and the script does not run. The result -2 is
        // neither IDOK nor IDCANCEL, so a test that compares the result fails.
        if (!dialog.Init(m_work.get()))
            return -2;
        return dialog.DoModal();
    }
    // The radio button clicked with the mouse, so that it shows checked as for the user.
    static void ClickKind(CWnd& dialog, int button) {
        // The click lands near the top left corner of the control. The pending events are then
        // handled, so the list and the edit fields have followed the new kind before the script
        // reads them.
        ui::ClickMouse(*dialog.GetDlgItem(button), CPoint{4, 4});
        ui::ProcessPendingEvents();
    }
    // A press of the button with the mouse.
    static void Press(CWnd& dialog, int button) {
        CWnd& control = *dialog.GetDlgItem(button);
        CRect rect;
        // The client rectangle starts at 0, 0, so its centre is already in the control's own
        // coordinates, as the click needs.
        control.GetClientRect(&rect);
        ui::ClickMouse(control, rect.CenterPoint());
        ui::ProcessPendingEvents();
    }
    // The list opened with a click on it and closed with Escape, as the user looks at it.
    static void OpenList(CWnd& dialog) {
        Press(dialog, S::kList);
        // Escape goes to the window that has the focus, which is the open list. It is meant to
        // close the list only; the test of damaged lengths checks that the dialog is still open
        // afterwards.
        ui::PressKeyWhereFocused(VK_ESCAPE);
        ui::ProcessPendingEvents();
    }
    static std::string Selected(CWnd& dialog) {
        auto& combo = static_cast<CComboBox&>(*dialog.GetDlgItem(S::kList));
        std::string text;
        // With nothing selected the index is negative and the result is an empty string, which the
        // tests use as the sign for no choice.
        if (combo.GetCurSel() >= 0)
            combo.GetLBText(combo.GetCurSel(), text);
        return text;
    }
    // Reads the editor's row and not the dialog, so after OK it shows what was really handed back,
    // and after Cancel that nothing was.
    std::string Work(int field) const { return RowText(m_work.get(), field); }

    EditorStandIn m_editor;
    std::unique_ptr<CEDIObRow> m_work;
};

// The same format text is stored under a different code for each direction: yyyymmdd becomes 9 in
// a send map and 24 in a receive map. A fixed code for each text would fail one of the two cases.
TEST_P(MapDlgElementSpecialDbTest, TheDateFormatsAreThoseOfTheMapsDirectionSortedAndTheChosenCodeIsStored) {
    struct Case {
        LONG mapType;
        std::size_t formats;
        bool yymmdd;
        std::string group;
        std::string yyyymmdd;
    };
    for (const Case& c : {Case{0, 16, true, "Concatenation", "9"}, Case{1, 15, false, "Substring", "24"}}) {
        SCOPED_TRACE(c.mapType);
        OpenMapping(c.mapType);
        Texts formats;
        // Starts as true, so the check for false below also fails if the script never ran.
        bool positionEnabled = true;
        Opened opened;
        EXPECT_EQ(Run(
                      [&](S& dialog) {
                          ClickKind(dialog, S::kDateEdit);
                          formats = Entries(dialog, S::kList);
                          // Joined with "or", so a single false proves that both fields are
                          // disabled.
                          positionEnabled = Enabled(dialog, S::kPosition) || Enabled(dialog, S::kLength);
                          guitest::ScreenshotWithPopups(dialog,
                                                        "element_special_date_" + std::to_string(c.mapType));
                          Choose(dialog, S::kList, "yyyymmdd");
                          Click(dialog, IDOK);
                      },
                      &opened),
                  IDOK)
            << m_messages->AllTexts();
        EXPECT_EQ(opened.group, c.group);
        // The mapping was stored without special handling, so the list has nothing to offer until
        // a kind is clicked.
        EXPECT_FALSE(opened.listEnabled);
        EXPECT_EQ(formats.size(), c.formats);
        EXPECT_TRUE(std::is_sorted(formats.begin(), formats.end()));
        EXPECT_EQ(Count(formats, "yymmdd"), c.yymmdd ? 1 : 0);
        EXPECT_FALSE(positionEnabled);
        EXPECT_EQ(Work(E::kDateEditField), c.yyyymmdd);
        // Without this the next case would write M1 a second time.
        DropMap();
    }
}

TEST_P(MapDlgElementSpecialDbTest, AFieldAndAnElementOfDatesKeepPositionAndLengthDisabledForEveryKind) {
    m_editor.field.texts[MapFieldAttributes::dataType] = "DT";
    m_editor.element.dataType = "DT";
    OpenMapping(0);
    std::vector<bool> enabled;
    Run([&](S& dialog) {
        // Goes through the kinds in one dialog, ending with none, so a kind that enabled the
        // fields and left them so would show up too.
        for (int button : {S::kCodeList, S::kTranslationTable, S::kFieldExit, S::kDateEdit, S::kNone}) {
            ClickKind(dialog, button);
            enabled.push_back(Enabled(dialog, S::kPosition) || Enabled(dialog, S::kLength));
        }
        guitest::Screenshot(dialog, "element_special_dates");
        Click(dialog, IDCANCEL);
    });
    // Comparing with five values also catches a script that did not run, which would leave the
    // vector empty.
    EXPECT_EQ(enabled, std::vector<bool>(5, false));
}

TEST_P(MapDlgElementSpecialDbTest, CodeListTakesTheElementsListAtOnceAndOffersOnlyListsOfTheElementsLength) {
    struct Case {
        std::string elementList;
        std::string selected;
    };
    // The element's own list; none (the drop-down opens for a choice); one outside the length range.
    for (const Case& c : {Case{"CLMID", "CLMID"}, Case{"", ""}, Case{"CLLONG", ""}}) {
        SCOPED_TRACE(c.elementList);
        // Changed before the dialog exists. CLLONG has length 9, above the maximum of 6, so it is
        // neither offered nor taken over.
        m_editor.element.codeList = c.elementList;
        OpenMapping(0);
        Texts offered;
        std::string selected;
        bool positionEnabled = false;
        Run([&](S& dialog) {
            ClickKind(dialog, S::kCodeList);
            offered = Entries(dialog, S::kList);
            selected = Selected(dialog);
            positionEnabled = Enabled(dialog, S::kPosition);
            guitest::ScreenshotWithPopups(dialog, "element_special_codelist_" +
                                                      (c.elementList.empty() ? "none" : c.elementList));
            // OK is accepted without a choice as well: the column then stays empty, as the cases
            // with no selected name expect.
            Click(dialog, IDOK);
        });
        // The order is by name and not by insertion, since ALPHA was inserted after CLMID. The
        // same three are offered whichever list the element itself has.
        EXPECT_EQ(offered, (Texts{"ALPHA", "CLMID", "CLZED"}));
        EXPECT_EQ(selected, c.selected);
        EXPECT_EQ(Work(E::kCodeListField), c.selected);
        EXPECT_TRUE(positionEnabled);
        DropMap();
    }
}

TEST_P(MapDlgElementSpecialDbTest, AStoredNameIsListedAloneUntilTheListOpensAndThenOnce) {
    struct Case {
        std::string set;
        Texts atOpening;
        Texts dropped;
    };
    // SetUp adds no rows for the first three names, only for MYEXIT. They are therefore listed at
    // opening in both exit cases, while MYEXIT is there at opening only when it is the stored
    // exit.
    const Texts exits{"EDICHKI", "EDICHKU", "EDIQQF", "MYEXIT"};
    for (const Case& c :
         {Case{"CODELIST = 'CLZED'", {"CLZED"}, {"ALPHA", "CLMID", "CLZED"}},
          Case{"TRANTABLE = 'REV1'", {"REV1"}, {"FWD1", "REV1"}}, Case{"USEREXIT = 'MYEXIT'", exits, exits},
          Case{"USEREXIT = 'EDICHKU'", {"EDICHKI", "EDICHKU", "EDIQQF"}, exits}}) {
        SCOPED_TRACE(c.set);
        OpenMapping(0, c.set);
        Opened opened;
        Texts dropped;
        std::string chosen;
        Run(
            [&](S& dialog) {
                // Opening the list is what brings in the full set of names. For CLZED it grows
                // from one entry to three, and the stored name must not appear twice.
                DropDown(dialog, S::kList);
                dropped = Entries(dialog, S::kList);
                chosen = Selected(dialog);
                Click(dialog, IDCANCEL);
            },
            &opened);
        EXPECT_EQ(opened.entries, c.atOpening);
        EXPECT_EQ(dropped, c.dropped);
        // Filling the list again must not lose or change the selection made at opening.
        EXPECT_EQ(chosen, opened.chosen);
        EXPECT_TRUE(opened.listEnabled);
        EXPECT_EQ(TakeMessages(), std::vector<UINT>{});
        DropMap();
    }
}

TEST_P(MapDlgElementSpecialDbTest, ADeletedTranslationTableIsReportedWithTheColumnsCaptionAndEmptied) {
    // No table of this name was inserted, so the lookup of the stored name fails when the dialog
    // opens.
    OpenMapping(0, "TRANTABLE = 'GONE'");
    Opened opened;
    EXPECT_EQ(Run(
                  [&](S& dialog) {
                      guitest::Screenshot(dialog, "element_special_gone");
                      Choose(dialog, S::kList, "FWD1");
                      Click(dialog, IDOK);
                  },
                  &opened),
              IDOK)
        << m_messages->AllTexts();
    EXPECT_EQ(m_messages->TextOf(15525), "15525 - The Translation Table for this data element mapping no "
                                         "longer exists.  It was \"GONE\".  Please "
                                         "specify an alternate selection.");
    // With no valid name to show alone, the list already holds every table that fits, and nothing
    // is chosen until the user picks one.
    EXPECT_EQ(opened.entries, (Texts{"FWD1", "REV1"}));
    EXPECT_EQ(opened.chosen, "");
    EXPECT_EQ(Work(E::kTranslationTableField), "FWD1");
}

// A translation table the mapping already has stays listed and chosen though the element's length range
// would not offer it; the whole list, once opened, holds it once.
TEST_P(MapDlgElementSpecialDbTest, AStoredTranslationTableOutsideTheElementsLengthsStaysChosen) {
    // FWDBIG is a forward table, so its FLD2LEN of 12 counts, which is above the element's maximum
    // of 6.
    OpenMapping(0, "TRANTABLE = 'FWDBIG'");
    Opened opened;
    Texts dropped;
    EXPECT_EQ(Run(
                  [&](S& dialog) {
                      OpenList(dialog);
                      dropped = Entries(dialog, S::kList);
                      EXPECT_EQ(Selected(dialog), "FWDBIG");
                      Press(dialog, IDOK);
                  },
                  &opened),
              IDOK)
        << m_messages->AllTexts();
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{}) << m_messages->AllTexts();
    EXPECT_EQ(opened.entries, Texts{"FWDBIG"});
    EXPECT_EQ(opened.chosen, "FWDBIG");
    // The stored table is placed in name order between the two that fit. REVBIG is also too long
    // but is not stored in the mapping, so it stays out.
    EXPECT_EQ(dropped, (Texts{"FWD1", "FWDBIG", "REV1"}));
    EXPECT_EQ(Work(E::kTranslationTableField), "FWDBIG");
}

// A table whose stored length is no number is left out of the list and named once; the dialog stays open
// and the user picks another.
TEST_P(MapDlgElementSpecialDbTest, ATableWhoseLengthIsNotANumberIsLeftOutAndNamed) {
    // One damaged table for each kind of list: the mapping's stored setting, the row to insert,
    // its name, the list expected once opened, the entry then picked and the column it lands in.
    struct Case {
        const char* set;
        const char* damaged;
        const char* name;
        Texts dropped;
        const char* picked;
        int column;
    };
    // The damage is in the length that counts for the kind: FLD2LEN 'x2' for the forward table,
    // FLD1LEN '4 4' for the code list. In '4 4' the leading digit must not pass as 4, which would
    // lie within 2 to 6.
    const Case cases[] = {
        {"TRANTABLE = 'FWD1'",
         "'FWDBAD', 'T', '3', 'x2'",
         "FWDBAD",
         {"FWD1", "REV1"},
         "REV1",
         E::kTranslationTableField},
        {"CODELIST = 'CLMID'",
         "'CLBAD', 'V', '4 4', '1'",
         "CLBAD",
         {"ALPHA", "CLMID", "CLZED"},
         "ALPHA",
         E::kCodeListField},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        Insert("EDIPSTD", "TBLID, TBLTYPE, FLD1LEN, FLD2LEN, TBLDSC, LOGLOCK",
               std::string(c.damaged) + ", 'Table', ''");
        OpenMapping(0, c.set);
        Texts dropped;
        EXPECT_EQ(Run([&](S& dialog) {
                      // The mapping's own valid name is listed alone at first, so the damaged row
                      // is met only when the whole list is read here.
                      OpenList(dialog);
                      // The dialog stays open for the user to choose.
                      ASSERT_FALSE(dialog.IsDialogEnded());
                      dropped = Entries(dialog, S::kList);
                      Choose(dialog, S::kList, c.picked);
                      Press(dialog, IDOK);
                  }),
                  IDOK)
            << m_messages->AllTexts();
        const std::string name = c.name;
        EXPECT_NE(m_messages->AllTexts().find("15526 - The length stored for \"" + name +
                                              "\" is not a number.  It is left out of the list."),
                  std::string::npos)
            << m_messages->AllTexts();
        // Exactly one message is expected, although the script goes back to the list to choose
        // after having opened it.
        EXPECT_EQ(TakeMessages(), std::vector<UINT>{15526});
        EXPECT_EQ(dropped, c.dropped);
        EXPECT_EQ(Work(c.column), c.picked);
        // DropMap leaves this table alone, so the damaged row is removed here and each case sees
        // only its own.
        Execute("DELETE FROM " + Qualified("EDIPSTD") + " WHERE TBLID = '" + name + "'");
        DropMap();
    }
}

TEST_P(MapDlgElementSpecialDbTest, OnAMapLockedByAnotherUserAGoneTableIsShownAsStoredAndOnlyCancelWorks) {
    // The third argument puts another user's lock on the map, which makes the dialog read-only.
    OpenMapping(0, "TRANTABLE = 'GONE'", "OTHER");
    std::vector<bool> enabled;
    Opened opened;
    EXPECT_EQ(Run(
                  [&](S& dialog) {
                      for (int id : {S::kNone, S::kDateEdit, S::kCodeList, S::kTranslationTable,
                                     S::kFieldExit, S::kList, S::kPosition, S::kLength, IDOK, IDCANCEL})
                          enabled.push_back(Enabled(dialog, id));
                      Click(dialog, IDCANCEL);
                  },
                  &opened),
              IDCANCEL);
    // The values follow the order of the ids in the script, so the single true at the end is
    // Cancel.
    EXPECT_EQ(enabled,
              (std::vector<bool>{false, false, false, false, false, false, false, false, false, true}));
    // Unlike on a map that can be edited, the missing name stays visible and message 15525 is not
    // raised, since the user could not pick another table here.
    EXPECT_EQ(opened.chosen, "GONE");
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{});
    EXPECT_EQ(Work(E::kTranslationTableField), "GONE");
}

TEST_P(MapDlgElementSpecialDbTest, OkCopiesOnlyTheChangedColumnsAndDateEditBecomesZeroForACodeList) {
    m_editor.element.codeList = "CLMID";
    OpenMapping(0, "DATEEDIT = 9, SNIPET = 'X'");
    // An edit in the editor made after the dialog took its copy is not overwritten.
    const std::string snippet = "&IF(A NE 'X') \\B\\\\";
    ASSERT_TRUE(WriteRowText(m_work.get(), E::kSnippetField, snippet, FALSE));
    // Clears the mark that the write above leaves, so the list of modified columns at the end
    // holds only what OK wrote.
    m_work->ClearModified();
    Opened opened;
    EXPECT_EQ(Run(
                  [&](S& dialog) {
                      // The element's list CLMID is taken over by this click alone, so OK can
                      // follow without a choice.
                      ClickKind(dialog, S::kCodeList);
                      Click(dialog, IDOK);
                  },
                  &opened),
              IDOK)
        << m_messages->AllTexts();
    // The stored 9 is shown as its format text, the reverse of what the test of the date formats
    // checks for a send map.
    EXPECT_EQ(opened.chosen, "yyyymmdd");
    // The date edit column is reset to the number 0 and not emptied.
    EXPECT_EQ(Work(E::kDateEditField), "0");
    EXPECT_EQ(Work(E::kCodeListField), "CLMID");
    EXPECT_EQ(Work(E::kSnippetField), snippet);
    std::vector<int> modified;
    // The columns are visited in rising order, so the expected vector has to name the code list
    // column before the date edit column. An unchanged column that was written back and marked
    // would appear here as an extra entry.
    for (int field = 0; field < m_work->GetObject()->GetFieldCount(); ++field)
        if (m_work->IsColumnModified(field))
            modified.push_back(field);
    EXPECT_EQ(modified, (std::vector<int>{E::kCodeListField, E::kDateEditField}));
}

TEST_P(MapDlgElementSpecialDbTest, CancelLeavesTheEditorsWorkRowAndTheMapsModifiedFlagAsTheyWere) {
    OpenMapping(0, "USEREXIT = 'MYEXIT', SUBCATPOS = 2, SUBCATLENGTH = 3");
    EXPECT_EQ(Run([&](S& dialog) {
                  // Two changes of kind and a choice give the dialog something to throw away; a
                  // Cancel on an untouched dialog would prove little.
                  ClickKind(dialog, S::kTranslationTable);
                  Choose(dialog, S::kList, "REV1");
                  ClickKind(dialog, S::kDateEdit);
                  Click(dialog, IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_EQ(Work(E::kFieldExitField), "MYEXIT");
    EXPECT_EQ(Work(E::kTranslationTableField), "");
    EXPECT_EQ(Work(E::kSubstringPositionField), "2");
    EXPECT_EQ(Work(E::kSubstringLengthField), "3");
    // The values alone are not enough: a row written and then restored could still be marked as
    // modified and make the editor ask to save.
    EXPECT_FALSE(m_work->IsModified());
    EXPECT_FALSE(m_manager->IsModified());
}

TEST_P(MapDlgElementSpecialDbTest, TheFirstOpeningIsCentredOverTheEditorAndTheNextWhereTheUserLeftIt) {
    // Keeps the saved window states in memory for this test. It has to outlive both runs, as the
    // second one reads the position that the first one left.
    MemoryStateRegistry states;
    OpenMapping(0);
    // Moves the editor to a place of its own, with its centre at 390, 280 if placed as asked. The
    // real rectangle is read back below and used for the comparison.
    m_view->GetParentFrame()->MoveWindow(40, 30, 700, 500);
    CRect editor;
    m_view->GetParentFrame()->GetWindowRect(&editor);
    CRect first;
    Run([&](S& dialog) {
        dialog.GetWindowRect(&first);
        // Keeps the size and changes only the position, to a corner that the second opening can be
        // recognised by. Cancel is enough to have the position remembered.
        dialog.MoveWindow(90, 110, first.Width(), first.Height());
        ui::ProcessPendingEvents();
        Click(dialog, IDCANCEL);
    });
    CRect second;
    Run([&](S& dialog) {
        dialog.GetWindowRect(&second);
        Click(dialog, IDCANCEL);
    });
    // One pixel of tolerance, as halving an odd width or height rounds.
    EXPECT_NEAR(first.CenterPoint().x, editor.CenterPoint().x, 1);
    EXPECT_NEAR(first.CenterPoint().y, editor.CenterPoint().y, 1);
    EXPECT_EQ(states.records.count(S::kStateKey), 1U);
    EXPECT_EQ(second.left, 90);
    EXPECT_EQ(second.top, 110);
}

// Runs each test twice, with an empty qualifier and with qual1. GoogleTest does not accept an
// empty name for a parameter, so the empty one is shown as none.
INSTANTIATE_TEST_SUITE_P(Qualifier, MapDlgElementSpecialDbTest, ::testing::Values("", "qual1"),
                         [](const auto& info) { return info.param.empty() ? "none" : info.param; });

} // namespace
