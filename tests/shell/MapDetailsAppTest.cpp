// The Details page of send and receive maps in the running program, on the embedded default: maps made
// with the Create a Map wizard show both trees; a stored map with mappings opened from the Maps list window
// shows both trees; the user deletes a segment mapping (answering the question Yes) and an element mapping
// with the Delete key, saves, and opens the map again: the stored loop, segment and element mappings are
// what is left, in a new depth sequence. Cancel in the element editor opened on a new mapping by a double
// click leaves the element's segment unmapped.
#include "editor/EDIEditTabView.h"
#include "editor/TreeMessages.h"
#include "editor/TreeNodeInfo.h"
#include "mapedit/MapDetailsFields.h"
#include "mapedit/MapDlgElement.h"
#include "mapedit/MapDlgElementSpecial.h"
#include "mapedit/MapDocumentsPage.h"
#include "mapedit/MapQualifyDialogs.h"
#include "mapedit/MapRowValues.h"
#include "mapedit/MapTabPageDetails.h"
#include "objmgr/EDIObManager.h"
#include "platform/odbc/Database.h"
#include "platform/ui/AcceleratorTemplate.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/PointerDrag.h"
#include "platform/ui/PointerTestDriver.h"
#include "platform/ui/TreeItemClicks.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowMessages.h"
#include "shell/EDIApp.h"
#include "shell/EDIListTabView.h"
#include "shell/MainFrame.h"
#include "tests/dataformat/DataFormatAppSupport.h"
#include "tests/mapedit/MapCreateAppSteps.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/MapDetailsAppSteps.h"
#include "tests/shell/RunningApp.h"
#include "tests/support/DataFormatFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace dfapp;
using namespace mapdetailsapp;

// Plays the user of the mapping editor inside the running program and checks the outcome in the
// trees and in the stored rows. AddRows supplies a small X12 850 standard and one stored send map,
// SM1, which one test deletes from; the others make their own maps with the wizard. Each test puts
// its steps in whileRunning and starts them with RunProgram, so a failed ASSERT there leaves the
// callback only and the exit code is still checked. A typical path opens a page, loads a segment's
// children, acts on nodes, saves, closes and queries. The element editor is replaced through a
// factory or answered by a script.
class MapDetailsAppTest : public SampleSystemAppTest {
protected:
    void AddRows(DataFormatFixture& fixture, CDatabase& db) override {
        // A second data format beside ORDERS, so that the wizard test has something to switch to
        // on the General page.
        fixture.Format(DataFormatFixture::kSampleDictionary, "INVOICES", DataFormatFixture::kRawIds);
        db.ExecuteSQL(
            "INSERT INTO EDISTDSTH (STDID, STDAC, STDVER, STDREL, ENVNAME, DESCRIPT, LOGLOCK) VALUES "
            "('X12', 'X', '004010', '1', 'X', 'Standard', '')");
        db.ExecuteSQL(
            "INSERT INTO EDISTDTXH (STDID, TRNID, FNGRPID, DESCRIPT, LOGLOCK) VALUES ('X12', '850', "
            "'PO', 'Purchase Order', '')");
        // The values run in column order: table, position, segment, requirement, maximum use, loop
        // repeat, loop level. N1 at position 30 has loop repeat 200 and level 1, and N3 at 40 has
        // level 1 too, which is why the tests look for an "N1 Loop" row under the transaction
        // rather than a plain N1 segment.
        for (const char* detail : {"1, 10, 'BEG', 'M', 1, 0, 0", "1, 20, 'REF', 'O', 12, 0, 0",
                                   "1, 30, 'N1', 'O', 1, 200, 1", "1, 40, 'N3', 'O', 2, 0, 1"})
            db.ExecuteSQL("INSERT INTO EDISTDTXD (STDID, TRNID, TABLENO, POSNO, SEGID, REQUIRED, MAXUSE, "
                          "LOOPREP, LOOPLVL, UNLIMMAXUSE, UNLIMLOOPREP) VALUES ('X12', '850', " +
                          std::string(detail) + ", 0, 0)");
        for (const char* segment :
             {"'BEG', 'Beginning Segment'", "'REF', 'Reference'", "'N1', 'Name'", "'N3', 'Address'"})
            db.ExecuteSQL("INSERT INTO EDISTDSGH (STDID, SEGID, DESCRIPT, LOGLOCK) VALUES ('X12', " +
                          std::string(segment) + ", '')");
        // BEG gets element 353 at position 1 and 324 at position 2, and REF gets 128 at position
        // 1. The stored rows checked later name elements by these positions, so a drop on 324 must
        // show up as ELEPOSNO 2.
        for (const char* row : {"'BEG', 1, '353'", "'BEG', 2, '324'", "'REF', 1, '128'"})
            db.ExecuteSQL(
                "INSERT INTO EDISTDSGD (STDID, SEGID, POSNO, DEID, REQUIRED, MAXUSE) VALUES ('X12', " +
                std::string(row) + ", 'M', 1)");
        for (const char* element : {"'353', 'Purpose'", "'324', 'Order Number'", "'128', 'Qualifier'"})
            db.ExecuteSQL("INSERT INTO EDISTDDEH (STDID, DEID, DESCRIPT, DATATYPE, MINLEN, MAXLEN, LOGLOCK) "
                          "VALUES ('X12', " +
                          std::string(element) + ", 'AN', 1, 30, '')");
        db.ExecuteSQL(
            "INSERT INTO EDIMAPHEAD (MAPID, LOGLOCK, DESCRIPT, STDID, TRNID, DICTIONARYNAME, ADFID, "
            "MAPTYPE, MAPBASE, COMPREQD, CMPCHK) VALUES ('SM1', '', 'Map', 'X12', '850', 'SAMPLE', "
            "'ORDERS', 'S', 'S', 'N', 'N')");
        // The four rows map BEG, REF, N1 and N3 once each. N3 names its parent as table 1,
        // position 30, occurrence 1, which is the N1 row before it. DEEPSEQNO is 0 in all four, so
        // the sequence 1, 2, 3 found after a save can only have been written by that save.
        for (const char* mapping :
             {"1, 10, 1, 0, 0, 0, 0, ''", "1, 20, 1, 0, 0, 0, 1, ''", "1, 30, 1, 0, 0, 0, 0, 'ORDER\\ORDHDR'",
              "1, 40, 1, 1, 30, 1, 0, 'ORDER\\ORDHDR\\PARTY'"})
            db.ExecuteSQL("INSERT INTO EDIMAPSEG (MAPID, TABLENO, POSNO, OCCURNO, PARTABLENO, PARPOSNO, "
                          "PAROCCURNO, QUALOCCURNO, PATH, DEEPSEQNO, QUALELEPOS, QUALELEREPEATNO, "
                          "QUALSUBELEPOS) VALUES ('SM1', " +
                          std::string(mapping) + ", 0, 0, 0, 0)");
        // The values are table, segment position, segment occurrence, element position, path and
        // field. ORDNO and ORDDATE thus sit on BEG's elements 353 and 324, and CUSTNAME on REF's
        // element 128. The deletion test counts on CUSTNAME going together with REF's segment
        // mapping.
        for (const char* mapping :
             {"1, 10, 1, 1, 'ORDER\\ORDHDR', 'ORDNO'", "1, 10, 1, 2, 'ORDER\\ORDHDR', 'ORDDATE'",
              "1, 20, 1, 1, 'ORDER\\ORDHDR\\PARTY', 'CUSTNAME'"})
            db.ExecuteSQL(
                "INSERT INTO EDIMAPELE (MAPID, TABLENO, POSNO, OCCURNO, ELEPOSNO, PATH, FIELD, "
                "ELEREPEATNO, SUBELEPOSNO, ELEOCCURNO, QUALELEPOSNO, QUALELEOCCUR, QUALSUBELEPOSNO, "
                "QUALPATH, UNIQUEID) VALUES ('SM1', " +
                std::string(mapping) + ", 0, 0, 1, 0, 0, 0, '', 0)");
    }
};

// The node is selected and the Delete key pressed on the tree.
void SelectAndDelete(CTree& tree, CTreeNodeInfo* node) {
    // The ASSERT leaves this helper only, so a caller carries on after a missing node and has to
    // check the effect itself.
    ASSERT_NE(node, nullptr);
    tree.EnsureVisible(node->GetItem());
    tree.SelectNode(node);
    // The key goes straight to the tree's window, so the step does not depend on which window has
    // the focus. SendMessage returns after the key is handled, so an answer to a question raised
    // by the deletion must be queued before this helper is called.
    tree.SendMessage(WM_KEYDOWN, VK_DELETE, 0);
    ui::ProcessPendingEvents();
}

// The user makes a send or a receive map of X12 850 and SAMPLE's ORDERS with the Create a Map wizard.
void MakeMapWithWizard(CEDIListTabView& maps, const std::string& name, bool send) {
    // The choices follow the direction of the map: a send map names the data format first and then
    // the standard, a receive map the other way round. The ids of the pages shown come back in
    // order and are compared whole, four for a send map and five for a receive map, so a skipped,
    // added or reordered page fails here.
    const std::vector<UINT> shown = mapcreateapp::MakeSendOrReceiveMap(
        maps, name, "Orders", send,
        send ? std::vector<std::string>{"SAMPLE", "ORDERS", "X12", "850"}
             : std::vector<std::string>{"X12", "850", "", "SAMPLE", "ORDERS"});
    EXPECT_EQ(shown,
              send ? (std::vector<UINT>{227, 229, 232, 234}) : (std::vector<UINT>{231, 233, 225, 228, 230}));
}

// A send map and a receive map made with the wizard open on General, where the user picks another data
// format; their Details page shows that data format and the transaction.
TEST_F(MapDetailsAppTest, MapsMadeWithTheWizardShowBothTreesOnTheirDetailsPage) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        int tab = -1;
        CEDIListTabView* maps = OpenListOnTab(app, "Mapping", kMapKind, tab);
        ASSERT_NE(maps, nullptr) << ::testing::PrintToString(app.BoxTexts());
        struct Case {
            const char* name;
            int typeRadio;
        };
        for (const Case& c : {Case{"newsend", 2164}, Case{"newrecv", 2165}}) {
            SCOPED_TRACE(c.name);
            // The number only selects the direction: 2164 gives true and 2165 gives false. Nothing
            // in this loop clicks a control with that id.
            const bool send = c.typeRadio == 2164;
            MakeMapWithWizard(*maps, c.name, send);
            auto* editor = dynamic_cast<CEDIEditTabView*>(ActiveView(app));
            ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
            // A map fresh from the wizard starts on tab 0, unlike a stored map, which OpenMap
            // expects on the Details tab.
            EXPECT_EQ(editor->GetActiveTab(), 0);
            // On General the user picks another data format; the Details page builds its trees again.
            auto* general = dynamic_cast<CMapDocumentsPage*>(editor->GetPage(0));
            ASSERT_NE(general, nullptr);
            // The data format is the source of a send map and the target of a receive map, so the
            // combo box to change depends on the direction.
            const int formats =
                send ? CMapDocumentsPage::kSourceDocumentCombo : CMapDocumentsPage::kTargetDocumentCombo;
            auto* combo = dynamic_cast<CComboBox*>(general->GetDlgItem(formats));
            ASSERT_NE(combo, nullptr);
            // The page is told that the list drops down before the text is looked up, in the order
            // a real pick would produce.
            general->SendMessage(WM_COMMAND, MAKEWPARAM(formats, CBN_DROPDOWN), LPARAM(combo));
            ui::ProcessPendingEvents();
            // FindStringExact gives -1 when the name is not in the list, and SetCurSel(-1) clears
            // the selection and returns -1 as well, so the one check covers both a missing entry
            // and a failed selection.
            ASSERT_GE(combo->SetCurSel(combo->FindStringExact(-1, "INVOICES")), 0);
            // SetCurSel does not notify the parent when a program calls it, so the change message
            // is sent by hand. Without it the page would not learn of the new data format.
            general->SendMessage(WM_COMMAND, MAKEWPARAM(formats, CBN_SELCHANGE), LPARAM(combo));
            ui::ProcessPendingEvents();
            ASSERT_TRUE(editor->SelectPage(kDetailsTab));
            ui::ProcessPendingEvents();
            auto* page = dynamic_cast<CMapTabPageDetails*>(editor->GetPage(kDetailsTab));
            ASSERT_NE(page, nullptr);
            ASSERT_NE(page->GetStandardTree().GetRootNode(1), nullptr)
                << ::testing::PrintToString(app.BoxTexts());
            // The text joins the transaction id and its description from the rows in AddRows. This
            // tree must stay the same while the data format changes.
            EXPECT_EQ(page->GetStandardTree().GetRootNode(1)->m_strText, "850 [Purchase Order]");
            ASSERT_NE(page->GetFormatTree().GetRootNode(0), nullptr);
            EXPECT_NE(page->GetFormatTree().GetRootNode(0)->m_strText.find("INVOICES"), std::string::npos);
            guitest::Screenshot(*app.GetMainFrame(), std::string("map_details_wizard_") + c.name);
            editor->OnSave();
            ui::ProcessPendingEvents();
            editor->GetParentFrame()->SendMessage(WM_CLOSE);
            ui::ProcessPendingEvents();
            // Brings the list window back to the front, so that the second turn of the loop starts
            // its wizard from the same state as the first.
            app.GetMainFrame()->MDIActivate(maps->GetParentFrame());
            ui::ProcessPendingEvents();
        }
        // The names were typed in lower case and are stored in upper case. ADFID must be INVOICES,
        // the choice made on General, and not the ORDERS given to the wizard. NEWRECV comes first
        // because the rows are sorted by name, although it was made second.
        EXPECT_EQ(
            StoredRows("SELECT MAPID, MAPTYPE, STDID, TRNID, ADFID FROM EDIMAPHEAD WHERE MAPID LIKE 'NEW%' "
                       "ORDER BY MAPID"),
            (TextRows{{"NEWRECV", "R", "X12", "850", "INVOICES"},
                      {"NEWSEND", "S", "X12", "850", "INVOICES"}}));
    };
    EXPECT_EQ(RunProgram(), 0);
}

// Removes one whole segment mapping and one single element mapping from SM1, then checks the
// result three times: in the open tree, in the tables after the save, and in a freshly opened
// editor.
TEST_F(MapDetailsAppTest, MappingsDeletedWithTheDeleteKeyAreGoneWhenTheMapOpensAgain) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        CEDIEditTabView* editor = nullptr;
        CMapTabPageDetails* page = OpenMap(app, "SM1", editor);
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CTree& tree = page->GetStandardTree();
        CTreeNodeInfo* transaction = tree.GetRootNode(1);
        ASSERT_NE(transaction, nullptr);
        EXPECT_EQ(transaction->m_strText, "850 [Purchase Order]");
        ASSERT_NE(page->GetFormatTree().GetRootNode(0), nullptr);
        tree.ExpandItem(transaction->GetItem(), TRUE);

        // The answer is queued before the key is pressed, because the question appears and is
        // answered inside SelectAndDelete.
        app.boxes->Answer(IDYES);
        ASSERT_TRUE(page->IsPageEditable());
        SelectAndDelete(tree, Child(tree, transaction, "REF"));
        ASSERT_EQ(app.BoxTexts().size(), 1u);
        EXPECT_NE(app.BoxTexts()[0].find("delete all of the mappings for this segment"), std::string::npos);
        // Deleting the mapping must not delete the row. REF belongs to the standard, so it stays
        // in the tree with its position, requirement and name.
        EXPECT_EQ(Child(tree, transaction, "REF")->m_strText, "\t20\tO\tREF [Reference]");

        CTreeNodeInfo* beg = Child(tree, transaction, "BEG");
        // The element rows are found only once the page has been asked for BEG's children, so this
        // comes before the search for "324".
        OpenNode(*page, beg);
        CTreeNodeInfo* orderNumber = Child(tree, beg, "324");
        ASSERT_NE(orderNumber, nullptr);
        tree.ExpandItem(orderNumber->GetItem(), TRUE);
        guitest::Screenshot(*app.GetMainFrame(), "map_details_app");
        // The children of an element row are its mappings. The first and only one under 324 is
        // ORDDATE, so this deletes a mapping and not the element.
        SelectAndDelete(tree, tree.GetFirstChildNode(orderNumber));
        EXPECT_EQ(tree.GetFirstChildNode(orderNumber), nullptr);
        // Still one box, the one from REF: an element mapping is deleted without a question.
        EXPECT_EQ(app.BoxTexts().size(), 1u) << ::testing::PrintToString(app.BoxTexts());
        editor->OnSave();
        ui::ProcessPendingEvents();
        editor->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();

        // REF at position 20 is gone, and the remaining segments are numbered without a gap: BEG
        // 1, N1 2 and N3 3.
        EXPECT_EQ(StoredRows("SELECT TABLENO, POSNO, OCCURNO, DEEPSEQNO FROM EDIMAPSEG WHERE MAPID = 'SM1' "
                             "ORDER BY TABLENO, POSNO"),
                  (TextRows{{"1", "10", "1", "1"}, {"1", "30", "1", "2"}, {"1", "40", "1", "3"}}));
        // Of the three element mappings, ORDDATE went with the Delete key and CUSTNAME went with
        // its segment, which leaves ORDNO.
        EXPECT_EQ(StoredRows("SELECT POSNO, ELEPOSNO, FIELD FROM EDIMAPELE WHERE MAPID = 'SM1'"),
                  (TextRows{{"10", "1", "ORDNO"}}));

        // The tree and the nodes used so far came from the editor just closed, so everything is
        // looked up afresh from here on.
        page = OpenMap(app, "SM1", editor);
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CTree& again = page->GetStandardTree();
        EXPECT_EQ(Child(again, again.GetRootNode(1), "REF")->m_strText, "\t20\tO\tREF [Reference]");
        CTreeNodeInfo* begAgain = Child(again, again.GetRootNode(1), "BEG");
        // Calls the page directly instead of through the tree's message, so that its result can be
        // asserted before the children are searched.
        ASSERT_TRUE(page->OnExpandNode(begAgain));
        EXPECT_EQ(again.GetFirstChildNode(Child(again, begAgain, "324")), nullptr);
        ASSERT_NE(again.GetFirstChildNode(Child(again, begAgain, "353")), nullptr);
        EXPECT_EQ(again.GetFirstChildNode(Child(again, begAgain, "353"))->m_strText,
                  "ORDNO in ORDER\\ORDHDR");
        editor->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();
    };
    EXPECT_EQ(RunProgram(), 0);
}

// The element editor as a user who takes the dropped field and presses OK.
class TakingEditor : public IMapQualifyDialog {
public:
    // Copies the dropped path and field into the row that the request points to. This is what
    // makes the mapping carry the field, since no window opens in which the user could fill it in.
    BOOL Init(const MapElementEditorRequest& request) override {
        WriteRowText(request.row, detailfield::elePath, request.path, TRUE);
        WriteRowText(request.row, detailfield::eleField, request.field, TRUE);
        return TRUE;
    }
    // Accepts at once, so a drop runs to its end within the message that started it.
    INT_PTR DoModal() override { return IDOK; }
};

// On a send map made with the wizard the user drags two fields onto an element, a record onto a loop and
// the second mapping before the first, saves and opens the map again: the rows and the tree are as left.
TEST_F(MapDetailsAppTest, MappingsMadeByDragAreStoredAndShownAgain) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        // With this factory in place a drop on an element is accepted without a window, and the
        // test can look at the drag alone. It has to be installed before the first drop.
        InstallMapQualifyDialog(MapQualifyDialog::elementEditor,
                                [](CWnd*) { return std::make_unique<TakingEditor>(); });
        int tab = -1;
        CEDIListTabView* maps = OpenListOnTab(app, "Mapping", kMapKind, tab);
        ASSERT_NE(maps, nullptr) << ::testing::PrintToString(app.BoxTexts());
        MakeMapWithWizard(*maps, "dragsend", true);
        NewMapDetails shown;
        // The ASSERTs in ShowNewMapDetails leave that function only. This wrapper stops the test
        // as well, so the pointers in `shown` are not used while they are still null.
        ASSERT_NO_FATAL_FAILURE(ShowNewMapDetails(app, "BEG", "353", shown));
        CEDIEditTabView* editor = shown.editor;
        CMapTabPageDetails* page = shown.page;
        CTree& tree = page->GetStandardTree();
        CTree& format = page->GetFormatTree();
        CTreeNodeInfo* transaction = shown.transaction;
        CTreeNodeInfo* purpose = shown.element;
        // The drop point is queued before the message is sent, because SendMessage returns only
        // after the page has handled the drag. `drags` must live through that call, and the
        // cursors it recorded are handed back for the comparison. The tree id says which tree the
        // node comes from.
        const auto drag = [&](UINT treeId, CTreeNodeInfo* node, ScriptedPointerDrags::Point to) {
            ScriptedPointerDrags drags;
            drags.Queue({to});
            page->SendMessage(WM_TREE_BEGINDRAG, treeId, LPARAM(node));
            ui::ProcessPendingEvents();
            return drags.cursors;
        };
        CTreeNodeInfo* formatRoot = format.GetRootNode(0);
        EXPECT_EQ(drag(CMapTabPageDetails::kFormatTreeId,
                       FormatNode(format, formatRoot, "ORDER\\ORDHDR\\ORDNO"), Over(tree, purpose)),
                  std::vector<UINT>{163});
        EXPECT_EQ(drag(CMapTabPageDetails::kFormatTreeId,
                       FormatNode(format, formatRoot, "ORDER\\ORDHDR\\ORDDATE"), Over(tree, purpose)),
                  std::vector<UINT>{163});
        // A record dropped on a loop gives cursor 165, while the drops on an element give 163.
        // Comparing the whole list also shows that one cursor was recorded for the drag.
        EXPECT_EQ(drag(CMapTabPageDetails::kFormatTreeId,
                       FormatNode(format, formatRoot, "ORDER\\LINES\\ORDLINE"),
                       Over(tree, Child(tree, transaction, "N1 Loop"))),
                  std::vector<UINT>{165});
        // The mappings need visible rows before Over can measure the first one as a drop target.
        tree.ExpandItem(purpose->GetItem(), TRUE);
        CTreeNodeInfo* first = tree.GetFirstChildNode(purpose);
        ASSERT_NE(first, nullptr);
        // Both ends of this drag are in the standard tree. The order is ORDNO, ORDDATE beforehand;
        // dropping the second on the first turns it into ORDDATE, ORDNO.
        EXPECT_EQ(
            drag(CMapTabPageDetails::kStandardTreeId, tree.GetNextSiblingNode(first), Over(tree, first)),
            std::vector<UINT>{163});
        guitest::Screenshot(*app.GetMainFrame(), "map_details_app_dragged");
        editor->OnSave();
        ui::ProcessPendingEvents();
        editor->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();
        // Withdraws the factory, so that later tests in the same process do not get TakingEditor.
        // The test of the real element editor depends on that.
        InstallMapQualifyDialog(MapQualifyDialog::elementEditor, nullptr);

        // BEG has a row although only its element was dropped on: mapping an element maps the
        // segment around it, with an empty path. The loop's row carries the path of the record
        // dropped on it.
        EXPECT_EQ(StoredRows("SELECT TABLENO, POSNO, OCCURNO, QUALOCCURNO, PATH FROM EDIMAPSEG WHERE MAPID = "
                             "'DRAGSEND' ORDER BY TABLENO, POSNO"),
                  (TextRows{{"1", "10", "1", "0", ""}, {"1", "30", "1", "0", "ORDER\\LINES\\ORDLINE"}}));
        // ELEOCCURNO holds the order among mappings of the same element, so the reordering shows
        // as ORDDATE 1 and ORDNO 2.
        EXPECT_EQ(StoredRows("SELECT POSNO, ELEPOSNO, ELEOCCURNO, PATH, FIELD FROM EDIMAPELE WHERE MAPID = "
                             "'DRAGSEND' ORDER BY ELEOCCURNO"),
                  (TextRows{{"10", "1", "1", "ORDER\\ORDHDR", "ORDDATE"},
                            {"10", "1", "2", "ORDER\\ORDHDR", "ORDNO"}}));

        app.GetMainFrame()->MDIActivate(maps->GetParentFrame());
        ui::ProcessPendingEvents();
        // The map is looked up by its stored upper-case name, and OpenMap points `editor` at the
        // new window.
        page = OpenMap(app, "DRAGSEND", editor);
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CTree& again = page->GetStandardTree();
        CTreeNodeInfo* begAgain = Child(again, again.GetRootNode(1), "BEG");
        ASSERT_TRUE(page->OnExpandNode(begAgain));
        CTreeNodeInfo* purposeAgain = Child(again, begAgain, "353");
        std::vector<std::string> labels;
        for (CTreeNodeInfo* mapping = again.GetFirstChildNode(purposeAgain); mapping;
             mapping = again.GetNextSiblingNode(mapping))
            labels.push_back(mapping->m_strText);
        EXPECT_EQ(labels, (std::vector<std::string>{"ORDDATE in ORDER\\ORDHDR", "ORDNO in ORDER\\ORDHDR"}));
        EXPECT_NE(Child(again, again.GetRootNode(1), "N1 Loop")->m_strText.find("ORDER\\LINES\\ORDLINE"),
                  std::string::npos);
        editor->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();
    };
    EXPECT_EQ(RunProgram(), 0);
}

// The middle of a node's text in the tree's client area, its parents opened and scrolled into view.
CPoint NodeCenter(CTree& tree, CTreeNodeInfo* node) {
    // A row inside a closed branch has no rectangle to measure, so the parents are opened from the
    // nearest one up to the root before the node is scrolled into view.
    for (CTreeNodeInfo* parent = tree.GetParentNode(node); parent != nullptr;
         parent = tree.GetParentNode(parent))
        tree.ExpandItem(parent->GetItem(), TRUE);
    CRect rect;
    tree.EnsureVisible(node->GetItem());
    // Lets the scrolling finish first. The point is in the tree's client coordinates, unlike the
    // screen point from Over, and holds only until the tree scrolls or changes again.
    ui::ProcessPendingEvents();
    EXPECT_TRUE(tree.GetItemRect(node->GetItem(), &rect, TRUE));
    return rect.CenterPoint();
}

// With the pointer as the window system moves it (pressed on the node, moved past the drag distance, over
// the standard tree in steps, let go on the target) the user maps a field onto an element, where the
// element editor opens on it, and a record onto a loop.
TEST_F(MapDetailsAppTest, FieldsAndRecordsDraggedWithThePointerAreMapped) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        int opened = 0;
        // Counts how often the page asks for an element editor. The lambda keeps a reference to
        // `opened`, a local of this callback, so it has to be withdrawn before the callback ends.
        InstallMapQualifyDialog(MapQualifyDialog::elementEditor, [&opened](CWnd*) {
            ++opened;
            return std::make_unique<TakingEditor>();
        });
        int tab = -1;
        CEDIListTabView* maps = OpenListOnTab(app, "Mapping", kMapKind, tab);
        ASSERT_NE(maps, nullptr) << ::testing::PrintToString(app.BoxTexts());
        MakeMapWithWizard(*maps, "pointersend", true);
        NewMapDetails shown;
        ASSERT_NO_FATAL_FAILURE(ShowNewMapDetails(app, "BEG", "353", shown));
        CTree& tree = shown.page->GetStandardTree();
        CTree& format = shown.page->GetFormatTree();
        CTreeNodeInfo* formatRoot = format.GetRootNode(0);
        const auto drag = [&](CTreeNodeInfo* field, CTreeNodeInfo* target) {
            ASSERT_NE(field, nullptr);
            ASSERT_NE(target, nullptr);
            const CPoint from = NodeCenter(format, field);
            const CPoint to = NodeCenter(tree, target);
            // The pointer comes in from above the target and ends exactly on it. For a target at
            // (120, 90) the steps in the standard tree are (120, 60), (130, 80) and (120, 90). The
            // start is measured in the format tree and the rest in the standard tree, hence the
            // window beside each point.
            ui::PointerDrag(format, from,
                            {{&tree, {to.x, to.y - 30}}, {&tree, {to.x + 10, to.y - 10}}, {&tree, to}});
        };
        drag(FormatNode(format, formatRoot, "ORDER\\ORDHDR\\ORDNO"), shown.element);
        // One drop must ask for one editor. This also catches a drag that never started, or one
        // whose nodes were not found.
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(ChildTexts(tree, shown.element), std::vector<std::string>{"ORDNO in ORDER\\ORDHDR"});
        drag(FormatNode(format, formatRoot, "ORDER\\LINES\\ORDLINE"),
             Child(tree, shown.transaction, "N1 Loop"));
        EXPECT_EQ(app.BoxTexts(), std::vector<std::string>{});
        guitest::Screenshot(*app.GetMainFrame(), "map_details_app_pointer_dragged");
        shown.editor->OnSave();
        ui::ProcessPendingEvents();
        EXPECT_EQ(
            StoredRows("SELECT TABLENO, POSNO, PATH FROM EDIMAPSEG WHERE MAPID = 'POINTERSEND' ORDER BY "
                       "TABLENO, POSNO"),
            (TextRows{{"1", "10", ""}, {"1", "30", "ORDER\\LINES\\ORDLINE"}}));
        // Must happen while `opened` still exists, because the installed factory refers to it.
        InstallMapQualifyDialog(MapQualifyDialog::elementEditor, nullptr);
        shown.editor->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();
    };
    EXPECT_EQ(RunProgram(), 0);
}

// On a new send map's Details page the user clicks the expand signs of the transaction and of its first
// segment (with the pointer, at the signs): the segment opens on its elements, and at the page's first size
// the names of the loops, segments and elements show whole beside their positions and requirements.
TEST_F(MapDetailsAppTest, ASegmentOpensAtAClickOnItsExpandSignAndTheNamesShowWhole) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        int tab = -1;
        CEDIListTabView* maps = OpenListOnTab(app, "Mapping", kMapKind, tab);
        ASSERT_NE(maps, nullptr) << ::testing::PrintToString(app.BoxTexts());
        MakeMapWithWizard(*maps, "signsend", true);
        auto* editor = dynamic_cast<CEDIEditTabView*>(ActiveView(app));
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(editor->SelectPage(kDetailsTab));
        ui::ProcessPendingEvents();
        auto* page = dynamic_cast<CMapTabPageDetails*>(editor->GetPage(kDetailsTab));
        ASSERT_NE(page, nullptr);
        CTree& tree = page->GetStandardTree();
        // Asks for the place of the sign and presses there, so the whole path from the mouse to
        // the loading of children is used. A node without an expand sign fails at the assertion.
        // The other tests load children by message or by direct call, which would not notice a
        // dead sign.
        const auto clickSign = [&](CTreeNodeInfo* node) {
            ASSERT_NE(node, nullptr);
            CPoint sign;
            ASSERT_TRUE(ui::ExpandSignPoint(tree, node->GetItem(), sign));
            ui::PointerPress(tree, sign);
            ui::PointerRelease(tree, sign);
            ui::ProcessPendingEvents();
        };
        CTreeNodeInfo* transaction = tree.GetRootNode(1);
        clickSign(transaction);
        CTreeNodeInfo* beg = Child(tree, transaction, "BEG");
        clickSign(beg);
        // Nothing but the click has asked for BEG's children, so finding 353 shows that the click
        // loaded them.
        ASSERT_NE(Child(tree, beg, "353"), nullptr) << ::testing::PrintToString(ChildTexts(tree, beg));
        EXPECT_TRUE(tree.IsExpanded(beg->GetItem()));
        CRect client;
        tree.GetClientRect(&client);
        // The element rows too: they have no stops, and the toolkit's own would push their names out.
        for (CTreeNodeInfo* node : {Child(tree, transaction, "N1 Loop"), beg, Child(tree, transaction, "REF"),
                                    Child(tree, beg, "353")}) {
            ASSERT_NE(node, nullptr);
            CRect text;
            ASSERT_TRUE(tree.GetItemRect(node->GetItem(), &text, TRUE));
            // The rectangle covers the text only. A right edge beyond the client area would mean
            // that the end of the name is cut off.
            EXPECT_LE(text.right, client.right) << node->m_strText;
            // The node's own text separates position, requirement and name with tabs, as in
            // "\t20\tO\tREF [Reference]". The text held by the tree item must have none.
            EXPECT_EQ(tree.GetItemText(node->GetItem()).find('\t'), std::string::npos) << node->m_strText;
        }
        guitest::Screenshot(*app.GetMainFrame(), "map_details_app_expand_sign");
        editor->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();
    };
    EXPECT_EQ(RunProgram(), 0);
}

// On a send map made with the wizard the user drops a field on an element with "Open Automatically" on:
// the element editor opens on the dropped field; the user types a literal and a comment, picks the date
// edit "yyyymmdd" under Special Handling, presses Repeat for a second mapping of the same field and OK.
// Saved and opened again, the two mappings are stored and the first shows what was typed.
TEST_F(MapDetailsAppTest, TheElementEditorOpensOnADroppedFieldAndRepeatsTheMapping) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        using E = CDlgMapElement;
        int tab = -1;
        CEDIListTabView* maps = OpenListOnTab(app, "Mapping", kMapKind, tab);
        ASSERT_NE(maps, nullptr) << ::testing::PrintToString(app.BoxTexts());
        MakeMapWithWizard(*maps, "editsend", true);
        NewMapDetails shown;
        ASSERT_NO_FATAL_FAILURE(ShowNewMapDetails(app, "BEG", "324", shown));
        CEDIEditTabView* editor = shown.editor;
        CMapTabPageDetails* page = shown.page;
        // The drop below relies on this setting; with it off, the editor would not be expected to
        // open by itself.
        ASSERT_TRUE(page->GetOpenAutomatically());
        CTree& tree = page->GetStandardTree();
        CTree& format = page->GetFormatTree();
        CTreeNodeInfo* orderNumber = shown.element;

        ScriptedDialogs scripts;
        std::vector<std::string> seen;
        // Answers the Special Handling dialog, which opens from within the element editor's
        // script. The change message is sent by hand because SetCurSel does not send it.
        scripts.On(CDlgMapElementSpecial::kTemplateId, [](CWnd& dialog) {
            ClickCenter(*dialog.GetDlgItem(CDlgMapElementSpecial::kDateEdit));
            auto* list = static_cast<CComboBox*>(dialog.GetDlgItem(CDlgMapElementSpecial::kList));
            list->SetCurSel(list->FindStringExact(-1, "yyyymmdd"));
            dialog.SendMessage(WM_COMMAND, MAKEWPARAM(WORD(CDlgMapElementSpecial::kList), CBN_SELCHANGE),
                               LPARAM(list));
            ClickCenter(*dialog.GetDlgItem(IDOK));
        });
        // Runs while the editor is open. The click on Special Handling comes back after the inner
        // dialog has been answered, so Repeat is pressed with the date edit already chosen.
        scripts.On(E::kTemplateId, [&](CWnd& window) {
            guitest::Screenshot(window, "map_element_editor_app");
            const auto shown = [&] {
                seen.push_back(window.GetDlgItemText(E::kPath) + "|" + window.GetDlgItemText(E::kField) +
                               "|" + window.GetDlgItemText(E::kLiteral));
            };
            shown();
            window.SetDlgItemText(E::kLiteral, "X");
            window.SetDlgItemText(E::kComments, "Order number");
            ClickCenter(*window.GetDlgItem(E::kSpecialHandling));
            ClickCenter(*window.GetDlgItem(E::kRepeat));
            // Taken after Repeat, this second note shows the same path and field with the literal
            // empty again, although "X" was typed before. What was typed belongs to the first
            // mapping only.
            shown();
            ClickCenter(*window.GetDlgItem(IDOK));
        });
        const auto drag = [&](CTreeNodeInfo* node, ScriptedPointerDrags::Point to) {
            ScriptedPointerDrags drags;
            drags.Queue({to});
            page->SendMessage(WM_TREE_BEGINDRAG, CMapTabPageDetails::kFormatTreeId, LPARAM(node));
            ui::ProcessPendingEvents();
        };
        drag(FormatNode(format, format.GetRootNode(0), "ORDER\\ORDHDR\\ORDNO"), Over(tree, orderNumber));
        // The editor is listed once: Repeat goes on to the second mapping in the same window
        // instead of opening another.
        EXPECT_EQ(scripts.opened, (std::vector<UINT>{E::kTemplateId, CDlgMapElementSpecial::kTemplateId}));
        EXPECT_EQ(seen, (std::vector<std::string>{"ORDER\\ORDHDR|ORDNO|", "ORDER\\ORDHDR|ORDNO|"}))
            << ::testing::PrintToString(app.BoxTexts());
        editor->OnSave();
        ui::ProcessPendingEvents();
        editor->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();

        const std::string rows =
            "SELECT POSNO, ELEPOSNO, ELEOCCURNO, PATH, FIELD, SNIPET, COMMENTS, DATEEDIT FROM "
            "EDIMAPELE WHERE MAPID = 'EDITSEND' ORDER BY ELEOCCURNO";
        // The first row carries the literal, the comment and the picked date edit, stored as 9.
        // The repeated row has the same field, empty texts and date edit 0. ELEPOSNO is 2 because
        // 324 is BEG's second element.
        const TextRows stored = {{"10", "2", "1", "ORDER\\ORDHDR", "ORDNO", "X", "Order number", "9"},
                                 {"10", "2", "2", "ORDER\\ORDHDR", "ORDNO", "", "", "0"}};
        EXPECT_EQ(StoredRows(rows), stored);

        app.GetMainFrame()->MDIActivate(maps->GetParentFrame());
        ui::ProcessPendingEvents();
        page = OpenMap(app, "EDITSEND", editor);
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CTree& again = page->GetStandardTree();
        CTreeNodeInfo* begAgain = Child(again, again.GetRootNode(1), "BEG");
        ASSERT_TRUE(page->OnExpandNode(begAgain));
        CTreeNodeInfo* first = again.GetFirstChildNode(Child(again, begAgain, "324"));
        ASSERT_NE(first, nullptr);
        std::string reopened;
        // Takes the place of the earlier script for this dialog. It reads the fields and cancels,
        // so that looking at a mapping changes nothing.
        scripts.On(E::kTemplateId, [&](CWnd& window) {
            reopened = window.GetDlgItemText(E::kLiteral) + "|" + window.GetDlgItemText(E::kComments);
            ClickCenter(*window.GetDlgItem(IDCANCEL));
        });
        page->OnNodeDoubleClick(first);
        EXPECT_EQ(reopened, "X|Order number");
        EXPECT_EQ(StoredRows(rows), stored);
        editor->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();
    };
    EXPECT_EQ(RunProgram(), 0);
}

// The user double clicks an element of a segment that has no mapping yet, with the mouse on its row: the
// element editor opens on a new mapping, with the segment ticked as mapped behind it. Cancel there leaves
// the segment as it was: not ticked, its text without a qualification, and nothing of it stored when the
// map is saved. The same double click then OK maps it as its first occurrence.
TEST_F(MapDetailsAppTest, CancellingTheElementEditorOnANewMappingLeavesTheSegmentUnmapped) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        using E = CDlgMapElement;
        int tab = -1;
        CEDIListTabView* maps = OpenListOnTab(app, "Mapping", kMapKind, tab);
        ASSERT_NE(maps, nullptr) << ::testing::PrintToString(app.BoxTexts());
        MakeMapWithWizard(*maps, "cancelsend", true);
        NewMapDetails shown;
        ASSERT_NO_FATAL_FAILURE(ShowNewMapDetails(app, "REF", "128", shown));
        CTree& tree = shown.page->GetStandardTree();
        CTreeNodeInfo* reference = shown.segment;
        const auto ticked = [](const CTreeNodeInfo* node) { return (node->m_wFlags & NODE_MARKED) != 0; };
        // Uses the mouse on the row's text, unlike the shared DoubleClick, which sends the page
        // the tree's message directly.
        const auto doubleClick = [&tree](CTreeNodeInfo* node) {
            tree.EnsureVisible(node->GetItem());
            ui::ProcessPendingEvents();
            CRect text;
            ASSERT_TRUE(tree.GetItemRect(node->GetItem(), &text, TRUE));
            ui::DoubleClickMouse(tree, text.CenterPoint());
            ui::ProcessPendingEvents();
        };
        const std::string unmappedText = reference->m_strText;
        ASSERT_FALSE(ticked(reference));
        // The state before the double click is kept for comparison, so the test does not assume
        // whether a new map counts as modified.
        const BOOL wasModified = shown.editor->GetDocument()->IsModified();

        ScriptedDialogs scripts;
        bool tickedBehindTheEditor = false;
        // Notes the tick while the editor is still open, which shows that the segment is marked
        // beforehand and that Cancel has something to take back. The literal gives Cancel typed
        // input to drop as well.
        scripts.On(E::kTemplateId, [&](CWnd& window) {
            tickedBehindTheEditor = ticked(reference);
            window.SetDlgItemText(E::kLiteral, "X");
            ClickCenter(*window.GetDlgItem(IDCANCEL));
        });
        ASSERT_NO_FATAL_FAILURE(doubleClick(shown.element));
        EXPECT_EQ(scripts.opened, std::vector<UINT>{E::kTemplateId});
        EXPECT_TRUE(tickedBehindTheEditor);
        EXPECT_FALSE(ticked(reference));
        EXPECT_EQ(reference->m_strText, unmappedText);
        EXPECT_EQ(tree.GetFirstChildNode(shown.element), nullptr);
        EXPECT_EQ(shown.editor->GetDocument()->IsModified(), wasModified);
        shown.editor->OnSave();
        ui::ProcessPendingEvents();
        // Saving after the cancelled edit must not write a segment row either, which would show a
        // leftover that the tree does not.
        EXPECT_EQ(StoredRows("SELECT POSNO FROM EDIMAPSEG WHERE MAPID = 'CANCELSEND'"), TextRows{});

        // The same steps with OK in place of Cancel, so the two results differ by that button
        // alone.
        scripts.On(E::kTemplateId, [&](CWnd& window) {
            window.SetDlgItemText(E::kLiteral, "X");
            ClickCenter(*window.GetDlgItem(IDOK));
        });
        ASSERT_NO_FATAL_FAILURE(doubleClick(shown.element));
        EXPECT_TRUE(ticked(reference));
        // The tick is read before this call, because the segment's node belongs to the editor that
        // closes here.
        SaveAndClose(*shown.editor);
        // Occurrence 1 shows that the cancelled attempt did not use up a number. REF gets
        // qualifying occurrence 1 here, while BEG in the drag test is stored with 0.
        EXPECT_EQ(StoredRows("SELECT POSNO, OCCURNO, QUALOCCURNO FROM EDIMAPSEG WHERE MAPID = 'CANCELSEND'"),
                  (TextRows{{"20", "1", "1"}}));
        EXPECT_EQ(
            StoredRows("SELECT POSNO, OCCURNO, ELEPOSNO, SNIPET FROM EDIMAPELE WHERE MAPID = 'CANCELSEND'"),
            (TextRows{{"20", "1", "1", "X"}}));
        EXPECT_EQ(app.BoxTexts(), std::vector<std::string>{});
    };
    EXPECT_EQ(RunProgram(), 0);
}

} // namespace
