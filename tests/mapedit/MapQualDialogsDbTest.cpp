// The qualification dialogs of the send/receive map Details page with a user at the keys (offscreen;
// SQLite and PostgreSQL): by occurrence of a loop or segment through the page, and by occurrence of an
// element on the page's element rows; what they refuse, what a save writes and what Cancel leaves.
#include "mapedit/MapDlgHL.h"
#include "mapedit/MapDlgQualEleOccur.h"
#include "mapedit/MapDlgQualSegElement.h"
#include "mapedit/MapeditClasses.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/TreeItemClicks.h"
#include "platform/ui/UiTestDriver.h"
#include "tests/mapedit/MapTabPageDetailsFixture.h"
#include "tests/platform/base/ArchiveBytes.h"
#include "tests/platform/ui/GuiTestEnvironment.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace mapdetailstest;
using namespace detailfield;

// Ids of the two occurrence dialogs and their controls. The scripts are registered under the
// dialog id, and the control ids are what GetDlgItem, Type and Click are given.
constexpr UINT kSegOccur = 292;
constexpr UINT kEleOccur = 386;
constexpr int kSegNumber = 2195;
constexpr int kSegRepeat = 1016;
constexpr int kEleNumber = 2300;
constexpr int kEleRepeat = 2301;

// Base of the other fixtures here, so its helpers and the class registration in SetUp serve them
// too. The page type and the access to the database come from MapTabPageDetailsTest.
class MapQualDialogsTest : public MapTabPageDetailsTest {
protected:
    void SetUp() override {
        MapTabPageDetailsTest::SetUp();
        // Other suites of this program install scripted dialogs in the seam; these tests use the real ones.
        RegisterMapeditClasses();
    }
    // A send map whose REF has occurrence 5, qualified before by an element and as a base HL node too, and
    // occurrence 7.
    void WriteOccurrenceMap(const std::string& map, const std::string& lock = "") {
        // An empty lock leaves the map editable. The read-only cases pass "OTHER", a user other
        // than the one at the keys.
        WriteMap(map, "ORDERS", lock);
        // The first triple is table, position and occurrence, and the last argument becomes
        // QUALOCCURNO. REF at table 1, position 20 thus gets mapping 1 qualified by 5 and mapping
        // 2 qualified by 7.
        Segment(map, "1, 20, 1", "0, 0, 0", 0, 5);
        Segment(map, "1, 20, 2", "0, 0, 0", 0, 7);
        // Fills every other qualification column of mapping 1, so that a save which clears them
        // can be told from one which leaves them, column by column.
        Execute(
            "UPDATE " + Qualified("EDIMAPSEG") +
            " SET QUALELEPOS = 2, QUALSUBELEPOS = 1, QUALELEREPEATNO = 3, PATH = 'P', SEGLOOPQUAL = 'AB', "
            "HLNODENO = 2, HLPARENTNODENO = 2, HL03CODE = 'X', HLPARENTHL03 = 'Y', HLFIELDHL03 = 'F', "
            "HLFIELDPARENTHL03 = 'G' WHERE MAPID = " +
            SqlText(map) + " AND OCCURNO = 1");
    }
    // The column order is a contract with the tests: QUALOCCURNO comes first, and the eleven
    // columns after it line up one by one with kCleared.
    Table FirstOccurrence(const std::string& map) {
        return Select(
            "SELECT QUALOCCURNO, QUALELEPOS, QUALSUBELEPOS, QUALELEREPEATNO, PATH, SEGLOOPQUAL, "
            "HLNODENO, HLPARENTNODENO, HL03CODE, HLPARENTHL03, HLFIELDHL03, HLFIELDPARENTHL03 FROM " +
            Qualified("EDIMAPSEG") + " WHERE MAPID = " + SqlText(map) + " AND OCCURNO = 1");
    }
    // COUNT(*) yields one row even for a map without mappings, so the element [0][0] exists and
    // reads "0" then.
    int SegmentRowCount(const std::string& map) {
        return std::stoi(Select("SELECT COUNT(*) FROM " + Qualified("EDIMAPSEG") +
                                " WHERE MAPID = " + SqlText(map))[0][0]);
    }
    // Types into the field and presses the button; a dialog the press left open is cancelled.
    static DialogScript TypeAndPress(int field, const std::string& text, int button) {
        // The arguments are captured by value because the script may run long after this call,
        // when the dialog is opened inside DoModal and the caller's temporary text is gone.
        return [field, text, button](CWnd& dialog) {
            // Field 0 means that nothing is typed and the dialog is answered with what it shows.
            if (field != 0)
                Type(dialog, field, text);
            Click(dialog, button);
            // A refused entry keeps the modal dialog open. Without this Cancel DoModal would not
            // return and the test would hang; with it a refusal shows up as IDCANCEL.
            if (!static_cast<CDialog&>(dialog).IsDialogEnded())
                Click(dialog, IDCANCEL);
        };
    }
    CTreeNodeInfo* Ref(D& page) {
        CTree& tree = page.GetStandardTree();
        return Child(tree, tree.GetRootNode(1), "REF");
    }
};

// What a changed occurrence leaves in the eleven columns after QUALOCCURNO. Two are not plain
// blanks: QUALELEREPEATNO keeps its 3, and HLPARENTNODENO becomes -1, not 0.
const std::vector<std::string> kCleared = {"0", "0", "3", "", "", "0", "-1", "", "", "", ""};

// A loop or segment by occurrence, through the page: its own number is kept though other mappings count
// it as used, a number left untouched writes nothing, and every refused number leaves the row as it was.
TEST_P(MapQualDialogsTest, SegmentOccurrenceRefusesUsedAndOutOfRangeNumbers) {
    // An empty message list means that the number is accepted. The stored text is the QUALOCCURNO
    // expected after the save, and cleared tells whether the other columns are emptied too.
    struct Case {
        const char* name;
        const char* typed; // nullptr: left as shown
        std::vector<UINT> messages;
        const char* stored;
        bool cleared;
    };
    // REF may occur 12 times here, so 13 is the first number past the range. Typing 5 over the
    // shown 5 counts as an edit and clears the other qualifications, whereas leaving the field
    // alone does not.
    const Case cases[] = {
        {"untouched", nullptr, {}, "5", false},
        {"its own number typed again", "5", {}, "5", true},
        {"a free number", "8", {}, "8", true},
        {"another mapping's number", "7", {15601}, "5", false},
        {"blank", "", {15602}, "5", false},
        {"zero", "0", {15602}, "5", false},
        {"past the maximum", "13", {15602}, "5", false},
    };
    // Each case gets a map of its own, SO0 to SO6, so that what one case saved can not change the
    // starting rows of the next.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string map = "SO" + std::to_string(n++);
        WriteOccurrenceMap(map);
        D* page = OpenDetails(map);
        ASSERT_NE(page, nullptr) << m_messages->AllTexts();
        // Declared inside the loop, so a script that one case did not use up is not left for the
        // next.
        ScriptedDialogs scripts;
        std::string shown;
        scripts.On(kSegOccur, [&](CWnd& dialog) {
            shown = dialog.GetDlgItem(kSegNumber)->GetWindowText();
            // A null text must not reach the std::string parameter, so the untouched case passes
            // field 0 and an empty text instead.
            TypeAndPress(c.typed != nullptr ? kSegNumber : 0, c.typed ? c.typed : "", IDOK)(dialog);
        });
        // The dialog runs to its end inside this call, so the script may hold references to
        // locals. The call reports TRUE for refused and cancelled entries as well; the messages
        // tell the cases apart.
        EXPECT_TRUE(page->OnNodeDoubleClick(Ref(*page)));
        EXPECT_EQ(shown, "5");
        EXPECT_EQ(TakeMessages(), c.messages) << m_messages->AllTexts();
        if (!c.messages.empty() && c.messages.front() == 15602) {
            EXPECT_EQ(m_messages->TextOf(15602),
                      "15602 - The data in the \"Qualifying Occurrence\" field must be in the range 1 - 12.");
        }
        if (c.messages == std::vector<UINT>{15601}) {
            EXPECT_EQ(m_messages->TextOf(15601), "15601 - Occurrence number 7 is already mapped.");
        }
        // Saved after a refusal too: a rejected number that had slipped into the row would then
        // reach the database and be seen below.
        Save();
        std::vector<std::string> expected = {c.stored, "2", "1", "3", "P", "AB",
                                             "2",      "2", "X", "Y", "F", "G"};
        // Starts at index 1 to keep the expected QUALOCCURNO. The eleven cleared values exactly
        // fill the rest of the twelve.
        if (c.cleared)
            std::copy(kCleared.begin(), kCleared.end(), expected.begin() + 1);
        EXPECT_EQ(FirstOccurrence(map), Table{expected});
        // The two mappings written at the start. A third row would mean that the save also wrote a
        // row the dialog only worked on.
        EXPECT_EQ(SegmentRowCount(map), 2);
        CloseEditor();
    }
}

// A new occurrence is proposed the next free number; Repeat stores it, proposes the next on the same
// window, and OK ends; the save writes the three mappings and no work row.
TEST_P(MapQualDialogsTest, SegmentOccurrenceRepeatProposesTheNextNumber) {
    // The map gets no REF mapping, so the double click creates the first one and the proposals
    // start at 1.
    WriteMap("SR1");
    D* page = OpenDetails("SR1");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    ScriptedDialogs scripts;
    std::vector<std::string> proposals;
    std::string caption;
    scripts.On(kSegOccur, [&](CWnd& dialog) {
        caption = dialog.GetWindowText();
        // Two presses of Repeat store 1 and 2 as proposed. The proposal is read before each press,
        // because the press replaces it with the next one on the same window.
        for (int pass = 0; pass < 2; ++pass) {
            proposals.push_back(dialog.GetDlgItem(kSegNumber)->GetWindowText());
            Click(dialog, kSegRepeat);
            // An ASSERT in a lambda returns from the lambda alone, so the checks after the double
            // click still run.
            ASSERT_FALSE(static_cast<CDialog&>(dialog).IsDialogEnded()) << m_messages->AllTexts();
        }
        proposals.push_back(dialog.GetDlgItem(kSegNumber)->GetWindowText());
        EXPECT_TRUE(dialog.GetDlgItem(kSegNumber)->IsWindowVisible());
        // Overtypes the proposed 3, which shows that the mapping's own number, OCCURNO 3, and its
        // qualifying number, 9, are separate values.
        Type(dialog, kSegNumber, "9");
        Click(dialog, IDOK);
    });
    EXPECT_TRUE(page->OnNodeDoubleClick(Ref(*page)));
    // Just one script was registered for the three mappings, so a Repeat that opened a new window
    // would find no script for it.
    EXPECT_TRUE(scripts.unscripted.empty());
    EXPECT_EQ(caption, "Qualify a Segment by Occurrence Number - REF");
    EXPECT_EQ(proposals, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_TRUE(TakeMessages().empty()) << m_messages->AllTexts();
    Save();
    // The query does not filter by map, so an additional row under whatever map id would break the
    // comparison.
    EXPECT_EQ(Select("SELECT OCCURNO, QUALOCCURNO FROM " + Qualified("EDIMAPSEG") + " ORDER BY OCCURNO"),
              (Table{{"1", "1"}, {"2", "2"}, {"3", "9"}}));
}

// Cancel on an unmodified map leaves it unmodified and writes nothing; a read-only map offers only
// Cancel; a loop's dialog says so in its caption.
TEST_P(MapQualDialogsTest, SegmentOccurrenceCancelAndReadOnly) {
    WriteOccurrenceMap("SC1");
    WriteOccurrenceMap("SC2", "OTHER");
    WriteMap("SC3");
    // The map to open, the node to double-click under the root, whether the controls may be used,
    // and the caption, which differs for a segment and a loop.
    struct Case {
        const char* map;
        const char* node;
        bool editable;
        const char* caption;
    };
    for (const Case& c : {Case{"SC1", "REF", true, "Qualify a Segment by Occurrence Number - REF"},
                          Case{"SC2", "REF", false, "Qualify a Segment by Occurrence Number - REF"},
                          Case{"SC3", "N1", true, "Qualify a Loop by Occurrence Number - N1 Loop"}}) {
        SCOPED_TRACE(c.map);
        D* page = OpenDetails(c.map);
        ASSERT_NE(page, nullptr) << m_messages->AllTexts();
        // Drops what opening the page reported, so that the check after the dialog sees the
        // dialog's own messages alone.
        TakeMessages();
        ScriptedDialogs scripts;
        scripts.On(kSegOccur, [&](CWnd& dialog) {
            EXPECT_EQ(dialog.GetWindowText(), c.caption);
            // Comparing with FALSE turns the BOOL into a bool that can be matched against the
            // expected flag; the streamed id names the control that failed.
            for (const int id : {kSegNumber, IDOK, kSegRepeat})
                EXPECT_EQ(dialog.GetDlgItem(id)->IsWindowEnabled() != FALSE, c.editable) << id;
            EXPECT_TRUE(dialog.GetDlgItem(IDCANCEL)->IsWindowEnabled());
            // One picture is enough, and the other two cases would use the same picture name.
            if (std::string(c.map) == "SC1") {
                EXPECT_FALSE(guitest::Screenshot(dialog, "map_qual_seg_occur_292").empty());
            }
            // Gives Cancel something to throw away. On the read-only map the field is disabled and
            // is left alone.
            if (c.editable)
                Type(dialog, kSegNumber, "9");
            Click(dialog, IDCANCEL);
        });
        EXPECT_TRUE(page->OnNodeDoubleClick(
            Child(page->GetStandardTree(), page->GetStandardTree().GetRootNode(1), c.node)));
        EXPECT_EQ(scripts.opened, std::vector<UINT>{kSegOccur});
        EXPECT_FALSE(m_manager->IsModified());
        EXPECT_TRUE(TakeMessages().empty()) << m_messages->AllTexts();
        // A save would store whatever Cancel had left behind. The map held by the other user is
        // not saved.
        if (c.editable)
            Save();
        CloseEditor();
    }
    // SC1 still has its 5 although 9 was typed, and SC3, which had no mapping of N1, has not
    // gained one.
    EXPECT_EQ(FirstOccurrence("SC1")[0][0], "5");
    EXPECT_EQ(SegmentRowCount("SC3"), 0);
}

// A repeating element by occurrence, on the qualification rows the page read: the PO1 element 234 may
// occur 5 times and occurrences 1 and 2 are mapped.
class MapQualEleOccurTest : public MapQualDialogsTest {
protected:
    // The qualification row of the element's first occurrence, read when PO1 is opened.
    CEDIObRow* FirstQualification(D& page) {
        // Opens the PO1 loop and then the PO1 segment inside it, and searches the rows the page
        // has read by then. The row found belongs to the page, so callers must not delete it,
        // unlike one from NewQualification.
        CTree& tree = page.GetStandardTree();
        CTreeNodeInfo* node = tree.GetRootNode(1);
        tree.ExpandItem(node->GetItem(), TRUE);
        // Two passes for two nodes of the same name, the loop and its segment. The walk stops at
        // the first name not found, and the search below then decides the result.
        for (int level = 0; level < 2 && (node = Child(tree, node, "PO1")) != nullptr; ++level) {
            // The expand sign is clicked with the mouse, so the item has to be scrolled into view
            // and the pending events handled before its place on the screen can be hit.
            tree.EnsureVisible(node->GetItem());
            ui::ProcessPendingEvents();
            ui::ClickTreeItem(tree, node->GetItem(), ui::TreeClick::ExpandSign);
            ui::ProcessPendingEvents();
        }
        // Messages from opening the nodes would otherwise be counted as messages of the dialog
        // under test.
        TakeMessages();
        // Table 2, position 10, element 2, occurrence 1. A mapping number of 0 picks the row that
        // stands for the occurrence itself and not one of the mappings below it.
        for (CEDIObRow* row : page.GetElementMappingRows())
            if (RowInteger(row, eleTableNo) == 2 && RowInteger(row, elePosNo) == 10 &&
                RowInteger(row, eleElePosNo) == 2 && RowInteger(row, eleRepeatNo) == 1 &&
                RowInteger(row, eleMappingNo) == 0)
                return row;
        return nullptr;
    }
    // A new qualification row of the element, as the page makes one for the next occurrence.
    CEDIObRow* NewQualification(CEDIObRow& first) {
        // The new row takes its keys from the first qualification through CopyFrom. The caller
        // owns it and deletes it when the case is done.
        CEDIObRow* row = nullptr;
        if (!first.GetObject()->CreateNewRow(row, FALSE) || row == nullptr || !row->CopyFrom(first))
            return nullptr;
        // The copy still carries occurrence 1. Zero marks it as not numbered yet, which makes the
        // dialog propose the next free number.
        WriteRowInteger(row, eleRepeatNo, 0, FALSE);
        return row;
    }
    // Runs the dialog without a double click, so a test chooses the parent, the row and the used
    // numbers itself. The result is the code DoModal ended with, or -1 if Init refused and no
    // dialog was opened.
    INT_PTR Run(CWnd* parent, CEDIObRow* row, const std::vector<DWORD>& used, DialogScript script) {
        CDlgMapQualEleOccur dialog(parent);
        MapLoopQualifyRequest request;
        request.row = row;
        // Upper end of the accepted range: 5 is taken, 6 is refused, and with 1 to 5 all used no
        // number is left.
        request.maxRepeat = 5;
        // The request keeps a pointer to the list. A braced list given in the call lives until the
        // end of the caller's full expression, so it outlasts DoModal.
        request.usedOccurrences = &used;
        if (!dialog.Init(request))
            return -1;
        ScriptedDialogs scripts;
        scripts.On(kEleOccur, std::move(script));
        return dialog.DoModal();
    }
};

// Every case starts from a new unnumbered row with 1 and 2 used. An accepted number is stored and
// turns the row into a plain occurrence; a refused one leaves all three checked columns as they
// were.
TEST_P(MapQualEleOccurTest, ProposesChecksAndStoresTheOccurrence) {
    WriteSampleMap("EO1");
    D* page = OpenDetails("EO1");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    CEDIObRow* first = FirstQualification(*page);
    ASSERT_NE(first, nullptr);
    // Taken before the cases add rows, so the count after each dialog can show whether the
    // dialog's own work row has gone.
    const int rowsBefore = first->GetObject()->GetRowCount();
    struct Case {
        const char* name;
        const char* typed; // nullptr: the proposal kept
        INT_PTR end;
        std::vector<UINT> messages;
        LONG stored;
    };
    // A stored value of 0 is the number the row started with, so it stands for nothing written.
    // Blank, 6 and letters share one message because none of them is a number from 1 to 5.
    const Case cases[] = {
        {"proposal kept", nullptr, IDOK, {}, 3},         {"a free number of its own", "5", IDOK, {}, 5},
        {"a used number", "2", IDCANCEL, {15601}, 0},    {"blank", "", IDCANCEL, {15602}, 0},
        {"past the maximum", "6", IDCANCEL, {15602}, 0}, {"letters", "AB", IDCANCEL, {15602}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CEDIObRow* row = NewQualification(*first);
        ASSERT_NE(row, nullptr);
        // Leftovers of another qualification. OK must empty the path and set the mapping number
        // back to 0, while a refusal must keep "Q\P" and 4.
        WriteRowText(row, eleQualPath, "Q\\P", FALSE);
        WriteRowInteger(row, eleMappingNo, 4, FALSE);
        std::string shown;
        const INT_PTR end = Run(page, row, {1, 2}, [&](CWnd& dialog) {
            shown = dialog.GetDlgItem(kEleNumber)->GetWindowText();
            TypeAndPress(c.typed != nullptr ? kEleNumber : 0, c.typed ? c.typed : "", IDOK)(dialog);
        });
        EXPECT_EQ(end, c.end);
        // The lowest number not among the used 1 and 2, proposed in each case because the row
        // still has 0.
        EXPECT_EQ(shown, "3");
        EXPECT_EQ(TakeMessages(), c.messages) << m_messages->AllTexts();
        if (c.messages == std::vector<UINT>{15602}) {
            EXPECT_EQ(
                m_messages->TextOf(15602),
                "15602 - The data in the \"Element Occurrence Number\" field must be in the range 1 - 5.");
        }
        EXPECT_EQ(RowInteger(row, eleRepeatNo), c.stored);
        EXPECT_EQ(RowText(row, eleQualPath), c.end == IDOK ? "" : "Q\\P");
        EXPECT_EQ(RowInteger(row, eleMappingNo), c.end == IDOK ? 0 : 4);
        // The work row went with the dialog.
        EXPECT_EQ(first->GetObject()->GetRowCount(), rowsBefore + 1);
        // Deleting the row also takes it out of the object's count; otherwise the next case would
        // find rowsBefore + 2.
        delete row;
    }
}

// Repeat without a page ends the dialog with Repeat for the caller to run the next; a page that does not
// answer Repeat ends it with the refused code, the number stored so far kept; no free occurrence opens no
// dialog; Cancel leaves the map unmodified.
TEST_P(MapQualEleOccurTest, RepeatAllMappedAndCancel) {
    WriteSampleMap("EO2");
    D* page = OpenDetails("EO2");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    CEDIObRow* first = FirstQualification(*page);
    ASSERT_NE(first, nullptr);
    CEDIObRow* row = NewQualification(*first);
    ASSERT_NE(row, nullptr);
    // With no parent to ask for the next row the dialog ends by itself, but the proposed 3 has
    // been stored in the row before that.
    EXPECT_EQ(Run(nullptr, row, {1, 2}, TypeAndPress(0, "", kEleRepeat)), 6);
    EXPECT_EQ(RowInteger(row, eleRepeatNo), 3);
    // Back to unnumbered, or the next run would treat 3 as the row's own number and propose
    // nothing new.
    WriteRowInteger(row, eleRepeatNo, 0, FALSE);
    // Here the parent is a real window, but it was not the page that started this dialog and it
    // supplies no next row. With 1 to 3 used the number stored before the refusal is 4.
    EXPECT_EQ(Run(page, row, {1, 2, 3}, TypeAndPress(0, "", kEleRepeat)),
              CDlgMapQualEleOccur::kRepeatRefused);
    EXPECT_EQ(RowInteger(row, eleRepeatNo), 4);
    EXPECT_TRUE(TakeMessages().empty()) << m_messages->AllTexts();
    WriteRowInteger(row, eleRepeatNo, 0, FALSE);
    // All five numbers are taken, so Init fails with a message and Run answers -1. The script
    // given here is not run.
    EXPECT_EQ(Run(page, row, {1, 2, 3, 4, 5}, TypeAndPress(0, "", IDOK)), -1);
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{15604});
    // Deleted before the save, so the row made for this test is not among those the save handles.
    delete row;
    Save();
    // Cancel can be shown to leave the map unmodified only if it is unmodified now, hence an
    // ASSERT and a save just before.
    ASSERT_FALSE(m_manager->IsModified());
    EXPECT_EQ(Run(page, first, {1, 2},
                  [](CWnd& dialog) {
                      EXPECT_FALSE(guitest::Screenshot(dialog, "map_qual_ele_occur_386").empty());
                      EXPECT_EQ(dialog.GetWindowText(), "Qualify an Element by Occurrence Number");
                      Type(dialog, kEleNumber, "4");
                      Click(dialog, IDCANCEL);
                  }),
              IDCANCEL);
    EXPECT_FALSE(m_manager->IsModified());
    EXPECT_EQ(RowInteger(first, eleRepeatNo), 1);
}

// An occurrence already mapped, opened by a double click and left at its own number: OK still makes the
// row a plain occurrence, dropping a qualifying path it carried, and the save stores that.
TEST_P(MapQualEleOccurTest, OkOnAKeptOccurrenceClearsItsQualifyingPath) {
    WriteSampleMap("EO4");
    // Puts the path on the row of occurrence 2 itself, ELEOCCURNO 0, and has to run before the
    // page is opened because the page reads the rows then.
    Execute("UPDATE " + Qualified("EDIMAPELE") +
            " SET QUALPATH = 'OLD\\PATH' WHERE MAPID = 'EO4' AND TABLENO = 2 AND ELEREPEATNO = 2 AND "
            "ELEOCCURNO = 0");
    D* page = OpenDetails("EO4");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    // Called for its effect of opening both PO1 nodes, without which the occurrence nodes could
    // not be reached below.
    ASSERT_NE(FirstQualification(*page), nullptr);
    CTree& tree = page->GetStandardTree();
    CTreeNodeInfo* po1 = Child(tree, Child(tree, tree.GetRootNode(1), "PO1"), "PO1");
    ASSERT_NE(po1, nullptr);
    CTreeNodeInfo* second = Child(tree, po1, "Occurrence # 2");
    ASSERT_NE(second, nullptr) << ::testing::PrintToString(Children(tree, po1));
    // The double click needs a position on the screen, so the item is scrolled into view before
    // its rectangle is asked for.
    tree.EnsureVisible(second->GetItem());
    ui::ProcessPendingEvents();
    CRect text;
    // TRUE limits the rectangle to the item's text, so its centre lies on the label and not on the
    // expand sign or the empty rest of the line.
    ASSERT_TRUE(tree.GetItemRect(second->GetItem(), &text, TRUE));
    ScriptedDialogs scripts;
    std::string shown;
    scripts.On(kEleOccur, [&](CWnd& dialog) {
        shown = dialog.GetDlgItem(kEleNumber)->GetWindowText();
        // OK is pressed with a mouse click in the middle of the button, which takes the same way
        // through the window as a user's click.
        CWnd& ok = *dialog.GetDlgItem(IDOK);
        CRect rect;
        ok.GetClientRect(&rect);
        ui::ClickMouse(ok, rect.CenterPoint());
    });
    ui::DoubleClickMouse(tree, text.CenterPoint());
    // Pending events are handled before the results are read, so that work the double click left
    // in the queue is done.
    ui::ProcessPendingEvents();
    // The number is the row's own, so it is shown and accepted although occurrence 2 is in use, by
    // this very row.
    EXPECT_EQ(shown, "2");
    EXPECT_TRUE(TakeMessages().empty()) << m_messages->AllTexts();
    Save();
    CloseEditor();
    // Both occurrences are still there with their numbers and neither has a path, so OK with
    // nothing typed was enough to drop 'OLD\PATH'.
    EXPECT_EQ(Select("SELECT ELEREPEATNO, ELEOCCURNO, QUALPATH FROM " + Qualified("EDIMAPELE") +
                     " WHERE MAPID = 'EO4' AND TABLENO = 2 AND ELEPOSNO = 2 AND ELEOCCURNO = 0 ORDER BY "
                     "ELEREPEATNO"),
              (Table{{"1", "0", ""}, {"2", "0", ""}}));
}

// On a map another user holds only Cancel works.
TEST_P(MapQualEleOccurTest, AReadOnlyMapOffersOnlyCancel) {
    WriteSampleMap("EO3", "OTHER");
    D* page = OpenDetails("EO3");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    CEDIObRow* first = FirstQualification(*page);
    ASSERT_NE(first, nullptr);
    // Opening the sample map already blanked a field it lost.
    const BOOL modified = m_manager->IsModified();
    // The result IDCANCEL also proves that the press on the disabled OK did nothing: had it
    // worked, the dialog would have ended with IDOK.
    EXPECT_EQ(Run(page, first, {1, 2},
                  [](CWnd& dialog) {
                      for (const int id : {kEleNumber, int(IDOK), kEleRepeat})
                          EXPECT_FALSE(dialog.GetDlgItem(id)->IsWindowEnabled()) << id;
                      EXPECT_TRUE(dialog.GetDlgItem(IDCANCEL)->IsWindowEnabled());
                      Click(dialog, IDOK);
                      Click(dialog, IDCANCEL);
                  }),
              IDCANCEL);
    // Compared with the state before the dialog and not with FALSE, since the map may count as
    // modified from being opened.
    EXPECT_EQ(m_manager->IsModified(), modified);
    EXPECT_FALSE(first->IsModified());
}

// A loop or segment by an element value, on REF of a receive map: element 128 has the code list CL128
// and a length of 2, element 127 none, a length of 1 to 2, and may repeat 3 times. REF's first mapping is
// qualified by 128 = "AA", its second by "BB".
class MapQualSegElementTest : public MapQualDialogsTest {
protected:
    void SetUp() override {
        MapQualDialogsTest::SetUp();
        // A skip or a failed ASSERT in the base SetUp returns from that function only, so it has
        // to be asked for here before the database is used.
        if (IsSkipped() || HasFailure())
            return;
        // Inserted out of order on purpose for the checks below, which expect the offered values
        // sorted as AA, BB, CC, DD.
        for (const char* entry : {"'DD', 'Fourth'", "'AA', 'First'", "'BB', 'Second'", "'CC', 'Third'"})
            Insert("EDIPSTV", "TBLID, ENTRY, FIELD", std::string("'CL128', ") + entry);
        WriteMap("SE1", "ORDERS", "", "850", "R");
        Segment("SE1", "1, 20, 1", "0, 0, 0", 0, 0);
        Segment("SE1", "1, 20, 2", "0, 0, 0", 0, 0);
        // Both mappings are qualified by element 1, mapping 1 by AA and mapping 2 by BB. The -1 is
        // the empty base node that a save of this dialog stores, so an OK without a change finds
        // nothing to write.
        Execute("UPDATE " + Qualified("EDIMAPSEG") +
                " SET QUALELEPOS = 1, SEGLOOPQUAL = CASE OCCURNO WHEN 1 THEN 'AA' ELSE 'BB' END, "
                "HLPARENTNODENO = -1 WHERE MAPID = 'SE1'");
        m_page = OpenDetails("SE1");
        ASSERT_NE(m_page, nullptr) << m_messages->AllTexts();
        TakeMessages();
    }
    // Identifier, position and sub-position, type, requirement, shortest and longest length, code
    // list, description and repeat count. The list entries are built from them: "128    1 - 0
    // Qualifier" is element 128 at position 1, sub-position 0.
    const std::vector<MapElementInfo> m_elements = {
        {"128", 1, 0, "ID", "M", "2", "2", "CL128", "Qualifier", 1},
        {"127", 2, 0, "AN", "O", "1", "2", "", "Identification", 3},
    };
    // A mapping that is not qualified yet, with the empty base node already at -1. The caller owns
    // the row and deletes it.
    CEDIObRow* NewMapping() {
        CEDIObRow* row = nullptr;
        if (!m_page->GetSegmentMappingObject()->CreateNewRow(row, FALSE))
            return nullptr;
        WriteRowInteger(row, segHLParentNodeNo, -1, FALSE);
        return row;
    }
    // A fixed position of 0 leaves the choice of the element open, and 1 ties the dialog to the
    // element at position 1. The used values belong to the other mappings and are refused or not
    // offered. The result is -1 if Init fails.
    INT_PTR Run(CEDIObRow* row, LONG fixedPosition, const std::vector<std::string>& used,
                DialogScript script) {
        CDlgMapQualSegElement dialog(nullptr);
        MapLoopQualifyRequest request;
        request.row = row;
        request.name = "REF";
        // Kept as a pointer, so the caller's list has to outlive DoModal; a braced list in the
        // call does.
        request.usedValues = &used;
        request.qualifyingPosition = fixedPosition;
        if (!dialog.Init(request, m_elements))
            return -1;
        ScriptedDialogs scripts;
        scripts.On(171, std::move(script));
        return dialog.DoModal();
    }
    // Writes the text straight into the value field, so values that its list does not offer can be
    // tried too.
    static void SetValue(CWnd& dialog, const std::string& text) {
        dialog.GetDlgItem(1525)->SetWindowText(text);
    }
    D* m_page = nullptr;
};

// Another mapping qualified by element 1 fixes the element; its value is not offered, the mapping's own is.
TEST_P(MapQualSegElementTest, TheElementOfTheOtherMappingsIsFixed) {
    CEDIObRow* first = SegmentRow(*m_page, 1, 20, 1);
    Texts elements;
    Texts values;
    std::string value;
    // Starts at the opposite of the expected state, so the check can not pass if the script did
    // not run.
    BOOL elementEnabled = TRUE;
    // The own value AA stays on offer, while BB, used by the other mapping, is left out of the
    // four codes, which gives AA, CC and DD.
    EXPECT_EQ(Run(first, 1, {"BB"},
                  [&](CWnd& dialog) {
                      elements = Entries(dialog, 1503);
                      values = Entries(dialog, 1525);
                      value = dialog.GetDlgItem(1525)->GetWindowText();
                      elementEnabled = dialog.GetDlgItem(1503)->IsWindowEnabled();
                      EXPECT_EQ(dialog.GetWindowText(), "Qualify a Segment by Element - REF");
                      EXPECT_FALSE(guitest::Screenshot(dialog, "map_qual_seg_element_171").empty());
                      Click(dialog, IDOK);
                  }),
              IDOK);
    EXPECT_EQ(elements, Texts{"128    1 - 0    Qualifier"});
    EXPECT_FALSE(elementEnabled);
    EXPECT_EQ(values, (Texts{"AA", "CC", "DD"}));
    EXPECT_EQ(value, "AA");
    EXPECT_TRUE(TakeMessages().empty()) << m_messages->AllTexts();
    // OK on the values as shown writes the same contents again, and the row must not count as
    // changed for that.
    EXPECT_FALSE(first->IsModified());
}

// A first qualification offers every element and no value until one is chosen; what OK refuses and what
// it stores.
TEST_P(MapQualSegElementTest, ChecksTheElementTheValueAndTheRepeat) {
    // The repeat is typed only where the dialog enables its field. An empty text means that just
    // the message number is compared and not its wording.
    struct Case {
        const char* name;
        const char* element; // nullptr: none chosen
        const char* value;
        const char* repeat;
        std::vector<UINT> messages;
        std::string text;
    };
    // One press gives one message, so each case has to pass the checks before its own. "BB" has
    // the right length of 2 and fails as used; "X" fits the length of 1 to 2, which leaves the
    // repeat of 4, 0 or blank against a maximum of 3.
    const Case cases[] = {
        {"no element", nullptr, "", "", {15631}, ""},
        {"empty value", "127    2 - 0    Identification", "", "1", {15632}, ""},
        {"exact length",
         "128    1 - 0    Qualifier",
         "ABC",
         "",
         {15634},
         "15634 - The data in the \"Qualifying Value\" field must have a length of 2."},
        {"length range",
         "127    2 - 0    Identification",
         "ABC",
         "1",
         {15633},
         "15633 - The data in the \"Qualifying Value\" field can not have a length less than 1  or greater "
         "than 2."},
        // Lengths count characters: one character of two bytes is not two.
        {"exact length of characters", "128    1 - 0    Qualifier", "\xC3\xA4", "", {15634}, ""},
        {"a used value",
         "128    1 - 0    Qualifier",
         "BB",
         "",
         {15635},
         "15635 - You can not use the data element value \"BB\".  It is used in another qualification."},
        {"repeat past the maximum",
         "127    2 - 0    Identification",
         "X",
         "4",
         {15636},
         "15636 - The data in the \"Occurrence of the Repeating Element\" field must be a number between 1 "
         "and 3."},
        {"repeat zero", "127    2 - 0    Identification", "X", "0", {15636}, ""},
        {"repeat blank", "127    2 - 0    Identification", "X", "", {15636}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new row for each case, so that its element position is 0 beforehand and can show
        // whether something was stored.
        CEDIObRow* row = NewMapping();
        ASSERT_NE(row, nullptr);
        Texts before;
        EXPECT_EQ(Run(row, 0, {"AA", "BB"},
                      [&](CWnd& dialog) {
                          EXPECT_EQ(Entries(dialog, 1503).size(), 2u);
                          EXPECT_TRUE(dialog.GetDlgItem(1503)->IsWindowEnabled());
                          // Read before an element is picked: the value list is still empty
                          // because the values depend on the element.
                          before = Entries(dialog, 1525);
                          if (c.element != nullptr)
                              Pick(dialog, 1503, c.element);
                          SetValue(dialog, c.value);
                          if (dialog.GetDlgItem(2297)->IsWindowEnabled())
                              Type(dialog, 2297, c.repeat);
                          Click(dialog, IDOK);
                          // OK was refused and the dialog is still open, so this press ends it.
                          // The result IDCANCEL therefore confirms the refusal.
                          Click(dialog, IDCANCEL);
                      }),
                  IDCANCEL);
        EXPECT_TRUE(before.empty());
        EXPECT_EQ(TakeMessages(), c.messages) << m_messages->AllTexts();
        if (!c.text.empty()) {
            EXPECT_EQ(m_messages->TextOf(c.messages.front()), c.text);
        }
        EXPECT_EQ(RowInteger(row, segQualElePos), 0);
        delete row;
    }
}

// Choosing an element fills its values and empties the value; a save stores the element, its occurrence
// and the value and clears every other qualification; the save of the map writes no work row.
TEST_P(MapQualSegElementTest, SavesTheElementAndTheValue) {
    CEDIObRow* row = SegmentRow(*m_page, 1, 20, 2);
    // Turns mapping 2 into one qualified by occurrence 4 and a path, with no element, so the save
    // has old qualifications to clear.
    WriteRowInteger(row, segQualOccurNo, 4, FALSE);
    WriteRowText(row, segPath, "P", FALSE);
    WriteRowInteger(row, segQualElePos, 0, FALSE);
    WriteRowText(row, segLoopQual, "", FALSE);
    Texts values;
    // A text the dialog would not show, so the comparison with "" fails if the script did not get
    // that far.
    std::string emptied = "not looked at";
    EXPECT_EQ(Run(row, 0, {"AA"},
                  [&](CWnd& dialog) {
                      Pick(dialog, 1503, "128    1 - 0    Qualifier");
                      values = Entries(dialog, 1525);
                      Pick(dialog, 1525, "CC");
                      // Switching from 128 to 127 must drop the CC just picked, which belongs to
                      // the code list of 128; 127 has no code list and takes free text.
                      Pick(dialog, 1503, "127    2 - 0    Identification");
                      emptied = dialog.GetDlgItem(1525)->GetWindowText();
                      SetValue(dialog, "Z");
                      Type(dialog, 2297, "2");
                      Click(dialog, IDOK);
                  }),
              IDOK);
    EXPECT_EQ(values, (Texts{"BB", "CC", "DD"}));
    EXPECT_EQ(emptied, "");
    EXPECT_TRUE(TakeMessages().empty()) << m_messages->AllTexts();
    Save();
    // Mapping 2 now has element 2, its second repeat and the value Z, with occurrence and path
    // cleared. Its node is written as 0, while the untouched mapping 1 still has no node at all
    // and reads as empty.
    EXPECT_EQ(
        Select("SELECT OCCURNO, QUALOCCURNO, QUALELEPOS, QUALSUBELEPOS, QUALELEREPEATNO, PATH, SEGLOOPQUAL, "
               "HLNODENO, HLPARENTNODENO FROM " +
               Qualified("EDIMAPSEG") + " ORDER BY OCCURNO"),
        (Table{{"1", "0", "1", "0", "0", "", "AA", "", "-1"},
               {"2", "0", "2", "0", "2", "", "Z", "0", "-1"}}));
}

// Cancel on an unmodified map leaves it so; a read-only map offers only Cancel.
TEST_P(MapQualSegElementTest, CancelAndReadOnly) {
    CEDIObRow* first = SegmentRow(*m_page, 1, 20, 1);
    EXPECT_EQ(Run(first, 1, {"BB"},
                  [](CWnd& dialog) {
                      // DD is a value OK would accept, so it is Cancel and not a check that keeps
                      // it out of the row.
                      SetValue(dialog, "DD");
                      Click(dialog, IDCANCEL);
                  }),
              IDCANCEL);
    EXPECT_FALSE(m_manager->IsModified());
    // A second map held by another user. The page pointer is replaced below, so the rows used from
    // there on are those of SE2.
    WriteMap("SE2", "ORDERS", "OTHER", "850", "R");
    Segment("SE2", "1, 20, 1", "0, 0, 0", 0, 0);
    m_page = OpenDetails("SE2");
    ASSERT_NE(m_page, nullptr);
    TakeMessages();
    EXPECT_EQ(Run(SegmentRow(*m_page, 1, 20, 1), 0, {},
                  [](CWnd& dialog) {
                      for (const int id : {1503, 1525, 2297, int(IDOK), 1015})
                          EXPECT_FALSE(dialog.GetDlgItem(id)->IsWindowEnabled()) << id;
                      EXPECT_TRUE(dialog.GetDlgItem(IDCANCEL)->IsWindowEnabled());
                      Click(dialog, IDCANCEL);
                  }),
              IDCANCEL);
}

// A hierarchical loop, through the page: the transaction gets an HL loop, element 735 its code list HL03.
class MapHLTest : public MapQualDialogsTest {
protected:
    void SetUp() override {
        MapQualDialogsTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        // Written before a test opens its map, since the page builds its tree from the
        // transaction's segments. HL goes to table 2, position 5, the same position HLMapping
        // uses. Element 735 is left to WriteHL03, because one test needs it absent.
        Insert("EDISTDTXD",
               "STDID, TRNID, TABLENO, POSNO, SEGID, REQUIRED, MAXUSE, LOOPREP, UNLIMMAXUSE, UNLIMLOOPREP, "
               "LOOPLVL",
               "'X12', '850', 2, 5, 'HL', 'O', 1, 200, 0, 0, 1");
        Insert("EDISTDSGH", "STDID, SEGID, DESCRIPT, LOGLOCK", "'X12', 'HL', 'Hierarchical Level', ''");
    }
    void WriteHL03(const std::string& codeList, const std::vector<std::string>& entries) {
        Insert("EDISTDDEH", "STDID, DEID, DATATYPE, DESCRIPT, MINLEN, MAXLEN, CODELIST, LOGLOCK",
               "'X12', '735', 'ID', 'Level Code', 1, 2, " + SqlText(codeList) + ", ''");
        // Without entries the element names a code list that has no codes, which is one of the
        // cases the dialog must refuse.
        for (const std::string& entry : entries)
            Insert("EDIPSTV", "TBLID, ENTRY, FIELD",
                   SqlText(codeList) + ", " + SqlText(entry) + ", 'Level " + entry + "'");
    }
    // An HL mapping: occurrence, base node, node, HL03 code, parent's code, path and the two fields.
    void HLMapping(const std::string& map, int occurrence, int base, int node, const std::string& code,
                   const std::string& parent, const std::string& path = "", const std::string& field = "",
                   const std::string& parentField = "") {
        // The node is written before the base here, the reverse of the parameters. Occurrence 3,
        // element 2, repeat 4 and value 'V' are the same in every mapping and serve as old
        // qualifications that a save has to clear.
        Insert("EDIMAPSEG",
               "MAPID, TABLENO, POSNO, OCCURNO, PARTABLENO, PARPOSNO, PAROCCURNO, DEEPSEQNO, QUALOCCURNO, "
               "QUALELEPOS, QUALELEREPEATNO, QUALSUBELEPOS, PATH, SEGLOOPQUAL, HLNODENO, HLPARENTNODENO, "
               "HL03CODE, "
               "HLPARENTHL03, HLFIELDHL03, HLFIELDPARENTHL03",
               SqlText(map) + ", 2, 5, " + std::to_string(occurrence) + ", 0, 0, 0, 0, 3, 2, 4, 0, " +
                   SqlText(path) + ", 'V', " + std::to_string(node) + ", " + std::to_string(base) + ", " +
                   SqlText(code) + ", " + SqlText(parent) + ", " + SqlText(field) + ", " +
                   SqlText(parentField));
    }
    CTreeNodeInfo* HL(D& page) {
        CTree& tree = page.GetStandardTree();
        return Child(tree, tree.GetRootNode(1), "HL");
    }
    // Reads the base before the node, then code, parent code and path. The expected tables in the
    // tests below follow this order.
    Table HLRows(const std::string& map) {
        return Select("SELECT OCCURNO, HLPARENTNODENO, HLNODENO, HL03CODE, HLPARENTHL03, PATH, QUALOCCURNO, "
                      "QUALELEPOS, QUALELEREPEATNO, SEGLOOPQUAL, HLFIELDHL03, HLFIELDPARENTHL03 FROM " +
                      Qualified("EDIMAPSEG") + " WHERE MAPID = " + SqlText(map) + " ORDER BY OCCURNO");
    }
};

// A first mapping is proposed base node 1 and node 1; choosing codes and OK stores them; a generic
// mapping stores "&H" and an empty base node as -1 and shows it empty again.
TEST_P(MapHLTest, ProposesStoresAndShowsTheQualification) {
    WriteHL03("HL03", {"S", "O", "I"});
    WriteMap("HL1");
    D* page = OpenDetails("HL1");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    TakeMessages();
    ScriptedDialogs scripts;
    std::vector<std::string> shown;
    Texts paths;
    // 1524 is the base node, 1331 the node, 1337 the path, 2198 the HL03 code and 2197 the
    // parent's code, as the stored rows confirm.
    scripts.On(237, [&](CWnd& dialog) {
        shown = {dialog.GetDlgItem(1524)->GetWindowText(), dialog.GetDlgItem(1331)->GetWindowText()};
        paths = Entries(dialog, 1337);
        EXPECT_EQ(Entries(dialog, 2197).front(), "<blank> - Base Node");
        Pick(dialog, 2198, "\"S\" - Level S");
        Pick(dialog, 2197, "<blank> - Base Node");
        EXPECT_FALSE(guitest::Screenshot(dialog, "map_hl_237_send").empty());
        Click(dialog, IDOK);
    });
    ASSERT_TRUE(page->QualifyLoopOrSegment(4, HL(*page), TRUE)) << m_messages->AllTexts();
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "1"}));
    EXPECT_EQ(paths, Texts{"&H - Use Generic Qualification"});
    EXPECT_TRUE(TakeMessages().empty()) << m_messages->AllTexts();
    Save();
    // The blank parent entry is stored as an empty text, and the proposed 1 and 1 as base and
    // node.
    EXPECT_EQ(HLRows("HL1"), (Table{{"1", "1", "1", "S", "", "", "0", "0", "0", "", "", ""}}));

    // The generic mapping of the loop: "&H", the parent's code "0" and no base node.
    std::string baseShown = "not looked at";
    scripts.On(237, [&](CWnd& dialog) {
        dialog.GetDlgItem(1524)->SetWindowText("");
        Pick(dialog, 1337, "&H - Use Generic Qualification");
        // Picking the generic path ticks the check box by itself; the script does not touch it.
        EXPECT_EQ(static_cast<CButton*>(dialog.GetDlgItem(1521))->GetCheck(), 1);
        Pick(dialog, 2198, "\"O\" - Level O");
        Pick(dialog, 2197, "0 (zero) - Define a Generic Qualification");
        Click(dialog, IDOK);
    });
    // Both scripts are registered before either dialog opens. They are taken in order, one for
    // each opening, so this one serves the reopening further down.
    scripts.On(237, [&](CWnd& dialog) {
        baseShown = dialog.GetDlgItem(1524)->GetWindowText();
        Click(dialog, IDCANCEL);
    });
    // FALSE asks for a further mapping of a loop that already has one. The save below shows it as
    // occurrence 2 beside an unchanged first.
    ASSERT_TRUE(page->QualifyLoopOrSegment(4, HL(*page), FALSE)) << m_messages->AllTexts();
    EXPECT_TRUE(TakeMessages().empty()) << m_messages->AllTexts();
    Save();
    // Node 2 was not typed: it is the proposal after node 1. The emptied base is stored as -1, and
    // the "0 (zero)" entry as "0".
    EXPECT_EQ(HLRows("HL1")[1],
              (std::vector<std::string>{"2", "-1", "2", "O", "0", "&H", "0", "0", "0", "", "", ""}));
    // The new mapping has its own node in the tree, directly after the first HL node.
    CTreeNodeInfo* generic = page->GetStandardTree().GetNextSiblingNode(HL(*page));
    ASSERT_NE(generic, nullptr);
    ASSERT_TRUE(page->QualifyLoopOrSegment(4, generic, TRUE)) << m_messages->AllTexts();
    EXPECT_EQ(baseShown, "");
    EXPECT_FALSE(m_manager->IsModified());
}

// What a save refuses against the loop's other mappings, and what it clears in the mapping.
TEST_P(MapHLTest, RefusesDuplicateNodesAndLevelsAndClearsOtherQualifications) {
    WriteHL03("HL03", {"S", "O", "I"});
    WriteMap("HL2");
    HLMapping("HL2", 1, 1, 1, "S", "");
    HLMapping("HL2", 2, 1, 2, "O", "S");
    HLMapping("HL2", 3, 1, 3, "I", "O");
    struct Case {
        const char* name;
        const char* node;
        const char* code;
        const char* parent;
        std::vector<UINT> messages;
        std::string text;
    };
    const Case cases[] = {
        {"same base and node, other codes",
         "1",
         "\"I\" - Level I",
         "\"S\" - Level S",
         {15711},
         "15711 - Base node '1' and node '1' are already specified in another mapping.  Please specify a "
         "different base node and/or node."},
        {"same base and codes",
         "4",
         "\"I\" - Level I",
         "\"O\" - Level O",
         {15712},
         "15712 - Base node '1', HL03 code \"I\", and parent HL03 code \"O\" are already specified in "
         "another "
         "mapping.  Please change at least one of these fields to make them unique."},
        {"unique", "4", "\"I\" - Level I", "\"S\" - Level S", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        D* page = OpenDetails("HL2");
        ASSERT_NE(page, nullptr) << m_messages->AllTexts();
        TakeMessages();
        ScriptedDialogs scripts;
        CTreeNodeInfo* second = page->GetStandardTree().GetNextSiblingNode(HL(*page));
        scripts.On(237, [&](CWnd& dialog) {
            EXPECT_EQ(dialog.GetDlgItem(1331)->GetWindowText(), "2");
            Type(dialog, 1331, c.node);
            Pick(dialog, 2198, c.code);
            Pick(dialog, 2197, c.parent);
            Click(dialog, IDOK);
            if (!static_cast<CDialog&>(dialog).IsDialogEnded())
                Click(dialog, IDCANCEL);
        });
        ASSERT_TRUE(page->QualifyLoopOrSegment(4, second, TRUE)) << m_messages->AllTexts();
        EXPECT_EQ(TakeMessages(), c.messages) << m_messages->AllTexts();
        if (!c.text.empty()) {
            EXPECT_EQ(m_messages->TextOf(c.messages.front()), c.text);
        }
        // Saving after a refusal lets the next pass, which reads the map again, prove that node 2
        // was kept.
        Save();
        CloseEditor();
    }
    // Only mapping 2 has changed. Its occurrence, element and value are cleared, but its repeat
    // number 4 stays, as the dialog by occurrence leaves it too.
    EXPECT_EQ(HLRows("HL2"), (Table{{"1", "1", "1", "S", "", "", "3", "2", "4", "V", "", ""},
                                    {"2", "1", "4", "I", "S", "", "0", "0", "4", "", "", ""},
                                    {"3", "1", "3", "I", "O", "", "3", "2", "4", "V", "", ""}}));
}

// A receive map hides the field lists and the check box and blanks the stored fields; codes the list lost
// are blanked with a message; the state record holds the position and the five column widths.
TEST_P(MapHLTest, ReceiveMapsLostCodesAndTheStateRecord) {
    WriteHL03("HL03", {"S", "O"});
    WriteMap("HL3", "ORDERS", "", "850", "R");
    // Code X is not in the list of S and O, and the two field names have no use on a receive map,
    // so all three are expected to go.
    HLMapping("HL3", 1, 1, 1, "X", "", "", "F1", "F2");
    D* page = OpenDetails("HL3");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    TakeMessages();
    ScriptedDialogs scripts;
    std::vector<BYTE> state;
    LONG left = 0;
    LONG top = 0;
    scripts.On(237, [&](CWnd& dialog) {
        for (const int id : {1339, 1301, 1521, 1522, 1523})
            EXPECT_FALSE(dialog.GetDlgItem(id)->IsWindowVisible()) << id;
        EXPECT_EQ(dialog.GetDlgItem(2198)->GetWindowText(), "");
        EXPECT_FALSE(guitest::Screenshot(dialog, "map_hl_237_receive").empty());
        CRect rect;
        // The position is read right before the state is stored, since the record is compared with
        // it byte for byte.
        dialog.GetWindowRect(&rect);
        left = rect.left;
        top = rect.top;
        state = StoreObject(dialog);
        // The stored X was blanked, so a code has to be chosen before OK.
        Pick(dialog, 2198, "\"O\" - Level O");
        Click(dialog, IDOK);
    });
    ASSERT_TRUE(page->QualifyLoopOrSegment(4, HL(*page), TRUE)) << m_messages->AllTexts();
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{15707});
    EXPECT_EQ(
        m_messages->TextOf(15707),
        "15707 - The HL03 code list \"HL03\" no longer contains code \"X\".  It had been specified in the "
        "\"Hierarchical Level Code (HL03)\" field.  Please specify a new code.");
    // The marker, left, top and five column widths, none of them set yet.
    std::vector<BYTE> expected = {0x40, 0x40, 0, 0};
    // Each value takes four bytes, lowest first: 300 would be 2C 01 00 00, and -1 is four times
    // FF. With the four leading bytes the record is 32 bytes long.
    for (const LONG value : std::initializer_list<LONG>{left, top, -1, -1, -1, -1, -1})
        for (int shift = 0; shift < 32; shift += 8)
            expected.push_back(BYTE(DWORD(value) >> shift));
    EXPECT_EQ(state, expected);
    Save();
    EXPECT_EQ(HLRows("HL3"), (Table{{"1", "1", "1", "O", "", "", "0", "0", "4", "", "", ""}}));
}

// Without element 735, or without its code list, no dialog opens; an empty code list ends the dialog.
TEST_P(MapHLTest, TheHL03CodeListIsRequired) {
    struct Case {
        const char* codeList;
        bool element;
        std::vector<UINT> messages;
        std::vector<UINT> opened;
    };
    // No element 735, an element without a code list name, and a named list with no entries: each
    // has its own message, and through the page none of them opens a dialog.
    const Case cases[] = {{"", false, {15704}, {}}, {"", true, {15705}, {}}, {"EMPTY", true, {15706}, {}}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        // Removes the element of the case before, so that the first case has none and a later
        // insert does not meet an old row.
        Execute("DELETE FROM " + Qualified("EDISTDDEH") + " WHERE DEID = '735'");
        if (c.element)
            WriteHL03(c.codeList, {});
        const std::string map = "HLE" + std::to_string(n++);
        WriteMap(map);
        D* page = OpenDetails(map);
        ASSERT_NE(page, nullptr) << m_messages->AllTexts();
        TakeMessages();
        ScriptedDialogs scripts;
        EXPECT_FALSE(page->QualifyLoopOrSegment(4, HL(*page), TRUE));
        EXPECT_EQ(TakeMessages(), c.messages) << m_messages->AllTexts();
        EXPECT_EQ(scripts.opened, c.opened);
        EXPECT_FALSE(m_manager->IsModified());
        // The page has refused the empty list already, so the dialog is run directly here to reach
        // its own check. Init accepts it and the set-up inside DoModal ends it.
        if (std::string(c.codeList) == "EMPTY") {
            CEDIObRow* row = nullptr;
            ASSERT_TRUE(page->GetSegmentMappingObject()->CreateNewRow(row, FALSE));
            CDlgMapHL dialog(nullptr);
            ASSERT_TRUE(dialog.Init(row, {}, "", "", nullptr, TRUE));
            EXPECT_EQ(dialog.DoModal(), CDlgMapHL::kSetupFailed);
            EXPECT_EQ(TakeMessages(), std::vector<UINT>{15706});
            delete row;
        }
        CloseEditor();
    }
}

// Given the data format's fields, a stored parent field no longer among them is blanked with a message.
TEST_P(MapHLTest, AParentFieldNoLongerOfferedIsBlanked) {
    WriteHL03("HL03", {"S", "O"});
    WriteMap("HL4");
    HLMapping("HL4", 1, 1, 1, "S", "", "ORDER\\ORDHDR", "ORDNO", "GONE");
    D* page = OpenDetails("HL4");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    TakeMessages();
    CEDIObRow* row = nullptr;
    // The map has one mapping, at position 5, so the search finds that one. The row belongs to the
    // page and is not deleted here.
    for (CEDIObRow* candidate : page->GetSegmentMappingRows())
        if (RowInteger(candidate, segPosNo) == 5)
            row = candidate;
    ASSERT_NE(row, nullptr);
    CDlgMapHL dialog(nullptr);
    // ORDNO, the stored field, is still among them, but GONE, the stored parent field, is not. The
    // list is passed by pointer and has to live until DoModal returns.
    const std::vector<std::string> fields = {"ORDDATE", "ORDNO"};
    // The mapping is itself in the list of the loop's mappings, and OK must still accept it, so it
    // may not be counted as its own duplicate.
    ASSERT_TRUE(dialog.Init(row, {row}, "ORDER\\ORDHDR", "ORDNO", &fields, FALSE));
    ScriptedDialogs scripts;
    Texts offered;
    scripts.On(237, [&](CWnd& open) {
        offered = Entries(open, 1301);
        EXPECT_EQ(open.GetDlgItem(1301)->GetWindowText(), "");
        EXPECT_TRUE(open.GetDlgItem(1339)->IsWindowEnabled());
        Pick(open, 1301, "ORDDATE");
        Click(open, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(offered, (Texts{"ORDDATE", "ORDNO"}));
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{15708});
    // Column 19 holds the parent field: the choice made in 1301 has replaced the stored GONE.
    EXPECT_EQ(RowText(row, 19), "ORDDATE");
}

// Repeat stores the mapping, and the page hands the next one to the same window with the next node.
TEST_P(MapHLTest, RepeatQualifiesTheNextLevelOnTheSameWindow) {
    WriteHL03("HL03", {"S", "O"});
    WriteMap("HL5");
    D* page = OpenDetails("HL5");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    TakeMessages();
    ScriptedDialogs scripts;
    std::vector<std::string> nodes;
    int gridRows = -1;
    // One script covers both mappings, because Repeat is expected to keep the window open and fill
    // it again.
    scripts.On(237, [&](CWnd& dialog) {
        nodes.push_back(dialog.GetDlgItem(1331)->GetWindowText());
        Pick(dialog, 2198, "\"S\" - Level S");
        Pick(dialog, 2197, "<blank> - Base Node");
        Click(dialog, 1763);
        ASSERT_FALSE(static_cast<CDialog&>(dialog).IsDialogEnded()) << m_messages->AllTexts();
        // Base and node after Repeat. "1/2" means that the base stayed at 1 and the node went on
        // to the one after the stored node 1.
        nodes.push_back(dialog.GetDlgItem(1524)->GetWindowText() + "/" +
                        dialog.GetDlgItem(1331)->GetWindowText());
        // Read after Repeat, when the mapping just stored should be listed in the grid.
        gridRows = static_cast<CEDIEditGrid*>(dialog.GetDlgItem(1423))->GetRowCount();
        Pick(dialog, 2198, "\"O\" - Level O");
        Pick(dialog, 2197, "\"S\" - Level S");
        Click(dialog, IDOK);
    });
    ASSERT_TRUE(page->QualifyLoopOrSegment(4, HL(*page), TRUE)) << m_messages->AllTexts();
    EXPECT_EQ(nodes, (std::vector<std::string>{"1", "1/2"}));
    EXPECT_GE(gridRows, 1);
    EXPECT_TRUE(TakeMessages().empty()) << m_messages->AllTexts();
    Save();
    // The second row comes from the same window: node 2 with code O under the S that the first one
    // defined.
    EXPECT_EQ(HLRows("HL5"), (Table{{"1", "1", "1", "S", "", "", "0", "0", "0", "", "", ""},
                                    {"2", "1", "2", "O", "S", "", "0", "0", "0", "", "", ""}}));
}

// On a map another user holds only Cancel works, and it leaves the map unmodified.
TEST_P(MapHLTest, AReadOnlyMapOffersOnlyCancel) {
    WriteHL03("HL03", {"S", "O"});
    WriteMap("HL6", "ORDERS", "OTHER");
    HLMapping("HL6", 1, 1, 1, "S", "");
    D* page = OpenDetails("HL6");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    TakeMessages();
    ScriptedDialogs scripts;
    scripts.On(237, [&](CWnd& dialog) {
        // All fields and buttons that could change the mapping, with Repeat, 1763, among them.
        for (const int id : {1524, 1331, 2198, 2197, 1337, 1339, 1301, 1521, int(IDOK), 1763})
            EXPECT_FALSE(dialog.GetDlgItem(id)->IsWindowEnabled()) << id;
        EXPECT_TRUE(dialog.GetDlgItem(IDCANCEL)->IsWindowEnabled());
        Click(dialog, IDCANCEL);
    });
    // Opening and cancelling a read-only mapping still counts as success, in contrast to the code
    // list cases, which return FALSE.
    EXPECT_TRUE(page->QualifyLoopOrSegment(4, HL(*page), TRUE)) << m_messages->AllTexts();
    EXPECT_EQ(scripts.opened, std::vector<UINT>{237});
    EXPECT_TRUE(TakeMessages().empty()) << m_messages->AllTexts();
    EXPECT_FALSE(m_manager->IsModified());
}

// A plain TEST, since the proposal is computed from the number pairs alone and needs neither a
// database nor a page.
TEST(MapHLProposal, NextNodeAfterTheLargestUnderTheLargestBase) {
    EXPECT_EQ(ProposeNodeNumbers({}).base, 1);
    EXPECT_EQ(ProposeNodeNumbers({}).node, 1);
    // The pairs are base and node. The largest base is 3 and the largest node is 7, so the
    // proposal is 3 and 8. The pair with -1, the stored form of an empty base, does not disturb
    // it. An empty list gives 1 and 1.
    const HLNodeNumbers proposal = ProposeNodeNumbers({{1, 1}, {3, 7}, {1, 4}, {-1, 2}});
    EXPECT_EQ(proposal.base, 3);
    EXPECT_EQ(proposal.node, 8);
}

// Runs each test of the suite with an empty qualifier and with "qual1". The name function is
// needed because GoogleTest does not accept an empty test name, so the empty one is called "none".
INSTANTIATE_TEST_SUITE_P(Qualifier, MapQualDialogsTest, ::testing::Values("", "qual1"),
                         [](const auto& info) { return info.param.empty() ? "none" : info.param; });
// A derived fixture is a suite of its own for GoogleTest, so the values given to the base do not
// reach it and each fixture with tests needs its own instantiation.
INSTANTIATE_TEST_SUITE_P(Qualifier, MapQualSegElementTest, ::testing::Values("", "qual1"),
                         [](const auto& info) { return info.param.empty() ? "none" : info.param; });
INSTANTIATE_TEST_SUITE_P(Qualifier, MapHLTest, ::testing::Values("", "qual1"),
                         [](const auto& info) { return info.param.empty() ? "none" : info.param; });
INSTANTIATE_TEST_SUITE_P(Qualifier, MapQualEleOccurTest, ::testing::Values("", "qual1"),
                         [](const auto& info) { return info.param.empty() ? "none" : info.param; });

} // namespace
