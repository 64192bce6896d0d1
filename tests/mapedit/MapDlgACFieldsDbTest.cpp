// The Application Control Fields dialog over a stored send map (offscreen; SQLite and PostgreSQL): the rows
// it takes and the ones it refuses when it opens, dropped fields and their lengths, a map the user has not
// locked, Cancel, and what OK hands back to the page's rows and the save writes.
#include "mapedit/MapDlgACFields.h"
#include "mapedit/MapDlgQualElementRun.h"
#include "platform/grid/GXStyle.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"
#include "tests/mapedit/MapTabPageDetailsFixture.h"
#include "tests/platform/ui/GuiTestEnvironment.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace mapdetailstest;

// The relation through which Load asks the map's row for its application control field rows.
constexpr int kApplControlRelation = 21;
// Column positions counted from 0, in the order Stored lists them: MAPID, UNIQUEID, SEQNO, PATH,
// FIELD, LENGTH. A change in the table's column order has to be followed here, because the row
// checks read by position.
constexpr int kSeqNo = 2;
constexpr int kField = 4;
constexpr int kLength = 5;
using Row = CDlgMapACFieldsGridRow;

// A test writes a map, adds rows with Stored, reads them with Load and then opens the dialog with
// Run. Load has to come before Run, since it fills m_object and m_rows, which are what the dialog
// works on. Tests that check the database afterwards call Save first, because OK changes the rows
// in memory.
class MapDlgACFieldsDbTest : public MapTabPageDetailsTest {
protected:
    void SetUp() override {
        MapTabPageDetailsTest::SetUp();
        // The base class may skip or fail the test, and then the database used below can't be
        // relied on.
        if (IsSkipped() || HasFailure())
            return;
        // Types and lengths picked to separate the length rules: B1, I2 and P3 fields get 10
        // whatever their own length, the ID field keeps its 12, and the AN field of 50 is cut to
        // 35.
        DataFormatFixture fields(m_db->Direct(), m_db->Qualifier());
        for (const auto& [name, type, length] :
             {std::tuple{"BIN1", "B1", 4}, std::tuple{"INT2", "I2", 6}, std::tuple{"PACK3", "P3", 5},
              std::tuple{"IDENT", "ID", 12}, std::tuple{"WIDE", "AN", 50}})
            fields.Field(DataFormatFixture::kSampleDictionary, name, type, length);
    }

    // Inserts straight into the table, past the dialog's own checks, so a test can store what the
    // dialog would refuse, such as a ninth row or a field that is not defined. Call it before
    // Load, or the page's rows won't include it. Literals and variables are stored with an empty
    // path.
    void Stored(const std::string& map, int id, int seqNo, const std::string& path, const std::string& field,
                int length) {
        Insert("EDIMAPAPPLCNTL", "MAPID, UNIQUEID, SEQNO, PATH, FIELD, LENGTH",
               SqlText(map) + ", " + std::to_string(id) + ", " + std::to_string(seqNo) + ", " +
                   SqlText(path) + ", " + SqlText(field) + ", " + std::to_string(length));
    }
    // Opens the map and reads its application control field rows as the page does.
    bool Load(const std::string& map) {
        D* page = OpenDetails(map);
        if (page == nullptr)
            return false;
        // Pointers from an earlier Load are dropped first, so the tests that load twice index only
        // the rows of the latest one.
        m_rows.clear();
        m_object = nullptr;
        return page->GetRow()->ReadChildRows(kApplControlRelation, m_object, m_rows, -1, FALSE, nullptr,
                                             nullptr) != FALSE;
    }
    // Runs the dialog on the rows with a drop (or none); the script acts while it is open.
    INT_PTR Run(std::function<void(CDlgMapACFields&)> script, const std::string& path = "",
                const std::string& field = "", std::function<void(ScriptedDialogs&)> inner = {}) {
        // The scripts have to exist before the dialog starts, because the call at the end does not
        // return until the dialog is closed. Scripts for dialogs opened from inside this one are
        // registered first through inner.
        ScriptedDialogs scripts;
        if (inner)
            inner(scripts);
        scripts.On(CDlgMapACFields::kTemplateId, [&](CWnd& window) {
            auto& dialog = static_cast<CDlgMapACFields&>(window);
            script(dialog);
            // A script that leaves the dialog open gets Cancel pressed for it. Without that the
            // modal run would never return, and it is also why a script that only reads the dialog
            // ends in IDCANCEL.
            if (!dialog.IsDialogEnded())
                dialog.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
        });
        return RunMapApplControlFieldsDialog(m_object, &m_rows, path, field);
    }
    // Lists the entries as "FIELD/LENGTH" in the dialog's order, leaving out rows that are gone.
    // The size of GetEntries can therefore be larger than this list.
    static std::vector<std::string> Fields(CDlgMapACFields& dialog) {
        std::vector<std::string> fields;
        for (const CDlgMapACFields::Entry& entry : dialog.GetEntries())
            if (!entry.row->IsGone())
                fields.push_back(RowText(entry.row, kField) + "/" + RowText(entry.row, kLength));
        return fields;
    }
    // SendMessage returns after the click has been handled, so callers can look at the result on
    // their next line.
    static void Press(CDlgMapACFields& dialog, int id) { dialog.GetDlgItem(id)->SendMessage(BM_CLICK); }
    static void SelectLine(CDlgMapACFields& dialog, int gridRow) {
        CEDIEditGrid& grid = dialog.GetGrid();
        grid.SelectRows(1, grid.GetRowCount(), FALSE);
        grid.SelectRows(gridRow, gridRow, TRUE);
        grid.SetCurrentCell(gridRow, 1);
    }
    CEDIObject* m_object = nullptr;
    std::vector<CEDIObRow*> m_rows;
};

// The limit is 8, so of nine stored rows the one at index 8 is surplus. Cancelling the question
// gives -1 and leaves that row alone; agreeing opens the dialog with 8 entries.
TEST_P(MapDlgACFieldsDbTest, ANinthStoredRowIsAskedAboutOnceAndDeletedOnOk) {
    WriteMap("M1");
    const char* names[] = {"ORDNO", "ORDDATE", "RECTYPE", "CUSTNAME", "STREET",
                           "CITY",  "ITEMNO",  "QTY",     "NOTE"};
    for (int i = 0; i < 9; ++i)
        Stored("M1", i, i, "ORDER\\ORDHDR", names[i], 2);
    ASSERT_TRUE(Load("M1"));
    ASSERT_EQ(m_rows.size(), 9u);
    // Questions hands back the boxes shown since it was last called. Calling it here drops those
    // from opening the map, so the count below covers the two runs alone.
    Questions();
    // Cancel at the question: the dialog never opens and nothing is marked.
    m_messages->Answer(IDCANCEL);
    EXPECT_EQ(Run([](CDlgMapACFields&) { ADD_FAILURE() << "opened"; }), -1);
    EXPECT_FALSE(Deleted(m_rows[8]));
    m_messages->Answer(IDOK);
    std::size_t entries = 0;
    EXPECT_EQ(Run([&](CDlgMapACFields& dialog) {
                  entries = dialog.GetEntries().size();
                  Press(dialog, IDOK);
              }),
              IDOK);
    EXPECT_EQ(entries, 8u);
    const Texts asked = Questions();
    // One question per run: the first was cancelled and left the ninth row in place, so the second
    // run had to ask again.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_NE(asked[1].find("Too many application control fields were previously specified.  The maximum "
                            "allowable number of application control fields that may be specified is '8'."),
              std::string::npos);
    // The surplus row is marked deleted and the eighth, the last one within the limit, is not.
    EXPECT_TRUE(Deleted(m_rows[8]));
    EXPECT_FALSE(Deleted(m_rows[7]));
}

TEST_P(MapDlgACFieldsDbTest, DroppedFieldsTakeTheirLengthsAndAreListedOnce) {
    WriteMap("M1");
    Stored("M1", 0, 0, "ORDER\\ORDHDR", "ORDNO", 8);
    ASSERT_TRUE(Load("M1"));
    struct Case {
        const char* field;
        std::string length;
    };
    // Each pass drops one field beside the stored ORDNO and ends in Cancel, so the next pass
    // starts again from one row. If a cancelled drop stayed in the rows, the second pass would
    // list three fields.
    for (const Case& c : {Case{"BIN1", "10"}, Case{"INT2", "10"}, Case{"PACK3", "10"}, Case{"IDENT", "12"},
                          Case{"PRICE", "9"}, Case{"WIDE", "35"}, Case{"ORDDATE", "8"}}) {
        std::vector<std::string> fields;
        Run([&](CDlgMapACFields& dialog) { fields = Fields(dialog); }, "ORDER\\ORDHDR", c.field);
        EXPECT_EQ(fields, (std::vector<std::string>{"ORDNO/8", std::string(c.field) + "/" + c.length}));
    }
    // The same path and field again: nothing added, nothing said.
    Questions();
    std::vector<std::string> fields;
    Run([&](CDlgMapACFields& dialog) { fields = Fields(dialog); }, "ORDER\\ORDHDR", "ORDNO");
    EXPECT_EQ(fields, std::vector<std::string>{"ORDNO/8"});
    EXPECT_EQ(Questions(), Texts{});
    // Cancel left the page's rows as they were.
    EXPECT_EQ(m_rows.size(), 1u);
    // Neither the drops nor the duplicate may leave the map marked as changed, since none of these
    // runs ended with OK.
    EXPECT_FALSE(m_manager->IsModified());
}

// Both halves look at what happens while the dialog opens: first a drop onto a full list of eight,
// then a stored row whose field the data format does not define.
TEST_P(MapDlgACFieldsDbTest, ANinthDropIsRefusedAndAFieldNoLongerDefinedIsDeleted) {
    WriteMap("M1");
    const char* names[] = {"ORDNO", "ORDDATE", "RECTYPE", "CUSTNAME", "STREET", "CITY", "ITEMNO", "QTY"};
    for (int i = 0; i < 8; ++i)
        Stored("M1", i, i, "ORDER\\ORDHDR", names[i], 2);
    ASSERT_TRUE(Load("M1"));
    Questions();
    std::vector<std::string> fields;
    Run([&](CDlgMapACFields& dialog) { fields = Fields(dialog); }, "ORDER\\ORDHDR", "NOTE");
    // The refused drop leaves the eight stored entries in place and shows a single message.
    EXPECT_EQ(fields.size(), 8u);
    Texts said = Questions();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("maximum allowable number of application control fields (8)"), std::string::npos);

    WriteMap("M2");
    Stored("M2", 0, 0, "ORDER\\ORDHDR", "GONE", 4);
    Stored("M2", 1, 1, "ORDER\\ORDHDR", "ORDNO", 4);
    ASSERT_TRUE(Load("M2"));
    Questions();
    // The script presses nothing, so this run ends in Cancel. The row of the undefined field is
    // still marked deleted afterwards, because that is decided on opening and Cancel does not take
    // it back.
    Run([&](CDlgMapACFields& dialog) { fields = Fields(dialog); });
    EXPECT_EQ(fields, std::vector<std::string>{"ORDNO/4"});
    said = Questions();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("The field does not exist."), std::string::npos);
    EXPECT_TRUE(Deleted(m_rows[0]));
}

TEST_P(MapDlgACFieldsDbTest, AMapTheUserHasNotLockedOffersOnlyCancel) {
    // The last argument makes this a map that the user has not locked.
    WriteMap("M1", "ORDERS", "OTHER");
    Stored("M1", 0, 0, "", "&LIT ABC", 3);
    ASSERT_TRUE(Load("M1"));
    std::vector<bool> enabled;
    BOOL readOnly = FALSE;
    Run([&](CDlgMapACFields& dialog) {
        SelectLine(dialog, 1);
        // Tells the dialog that the selection changed, so it sets its buttons with an entry
        // selected. Edit and Delete are then disabled because of the lock and not because nothing
        // is selected.
        dialog.SendMessage(WM_EDITGRID_SELECTION, 0, 0);
        // The list needs a single element type, hence the int casts. The order matters below,
        // where the one expected true stands for Cancel at the end.
        for (int id : {CDlgMapACFields::kAddLiteral, CDlgMapACFields::kAddVariable, CDlgMapACFields::kEdit,
                       CDlgMapACFields::kDelete, int(IDOK), int(IDCANCEL)})
            enabled.push_back(dialog.GetDlgItem(id)->IsWindowEnabled() != FALSE);
        readOnly = dialog.GetGrid().IsReadOnly();
    });
    EXPECT_EQ(enabled, (std::vector<bool>{false, false, false, false, false, true}));
    EXPECT_TRUE(readOnly);
}

TEST_P(MapDlgACFieldsDbTest, CancelKeepsTheRowsAndTheMapUnmodified) {
    WriteMap("M1");
    Stored("M1", 0, 0, "ORDER\\ORDHDR", "ORDNO", 8);
    Stored("M1", 1, 1, "", "&LIT AB", 2);
    ASSERT_TRUE(Load("M1"));
    // Marks where the dialog's own statements begin, so the loop at the end ignores those that
    // wrote and loaded the map.
    const std::size_t statements = m_statements.size();
    m_messages->Answer(IDOK);
    EXPECT_EQ(Run([&](CDlgMapACFields& dialog) {
                  SelectLine(dialog, 1);
                  Press(dialog, CDlgMapACFields::kDelete);
                  dialog.GetGrid().SetValueRange(1, Row::lengthItem + 1, "5");
              }),
              IDCANCEL);
    // The delete and the new length were made in the dialog alone. After Cancel the page's rows
    // have to be as they were loaded, with no row marked and none added.
    EXPECT_FALSE(Deleted(m_rows[0]));
    EXPECT_EQ(RowInteger(m_rows[1], kLength), 2);
    EXPECT_EQ(m_rows.size(), 2u);
    EXPECT_FALSE(m_manager->IsModified());
    // Only the field's definition was read.
    for (std::size_t i = statements; i < m_statements.size(); ++i)
        EXPECT_EQ(m_statements[i].find("EDIMAPAPPLCNTL"), std::string::npos) << m_statements[i];
}

// Starts with five rows of length 2, numbered 0 to 4. The script deletes two, adds a literal and
// runs into each length refusal in turn before a valid OK, and then the saved table is compared
// with the grid.
TEST_P(MapDlgACFieldsDbTest, LengthsAreCheckedOnOkAndTheRowsWrittenInGridOrder) {
    WriteMap("M1");
    const char* names[] = {"ORDNO", "ORDDATE", "&LIT X", "CITY", "&VAR V1"};
    for (int i = 0; i < 5; ++i)
        Stored("M1", i, i, names[i][0] == '&' ? "" : "ORDER\\ORDHDR", names[i], 2);
    ASSERT_TRUE(Load("M1"));
    Questions();
    // Dialog 211 is the literal's own dialog and 1759 its value field. The length is left empty
    // there, so the entry takes the length of its value, 3 for O'K. The apostrophe also checks
    // that the value gets through the save's SQL unharmed.
    const auto literal = [](ScriptedDialogs& scripts) {
        scripts.On(211, [](CWnd& dialog) {
            dialog.SetDlgItemText(1759, "O'K");
            dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
    };
    m_messages->Answer(IDOK);
    EXPECT_EQ(Run(
                  [&](CDlgMapACFields& dialog) {
                      guitest::Screenshot(dialog, "map_acfields");
                      // ORDDATE and CITY go; the literal takes the smallest number they left.
                      CEDIEditGrid& grid = dialog.GetGrid();
                      grid.SelectRows(1, grid.GetRowCount(), FALSE);
                      grid.SelectRows(2, 2, TRUE);
                      grid.SelectRows(4, 4, TRUE);
                      Press(dialog, CDlgMapACFields::kDelete);
                      Press(dialog, CDlgMapACFields::kAddLiteral);
                      // 12 on the "&LIT X" line, then 0, then a total of 36; 35 passes.
                      for (const auto& [line, length] :
                           {std::pair{3, "12"}, std::pair{3, "0"}, std::pair{3, "1"}, std::pair{5, "30"}}) {
                          grid.SetValueRange(line, Row::lengthItem + 1, length);
                          if (line == 3 && std::string(length) == "1")
                              continue;
                          Press(dialog, IDOK);
                          EXPECT_FALSE(dialog.IsDialogEnded()) << length;
                      }
                      // The remaining lengths are 2 for ORDNO, 1 for "&LIT X", 3 for the new
                      // literal and 29 here, which makes exactly 35. With 30 it was 36 and
                      // refused. The two deleted entries do not count towards the total.
                      grid.SetValueRange(5, Row::lengthItem + 1, "29");
                      Press(dialog, IDOK);
                  },
                  "", "", literal),
              IDOK);
    const Texts boxes = Questions();
    // The three refusals are the last boxes shown, so they are counted back from the end and boxes
    // from earlier steps do not shift them.
    ASSERT_GE(boxes.size(), 4u);
    EXPECT_NE(boxes[boxes.size() - 3].find("The length '12' is longer the maximum length allowed for field "
                                           "\"&LIT X\".  The maximum length allowed is '11'."),
              std::string::npos);
    EXPECT_NE(boxes[boxes.size() - 2].find("The length field must be greater than zero."), std::string::npos);
    EXPECT_NE(boxes.back().find("can not exceed 35."), std::string::npos);
    EXPECT_TRUE(m_manager->IsModified() || m_object->IsModified());
    Save();
    // SEQNO is renumbered from 0 in grid order while UNIQUEID stays with its row. Deleting freed 1
    // and 3, and the new literal took 1 although it comes last.
    EXPECT_EQ(Select("SELECT UNIQUEID, SEQNO, PATH, FIELD, LENGTH FROM " + Qualified("EDIMAPAPPLCNTL") +
                     " ORDER BY SEQNO"),
              (Table{{"0", "0", "ORDER\\ORDHDR", "ORDNO", "2"},
                     {"2", "1", "", "&LIT X", "1"},
                     {"4", "2", "", "&VAR V1", "29"},
                     {"1", "3", "", "&LIT O'K", "3"}}));
    // Read back, the literal opens in its &LIT dialog as it was typed.
    ASSERT_TRUE(Load("M1"));
    std::string shown;
    Run(
        [&](CDlgMapACFields& dialog) {
            SelectLine(dialog, 4);
            Press(dialog, CDlgMapACFields::kEdit);
        },
        "", "",
        [&](ScriptedDialogs& scripts) {
            scripts.On(211, [&](CWnd& dialog) { shown = dialog.GetDlgItemText(1759); });
        });
    EXPECT_EQ(shown, "O'K");
}

// FIELD is right-trimmed: an empty literal is stored as "&LIT" and is still a literal when read back, not a
// data-format field that no longer exists.
TEST_P(MapDlgACFieldsDbTest, AnEmptyLiteralSurvivesOkSaveAndReopen) {
    WriteMap("M1");
    ASSERT_TRUE(Load("M1"));
    const auto emptyLiteral = [](ScriptedDialogs& scripts) {
        scripts.On(211, [](CWnd& dialog) {
            dialog.SetDlgItemText(1759, "");
            dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
    };
    std::vector<std::string> listed;
    const auto addAndKeep = [&](CDlgMapACFields& dialog) {
        Press(dialog, CDlgMapACFields::kAddLiteral);
        // A length of 4 is typed because an empty literal would otherwise get 1, which would not
        // show whether the user's length survives.
        dialog.GetGrid().SetValueRange(1, Row::lengthItem + 1, "4");
        Press(dialog, IDOK);
    };
    ASSERT_EQ(Run(addAndKeep, "", "", emptyLiteral), IDOK) << m_messages->AllTexts();
    Save();
    const Table stored{{"", "&LIT", "4"}};
    EXPECT_EQ(Select("SELECT PATH, FIELD, LENGTH FROM " + Qualified("EDIMAPAPPLCNTL")), stored);
    // Each pass reads what was saved before it, presses OK and saves again. The second pass
    // therefore works on the first one's output and would show a literal that changes a little
    // with every round.
    for (int pass = 0; pass < 2; ++pass) {
        CloseEditor();
        // Drops the messages shown so far, so the check after the run sees only those from
        // reopening the map and from the dialog.
        TakeMessages();
        ASSERT_TRUE(Load("M1"));
        EXPECT_EQ(Run([&](CDlgMapACFields& dialog) {
                      listed = Fields(dialog);
                      Press(dialog, IDOK);
                  }),
                  IDOK);
        EXPECT_EQ(listed, std::vector<std::string>{"&LIT/4"}) << pass;
        EXPECT_EQ(TakeMessages(), std::vector<UINT>{}) << m_messages->AllTexts();
        Save();
        EXPECT_EQ(Select("SELECT PATH, FIELD, LENGTH FROM " + Qualified("EDIMAPAPPLCNTL")), stored) << pass;
    }
}

// Runs each test without and with a qualifier on the table names. GoogleTest does not accept an
// empty test name, so the empty qualifier is given the name "none".
INSTANTIATE_TEST_SUITE_P(Qualifier, MapDlgACFieldsDbTest, ::testing::Values("", "qual1"),
                         [](const auto& info) { return info.param.empty() ? "none" : info.param; });

} // namespace
