// The command tree over maps loaded from SQLite and PostgreSQL (with and without qualifier), offscreen: what
// it shows, inserting and changing commands with their rows, references, copying and moving subtrees,
// deleting with companions, and the keys and clicks of the user through the platform's test drivers.
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/Element.h"
#include "editor/AppDragState.h"
#include "editor/CtlTitleTip.h"
#include "editor/DocDefTreeCtl.h"
#include "editor/DocumentItem.h"
#include "editor/DocumentItemDrags.h"
#include "mapedit/MapCmdRequests.h"
#include "mapedit/MapDetailDoc.h"
#include "mapedit/MapNode.h"
#include "mapedit/MapPaneMessages.h"
#include "mapedit/MapRowValues.h"
#include "mapedit/MapTableFields.h"
#include "mapedit/MapTreeCtl.h"
#include "platform/base/Seams.h"
#include "platform/ui/AcceleratorTemplate.h"
#include "platform/ui/ClipboardFormat.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/DragTestDriver.h"
#include "platform/ui/Edit.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/Menu.h"
#include "platform/ui/OleDataSource.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowStyles.h"
#include "resources/dialogs/ClientDialogs.h"
#include "standards/DTDElementDetail.h"
#include "tests/dataformat/DataFormatDbFixture.h"
#include "tests/mapedit/MapDocTestSupport.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/support/MapFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

// The kind number that Show and the load test hand to OpenForEdit to open a map. The DTD test
// opens a document of another kind, 460, through the same helper.
constexpr int kMapKind = 500;
const std::string kMap = MapFixture::kSampleMap;

// The Details page as the tree's pane sees it: the map's base definition and references for the load, and
// the variable lists ("COUNT" local, "BOTH" in two lists) for the reference requests; it counts editing.
class TreeHost : public MapTestPage {
public:
    // Handlers are registered in the constructor, so they answer from the first message on. The
    // lambdas that capture this read definition, targetBased and busy when a message arrives, so a
    // test may change those fields after the host window exists.
    TreeHost() {
        // The base definition is the source one unless the map is to be built along its target.
        MapMessage(WM_MAP_GETBASEDOCUMENT, [this](WPARAM wParam, LPARAM) {
            *reinterpret_cast<CDocumentDetail**>(wParam) = definition;
            // The definition goes back through the pointer in wParam, while the result carries the
            // direction: 1 when the map is built along its source, 0 when targetBased is set.
            return LRESULT(!targetBased);
        });
        // A name in two lists is reported as found and ambiguous at once, and then no item is
        // handed over. For an unambiguous name the item is allocated here and no pointer to it is
        // kept, so freeing it is up to the requesting side.
        MapMessage(WM_MAP_VARIABLEITEM, [](WPARAM, LPARAM lParam) {
            auto& request = *reinterpret_cast<CMapVariableItemRequest*>(lParam);
            request.found = request.name == "COUNT" || request.name == "BOTH";
            request.ambiguous = request.name == "BOTH";
            if (request.found && !request.ambiguous) {
                request.listLetter = "L";
                request.item = new CDocumentItem;
            }
            return LRESULT(TRUE);
        });
        // A nonzero wParam raises the count and zero lowers it, and the new count is the answer.
        // Opens and closes have to pair up; the tests check this by expecting busy to be 0 again
        // once an editor is gone.
        MapMessage(WM_MAP_BUSYCOUNT, [this](WPARAM wParam, LPARAM) {
            busy += wParam != 0 ? 1 : -1;
            return LRESULT(busy);
        });
        MapMessage(WM_MAP_ISBUSY, [this](WPARAM, LPARAM) { return LRESULT(busy != 0); });
    }
    // Number of open editors as reported through WM_MAP_BUSYCOUNT. A test may also set it directly
    // to make the page look busy without opening a dialog.
    int busy = 0;
    bool targetBased = false;
};

// Base fixture of the tree tests: it owns the stored maps, the opened object, the loaded document
// and the host page, and holds a plain pointer to the tree. ShowSample or a derived fixture's Show
// method writes a map and calls Show; after that the tests address nodes by their stored ids
// through NodeOf and ItemOf, and compare the tree as text through Items.
class MapTreeCtlDbTest : public DataFormatDbTest {
protected:
    // The base SetUp may skip or fail, and then m_db cannot be relied on. The early return keeps
    // the lines below from dereferencing it.
    void SetUp() override {
        DataFormatDbTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        m_maps = std::make_unique<MapFixture>(m_db->Direct(), m_db->Qualifier());
        InstallClientDialogs();
        ASSERT_TRUE(m_host.CreateEx(0, "Details", WS_POPUP | WS_VISIBLE, {0, 0, 520, 700}, nullptr));
    }
    // Order matters. The menu script goes first because scripts capture locals of the test body,
    // which has ended by now. The tree window goes before its parent and before the document whose
    // nodes it shows, and the document goes before the manager it was loaded from.
    void TearDown() override {
        SetMenuScript(nullptr);
        if (m_tree != nullptr && m_tree->IsWindow())
            m_tree->DestroyWindow();
        if (m_host.IsWindow())
            m_host.DestroyWindow();
        m_doc.reset();
        m_manager.reset();
        m_maps.reset();
        DataFormatDbTest::TearDown();
    }

    // Loads the map over the definition and shows it in a new tree, editable.
    void Show(CDocumentDetail& definition, const std::string& map = kMap) {
        CEDIObRow* row = nullptr;
        // Assigning m_manager here drops an earlier manager while m_doc still holds the document
        // loaded from it. A test that calls Show a second time therefore destroys the tree, then
        // resets the document and the manager itself beforehand.
        m_manager = OpenForEdit(kMapKind, {map}, row);
        ASSERT_NE(row, nullptr) << m_messages->AllTexts();
        // The host keeps only this pointer, so the definition has to outlive the tree and any
        // message that asks the host for it. It is set before Load, which is given the same host.
        m_host.definition = &definition;
        m_doc = std::make_unique<CMapDetailDoc>(&m_host);
        ASSERT_TRUE(m_doc->Load(&m_host, row)) << m_messages->AllTexts();
        m_tree = new CMapTreeCtl;
        ASSERT_TRUE(m_tree->Create(m_manager.get(), &m_host, nullptr, 100, map)) << m_messages->AllTexts();
        // The tests change maps, so the tree is switched to editable before it is filled. The
        // read-only test turns this off again after Show.
        m_tree->SendMessage(WM_MAP_EDITABLE, TRUE);
        ASSERT_TRUE(m_tree->Fill(m_doc.get())) << m_messages->AllTexts();
        ui::ProcessPendingEvents();
    }
    // The sample map over its records, and a record without commands ("R ORDEXT", node 12 when merged).
    void ShowSample() {
        // The database rows must be written before Show opens the map. The elements listed below
        // stand for the document definition, which the load merges with the stored nodes: OLDFIELD
        // is stored but not listed, so it shows as undefined.
        m_maps->WriteSample();
        m_definition =
            std::make_unique<ScriptedDefinition>(std::vector<ElementSpec>{{1, 0, 3, -1, "L ORDER"},
                                                                          {2, 1, 4, -1, "R ORDHDR"},
                                                                          {3, 0, 4, -1, "R ORDTRL"},
                                                                          {4, 0, 4, -1, "R ORDEXT"}},
                                                 true, false);
        Show(*m_definition);
    }

    // The items below the item, one a line: depth, text and (with images) "#" and the image.
    std::string Items(HTREEITEM item = nullptr, bool images = true, int depth = 0) const {
        // With no item given, the walk starts at the root and prints the root's own line first.
        // With an item, only what lies below it is printed, and its children start at depth 1,
        // with one leading blank, wherever the item sits in the tree.
        std::string out;
        if (item == nullptr) {
            item = m_tree->GetRootItem();
            out = Line(item, images, 0);
        }
        // The recursive call always receives a real item, so it adds just the descendants and the
        // child's own line is not printed twice.
        for (HTREEITEM child = m_tree->GetChildItem(item); child; child = m_tree->GetNextSiblingItem(child))
            out += Line(child, images, depth + 1) + Items(child, images, depth + 1);
        return out;
    }
    std::string Line(HTREEITEM item, bool images, int depth) const {
        int image = -1;
        int selected = -1;
        m_tree->GetItemImage(item, image, selected);
        return std::string(std::size_t(depth), ' ') + m_tree->GetItemText(item) +
               (images ? " #" + std::to_string(image) : "") + "\n";
    }
    // Looks in the document, not the tree, so it also finds deleted nodes that have no visible
    // item any more. Tests use this to check IsDeleted after a removal.
    CMapNode* NodeOf(int id) const { return m_doc->LookupNode(id); }
    // Dereferences the node without a check, so the id must exist in the loaded document.
    HTREEITEM ItemOf(int id) const { return NodeOf(id)->GetTreeItem(); }
    int ImageOf(int id) const {
        int image = -1;
        int selected = -1;
        m_tree->GetItemImage(ItemOf(id), image, selected);
        return image;
    }
    // One string per command row, gone rows included: a sign and the length of the row's text. A
    // row of 100 characters that is still there reads "+100", and after a change has replaced it,
    // it reads "-100".
    std::vector<std::string> Commands(const CMapNode& node) const {
        std::vector<std::string> rows;
        for (int i = 0; i < node.GetCommandRowCount(); ++i)
            rows.push_back(std::string(node.GetCommandRow(i)->IsGone() ? "-" : "+") +
                           std::to_string(RowText(node.GetCommandRow(i), mapfield::cmdCommand).size()));
        return rows;
    }
    // The full command put together from its rows. It is the stored form, in which references
    // appear as numbers between backslashes, and so may differ from the item's text in the tree.
    std::string CommandOf(const CMapNode& node) const {
        std::string text;
        EXPECT_TRUE(node.GetJoinedCommand(text));
        return text;
    }
    // Sends one of the insert messages with the same text as stored and shown form, which suits
    // commands without references. The tree fills request.newNode, and that is copied to made even
    // when the insert fails, so check the result before using it.
    BOOL Insert(UINT message, CMapNode* target, const std::string& text, const char* type = "C",
                const char* subType = "", CMapNode** made = nullptr) {
        MapCmdInsertRequest request{target, nullptr, text, text, type, subType, -1};
        const BOOL inserted = BOOL(m_tree->SendMessage(message, 0, reinterpret_cast<LPARAM>(&request)));
        if (made != nullptr)
            *made = request.newNode;
        return inserted;
    }
    // Renumber runs before the save, and Stored reads the rows back by SEQNO, so expectations on
    // stored rows also check the order of siblings. A failing Renumber is recorded as a failure,
    // but the save is still tried.
    BOOL Save() {
        EXPECT_TRUE(m_doc->Renumber());
        return m_manager->SaveObject(FALSE, FALSE);
    }
    // The where text goes into the statement as it is, so callers quote their own values. Rows are
    // limited to kMap, which means the helper finds nothing for the DTD map.
    TextRows Stored(const char* table, const char* columns, const std::string& where) {
        return Query(std::string("SELECT ") + columns + " FROM " + Qualified(table) +
                     " WHERE MAPID = " + SqlText(kMap) + " AND " + where + " ORDER BY SEQNO, UNIQUEID");
    }

    std::unique_ptr<MapFixture> m_maps;
    std::unique_ptr<CEDIObManager> m_manager;
    // Owned here because the host only points to it. Tests that reopen the map pass the same
    // object to Show again.
    std::unique_ptr<ScriptedDefinition> m_definition;
    std::unique_ptr<CMapDetailDoc> m_doc;
    TreeHost m_host;
    CMapTreeCtl* m_tree = nullptr; // frees itself with its window
};

// Node ids behind these lines, as the tests use them: 0 ORDMAP, 7 Notes, 1 L ORDER, 2 R ORDHDR, 3
// OUTFILE, 4 If, 5 EndIf, 6 OLDFIELD, 8 R ORDTRL, 9 and 10 the two Qualify nodes, 12 R ORDEXT.
// Images carry state: a record without commands is #10 and one with commands is #11, while the
// undefined OLDFIELD turns ORDHDR into #14, L ORDER into #19 and the root into #25.
const char* const kSampleItems = "ORDMAP #25\n"
                                 " Notes #38\n"
                                 " L ORDER #19\n"
                                 "  R ORDHDR #14\n"
                                 "   OUTFILE = 'C:\\OUT\\ORD.TXT' #27\n"
                                 "   If (COUNT > 0) #31\n"
                                 "   EndIf #31\n"
                                 "   OLDFIELD (Undefined in document definition) #4\n"
                                 " R ORDTRL #11\n"
                                 "  Qualify (COUNT = 1) #33\n"
                                 "  Qualify (COUNT = 2) #33\n"
                                 " R ORDEXT #10\n";

// Errors show up to the root, counted commands on their elements; a gone node shows nothing of its subtree.
TEST_P(MapTreeCtlDbTest, TheSampleMapShowsEveryNodeWithItsLabelAndImage) {
    ShowSample();
    EXPECT_EQ(Items(), kSampleItems);
    EXPECT_TRUE(m_tree->IsExpanded(m_tree->GetRootItem()));
    EXPECT_EQ(m_tree->SendMessage(WM_DOCDEF_GETKIND), 7);
    m_tree->ExpandAll(m_tree->GetRootItem());
    guitest::Screenshot(m_host, "map_tree_sample");
    // Release empties the tree but leaves the document loaded, so the same document can be marked
    // and filled in once more. The second fill leaves out ORDHDR together with its four children,
    // while its parent L ORDER stays.
    m_tree->SendMessage(WM_MAP_RELEASE);
    EXPECT_EQ(m_tree->GetCount(), 0u);
    NodeOf(2)->MarkDeleted(TRUE, TRUE);
    ASSERT_TRUE(m_tree->Fill(m_doc.get()));
    EXPECT_EQ(Items(nullptr, false), "ORDMAP\n Notes\n L ORDER\n R ORDTRL\n  Qualify (COUNT = 1)\n"
                                     "  Qualify (COUNT = 2)\n R ORDEXT\n");
    // The load told once, in a box, what the next save removes.
    EXPECT_EQ(m_messages->BoxTexts().size(), 1u) << m_messages->AllTexts();
    EXPECT_NE(m_messages->TextOf(16940), "");
}

// A command is cut into rows of at most 100 characters: 250 characters become 100 + 100 + 50. The
// test then replaces the command by a short one and checks what the node keeps in memory and what
// reaches the database.
TEST_P(MapTreeCtlDbTest, CommandTextGoesIntoRowsOfAHundredCharacters) {
    ShowSample();
    CMapNode* made = nullptr;
    ASSERT_TRUE(Insert(WM_MAPCMD_INSERTWITHIN, NodeOf(2), std::string(250, 'x'), "C", "", &made));
    EXPECT_EQ(Commands(*made), (std::vector<std::string>{"+100", "+100", "+50"}));
    // Within goes first.
    EXPECT_EQ(m_tree->GetChildItem(ItemOf(2)), made->GetTreeItem());
    // The boundary case: exactly 100 characters fill one row, and no empty second row follows.
    CMapNode* exact = nullptr;
    ASSERT_TRUE(Insert(WM_MAPCMD_INSERTWITHIN, NodeOf(2), std::string(100, 'y'), "C", "", &exact));
    EXPECT_EQ(Commands(*exact), std::vector<std::string>{"+100"});
    // A change does not overwrite rows. The three old ones stay on the node marked as gone and the
    // new row is appended after them, so the node lists four rows until the save, which leaves
    // just the new one stored.
    MapCmdEditRequest change{made, std::string(30, 'z'), std::string(30, 'z'), -1};
    ASSERT_TRUE(m_tree->SendMessage(WM_MAPCMD_CHANGE, 0, reinterpret_cast<LPARAM>(&change)));
    EXPECT_EQ(Commands(*made), (std::vector<std::string>{"-100", "-100", "-50", "+30"}));
    EXPECT_EQ(m_tree->GetItemText(made->GetTreeItem()), std::string(30, 'z'));
    ASSERT_TRUE(Save()) << m_messages->AllTexts();
    // A command row's PARENTID is the UNIQUEID of the command node it belongs to, and the node's
    // own PARENTID is the record it sits under, here 2.
    const std::string parent = "PARENTID = " + std::to_string(made->GetUniqueId());
    EXPECT_EQ(Stored("EDIMAPCMDS", "COMMAND", parent), TextRows{{std::string(30, 'z')}});
    const std::string node = "UNIQUEID = " + std::to_string(made->GetUniqueId());
    EXPECT_EQ(Stored("EDIMAPNODES", "PARENTID, TYPE", node), (TextRows{{"2", "C"}}));
}

// COMMAND is trimmed on the way in and out, so a blank where a row would end has to start the next row.
TEST_P(MapTreeCtlDbTest, BlanksWhereARowWouldEndSurviveSaveAndReopen) {
    ShowSample();
    const std::string blankRun(150, ' ');
    // What was typed and what is expected after reopening. An empty reopened means the command
    // comes back unchanged.
    struct Case {
        std::string typed;
        std::string reopened;
    };
    // Each text puts blanks near character 100. "COUNT = " and 91 digits make 99 characters, so
    // the blank before the plus is the hundredth and has to move to the next row. In the second, 5
    // + 93 = 98 characters are followed by two blanks that both move. In the third, 5 + 94 = 99
    // characters end in blanks, but the hundredth is a c, so the row may be full.
    const std::vector<Case> cases = {
        {"COUNT = " + std::string(91, '1') + " + 2", ""},
        {"X = '" + std::string(93, 'a') + "  ' + 'b'", ""},
        {"Y = '" + std::string(94, ' ') + std::string(30, 'c') + "'", ""},
        // A run of 100 or more blanks keeps 99, and blanks ending the command are not kept.
        {"A = '" + blankRun + "'", "A = '" + std::string(99, ' ') + "'"},
        {"B = 1  ", "B = 1"},
    };
    // Each command is inserted after the previous one, starting behind ORDHDR, so they end up side
    // by side under L ORDER in the order of the cases.
    CMapNode* last = NodeOf(2);
    for (const Case& c : cases) {
        CMapNode* made = nullptr;
        ASSERT_TRUE(Insert(WM_MAPCMD_INSERTAFTER, last, c.typed, "C", "", &made));
        last = made;
    }
    ASSERT_TRUE(Save()) << m_messages->AllTexts();
    // The parent's id and the position are taken now because last points into the document that is
    // about to be destroyed. The five new nodes are the last children, so the first one's index is
    // the child count minus 5.
    const int parentId = last->GetParent()->GetUniqueId();
    const int firstIndex = last->GetParent()->GetChildCount() - int(cases.size());
    // Closing runs from the tree to the document to the manager, and the map is then read back
    // from the database. Without this the check would see the rows still in memory and miss what
    // trimming does to stored ones.
    m_tree->DestroyWindow();
    m_doc.reset();
    m_manager.reset();
    Show(*m_definition);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::string expected = cases[i].reopened.empty() ? cases[i].typed : cases[i].reopened;
        CMapNode* node = NodeOf(parentId)->GetChild(firstIndex + int(i));
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(CommandOf(*node), expected);
        EXPECT_EQ(m_tree->GetItemText(node->GetTreeItem()), expected);
        for (int row = 0; row < node->GetCommandRowCount(); ++row)
            EXPECT_LE(RowText(node->GetCommandRow(row), mapfield::cmdCommand).size(), 100u);
    }
}

// Covers the four ways to place a node: before and after a sibling, first within a parent, and an
// If, which creates its EndIf in the same request. The request hands back the If, while the
// selection ends up on the EndIf.
TEST_P(MapTreeCtlDbTest, NodesGoBeforeAfterAndWithinTheirTargetAndAnIfBringsItsEndIf) {
    ShowSample();
    ASSERT_TRUE(Insert(WM_MAPCMD_INSERTBEFORE, NodeOf(3), "A = 1"));
    ASSERT_TRUE(Insert(WM_MAPCMD_INSERTAFTER, NodeOf(6), "B = 2"));
    CMapNode* ifNode = nullptr;
    ASSERT_TRUE(Insert(WM_MAPCMD_INSERTIFWITHIN, NodeOf(1), "If (1 = 1)", "C", "C", &ifNode));
    ASSERT_NE(ifNode, nullptr);
    EXPECT_EQ(Items(ItemOf(1), false),
              " If (1 = 1)\n EndIf\n R ORDHDR\n  A = 1\n  OUTFILE = 'C:\\OUT\\ORD.TXT'\n"
              "  If (COUNT > 0)\n  EndIf\n  OLDFIELD (Undefined in document definition)\n"
              "  B = 2\n");
    EXPECT_TRUE(NodeOf(1)->GetChild(1)->IsEndIf());
    EXPECT_EQ(NodeOf(1)->GetChild(0), ifNode);
    EXPECT_EQ(m_tree->GetSelectedItem(), NodeOf(1)->GetChild(1)->GetTreeItem());
}

// A node's command count covers working commands. A comment (type T) and a command group (subtype
// G) leave ORDEXT at image 10 and the root's count as it was; "C = 3" then turns the image into 11
// and raises the root's count by one.
TEST_P(MapTreeCtlDbTest, OnlyCommandsCountAndAChangeClearsTheError) {
    ShowSample();
    const int rootCount = m_doc->GetRootNode()->GetCommandCount();
    ASSERT_TRUE(Insert(WM_MAPCMD_INSERTWITHIN, NodeOf(12), "a note", "T", ""));
    ASSERT_TRUE(Insert(WM_MAPCMD_INSERTWITHIN, NodeOf(12), "Group", "C", "G"));
    EXPECT_EQ(ImageOf(12), 10);
    EXPECT_EQ(m_doc->GetRootNode()->GetCommandCount(), rootCount);
    ASSERT_TRUE(Insert(WM_MAPCMD_INSERTWITHIN, NodeOf(12), "C = 3"));
    EXPECT_EQ(ImageOf(12), 11);
    EXPECT_EQ(m_doc->GetRootNode()->GetCommandCount(), rootCount + 1);
    // A command in error shows it up to the root until a change replaces it.
    NodeOf(1)->SetError("Invalid expression");
    m_tree->RefreshImages(NodeOf(8));
    m_tree->RefreshImages(NodeOf(12));
    NodeOf(3)->SetError("Invalid expression");
    m_tree->RefreshImages(NodeOf(3));
    EXPECT_EQ(ImageOf(3), 28);
    // The stored form names reference 20 where the shown form says OUTFILE. The tree puts the
    // shown form on the item, clears the error and sets the image back from 28 to 27 without a
    // separate RefreshImages call.
    MapCmdEditRequest change{NodeOf(3), "\\20\\\\ = 'X'", "OUTFILE = 'X'", -1};
    ASSERT_TRUE(m_tree->SendMessage(WM_MAPCMD_CHANGE, 0, reinterpret_cast<LPARAM>(&change)));
    EXPECT_FALSE(NodeOf(3)->HasError());
    EXPECT_EQ(ImageOf(3), 27);
    EXPECT_EQ(m_tree->GetItemText(ItemOf(3)), "OUTFILE = 'X'");
}

// The result of the message says that the request was handled, not that a reference exists. For
// BOTH the answer is TRUE with found and ambiguous set, yet the id stays -1 and nothing is added
// to the document's references.
TEST_P(MapTreeCtlDbTest, ReferenceRequestsRegisterOnlyWhatIsFoundOnce) {
    ShowSample();
    const int references = m_doc->GetReferences().GetCount();
    MapRefLookupRequest both;
    both.name = "BOTH";
    EXPECT_TRUE(m_tree->SendMessage(WM_MAPCMD_REFERENCENAME, 0, reinterpret_cast<LPARAM>(&both)));
    EXPECT_TRUE(both.found);
    EXPECT_TRUE(both.ambiguous);
    EXPECT_EQ(both.referenceId, -1);
    EXPECT_EQ(m_doc->GetReferences().GetCount(), references);
    MapRefLookupRequest count;
    count.name = "COUNT";
    EXPECT_TRUE(m_tree->SendMessage(WM_MAPCMD_REFERENCENAME, 0, reinterpret_cast<LPARAM>(&count)));
    // The variable arrives as a heap object that belongs to the requester, so the test frees it.
    delete count.variable;
    EXPECT_EQ(count.referenceId, 21);
    // Asks by path instead of by name, with document id 0, the document the map is built along.
    // Together with the request for COUNT, which must answer 21, it adds a single reference with a
    // higher id.
    MapRefLookupRequest path;
    path.documentId = 0;
    path.syntax = "F";
    path.dictionaryName = "SAMPLE";
    path.documentName = "ORDERS";
    path.name = "\\R NEWREC\\\\";
    EXPECT_TRUE(m_tree->SendMessage(WM_MAPCMD_REFERENCEITEM, 0, reinterpret_cast<LPARAM>(&path)));
    EXPECT_TRUE(path.found);
    EXPECT_GT(path.referenceId, 21);
    EXPECT_EQ(m_doc->GetReferences().GetCount(), references + 1);
}

// Copies keep the rows in order; a move keeps the order when it goes nowhere; an If takes its branches;
// counts and images follow on both sides.
TEST_P(MapTreeCtlDbTest, CopiesAndMovesCarryRowsBranchesAndCounts) {
    ShowSample();
    std::string source;
    NodeOf(3)->GetJoinedCommand(source);
    // CopyNode makes the copy in the document, and AddNodeItem below gives it its item in the
    // tree. Both steps name the same place: index 0 here and TVI_FIRST there.
    CMapNode* copy = m_tree->CopyNode(NodeOf(3), NodeOf(12), 0, FALSE, TRUE);
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(m_tree->AddNodeItem(copy, NodeOf(12), TVI_FIRST, TRUE));
    std::string copied;
    copy->GetJoinedCommand(copied);
    EXPECT_EQ(copied, source);
    EXPECT_EQ(ImageOf(12), 11);
    const std::string before = Items(ItemOf(2), false);
    // Index 1 is counted with node 3 still in its place at 0, so after taking it out it lands at 0
    // again. The item to insert after is its own, which the move has to cope with.
    ASSERT_TRUE(m_tree->MoveNode(NodeOf(3), NodeOf(2), 0, 1, ItemOf(3)));
    EXPECT_EQ(Items(ItemOf(2), false), before);
    EXPECT_EQ(NodeOf(2)->GetChild(0), NodeOf(3));
    // The chain moves as a unit: the If lands at index 1 behind the copy, and its EndIf follows.
    ASSERT_TRUE(m_tree->MoveIfChain(NodeOf(4), NodeOf(12), 0, 1, copy->GetTreeItem()));
    EXPECT_EQ(Items(ItemOf(12), false), " OUTFILE = 'C:\\OUT\\ORD.TXT'\n If (COUNT > 0)\n EndIf\n");
    EXPECT_EQ(Items(ItemOf(2), false),
              " OUTFILE = 'C:\\OUT\\ORD.TXT'\n OLDFIELD (Undefined in document definition)\n");
    // The EndIf counts as a command like the If, but the undefined element OLDFIELD does not.
    // ORDHDR is left with OUTFILE alone, 1, and ORDEXT has the copy, the If and the EndIf, 3.
    EXPECT_EQ(NodeOf(2)->GetCommandCount(), 1);
    EXPECT_EQ(NodeOf(12)->GetCommandCount(), 3);
    // Index 3 is the end of ORDEXT's three children, right behind the EndIf, node 5.
    ASSERT_TRUE(m_tree->MoveNode(NodeOf(3), NodeOf(12), 0, 3, ItemOf(5)));
    EXPECT_EQ(NodeOf(2)->GetCommandCount(), 0);
    EXPECT_EQ(NodeOf(12)->GetCommandCount(), 4);
    // The undefined element goes: the record shows neither commands nor an error any more.
    m_tree->DeleteNode(ItemOf(6), FALSE, TRUE);
    // Removing the last command and the last error is followed up the tree: ORDHDR goes from 14 to
    // 10, L ORDER from 19 to 15 and the root from 25 to 24.
    EXPECT_EQ(ImageOf(2), 10);
    EXPECT_EQ(ImageOf(1), 15);
    EXPECT_EQ(Line(m_tree->GetRootItem(), true, 0), "ORDMAP #24\n");
    ASSERT_TRUE(Save()) << m_messages->AllTexts();
    // The stored order of ORDEXT's children has to match the tree: the copy, the If, the EndIf and
    // then the moved OUTFILE.
    EXPECT_EQ(Stored("EDIMAPNODES", "UNIQUEID", "PARENTID = 12"),
              (TextRows{{std::to_string(copy->GetUniqueId())}, {"4"}, {"5"}, {"3"}}));
}

TEST_P(MapTreeCtlDbTest, DeletingAnIfTakesItsBranchesUpToTheEndIfUnlessSomethingElseComesBetween) {
    // Builds a full chain by separate requests: the Else goes right after the If and thus before
    // the EndIf, and the ElseIf lands between the If and the Else. Deleting the If then removes
    // the four branch nodes along with the command inside the ElseIf, so the record's count is 0
    // again.
    ShowSample();
    CMapNode* ifNode = nullptr;
    ASSERT_TRUE(Insert(WM_MAPCMD_INSERTIFWITHIN, NodeOf(12), "If (1 = 1)", "C", "C", &ifNode));
    ASSERT_TRUE(Insert(WM_MAPCMD_INSERTAFTER, ifNode, "Else", "C", "E"));
    ASSERT_TRUE(Insert(WM_MAPCMD_INSERTELSEIF, ifNode, "ElseIf (2 = 2)", "C", "D"));
    ASSERT_TRUE(Insert(WM_MAPCMD_INSERTWITHIN, NodeOf(12)->GetChild(1), "D = 4"));
    EXPECT_EQ(Items(ItemOf(12), false), " If (1 = 1)\n ElseIf (2 = 2)\n  D = 4\n Else\n EndIf\n");
    m_tree->DeleteNode(ifNode->GetTreeItem(), FALSE, TRUE);
    EXPECT_EQ(Items(ItemOf(12), false), "");
    EXPECT_EQ(NodeOf(12)->GetCommandCount(), 0);
    EXPECT_EQ(ImageOf(12), 10);
    // A comment between the If and its EndIf stops the walk.
    ASSERT_TRUE(Insert(WM_MAPCMD_INSERTAFTER, NodeOf(4), "between", "T", ""));
    // The walk from the If meets the comment first and ends there, so the If alone is deleted and
    // its EndIf stays behind.
    m_tree->DeleteNode(ItemOf(4), FALSE, TRUE);
    EXPECT_EQ(Items(ItemOf(2), false), " OUTFILE = 'C:\\OUT\\ORD.TXT'\n between\n EndIf\n"
                                       " OLDFIELD (Undefined in document definition)\n");
}

// A repeating record R with fields F1 and F2, stored with the qualifications of the case (and a command
// under the first one); the definition puts the fields into every qualification.
class MapTreeQualifiedDbTest : public MapTreeCtlDbTest {
protected:
    // Node 1 is the repeating record, node 20 stands beside it, and the qualifications hang below
    // node 1. The list must not be empty, because the command node 30 goes under its first entry.
    // Ids 0, 1, 20 and 30 are taken.
    void ShowQualified(const std::vector<MapFixture::Node>& qualifications) {
        m_maps->Header(kMap, false);
        m_maps->References(kMap, {{1, "P", 0, "\\R\\\\"}});
        std::vector<MapFixture::Node> nodes{
            {0, -1, 0, "R", ""}, {1, 0, 10, "M", "R", 1, 1, "Y"}, {20, 0, 20, "M", "R", 2, -1}};
        nodes.insert(nodes.end(), qualifications.begin(), qualifications.end());
        nodes.push_back({30, qualifications.front().id, 5, "C", ""});
        m_maps->Nodes(kMap, nodes);
        std::vector<MapFixture::Command> commands{{1, 30, 10, "A = 1"}};
        // Each qualification's command row reuses the node's id as its own, which works because 1
        // is already used by "A = 1". The text is derived from the id as well: node 2 reads
        // "Qualify (1 = 2)", and subtype O reads "Default".
        for (const MapFixture::Node& q : qualifications)
            commands.push_back({q.id, q.id, 10,
                                q.subType == "O" ? "Default" : "Qualify (1 = " + std::to_string(q.id) + ")"});
        m_maps->Commands(kMap, commands);
        m_definition = std::make_unique<ScriptedDefinition>(
            std::vector<ElementSpec>{
                {1, 0, 4, 1, "R", true}, {2, 1, 6, 1, "F1"}, {3, 1, 6, 2, "F2"}, {4, 0, 4, 2, "S"}},
            true, false);
        Show(*m_definition);
    }
};

// With a single Qualify the record's fields sit below it. Deleting it removes the command "A = 1"
// as well, but the fields belong to the definition, so they come back directly under the record.
// With no qualification left, the selection moves to the record.
TEST_P(MapTreeQualifiedDbTest, TheLastQualifyGoesWithItsCommandsAndBringsTheFieldsBack) {
    ShowQualified({{2, 1, 10, "C", "Q"}});
    EXPECT_EQ(Items(ItemOf(1), false), " Qualify (1 = 2)\n  F1\n  F2\n  A = 1\n");
    // A source whose only child is a qualification gives that qualification's structure.
    ASSERT_TRUE(m_tree->CopyChildren(ItemOf(1), ItemOf(20), TRUE, FALSE, TRUE));
    // The copy holds neither the Qualify level nor the command "A = 1", just the two fields.
    EXPECT_EQ(Items(ItemOf(20), false), " F1\n F2\n");
    m_tree->DeleteNode(ItemOf(2), FALSE, TRUE);
    EXPECT_EQ(Items(ItemOf(1), false), " F1\n F2\n");
    EXPECT_TRUE(NodeOf(30)->IsDeleted());
    EXPECT_EQ(NodeOf(1)->GetCommandCount(), 0);
    EXPECT_EQ(m_tree->GetSelectedItem(), ItemOf(1));
}

// A Default makes no sense once there is nothing left to be the alternative to. Deleting the one
// Qualify therefore also deletes the Default node, and its content, the command "B = 2" and the
// fields, moves up to the record, while "A = 1" goes with the Qualify.
TEST_P(MapTreeQualifiedDbTest, OneOfTwoWithDefaultDissolvesDefault) {
    ShowQualified({{2, 1, 10, "C", "Q"}, {3, 1, 20, "C", "O"}});
    ASSERT_EQ(Items(ItemOf(1), false), " Qualify (1 = 2)\n  F1\n  F2\n  A = 1\n Default\n  F1\n  F2\n");
    ASSERT_TRUE(Insert(WM_MAPCMD_INSERTWITHIN, NodeOf(3), "B = 2"));
    m_tree->DeleteNode(ItemOf(2), FALSE, TRUE);
    EXPECT_EQ(Items(ItemOf(1), false), " B = 2\n F1\n F2\n");
    EXPECT_TRUE(NodeOf(3)->IsDeleted());
    EXPECT_EQ(m_tree->GetSelectedItem(), ItemOf(1));
}

// With two qualifications remaining, nothing is dissolved: both keep their fields, and the
// selection goes to the next sibling, node 3, not up to the record.
TEST_P(MapTreeQualifiedDbTest, OneOfThreeLeavesTheOthersAndSelectsTheNext) {
    ShowQualified({{2, 1, 10, "C", "Q"}, {3, 1, 20, "C", "Q"}, {4, 1, 30, "C", "Q"}});
    m_tree->DeleteNode(ItemOf(2), FALSE, TRUE);
    EXPECT_EQ(Items(ItemOf(1), false), " Qualify (1 = 3)\n  F1\n  F2\n Qualify (1 = 4)\n  F1\n  F2\n");
    EXPECT_EQ(m_tree->GetSelectedItem(), ItemOf(3));
}

// An element that contains itself cannot be built in full, so it first holds a single dummy child
// that makes it expandable. Expanding replaces the dummy with one more level of real nodes, whose
// inner part element ends in a dummy again.
TEST_P(MapTreeCtlDbTest, ARecursiveElementExpandsOnceFromItsTarget) {
    m_maps->WriteDtdSample();
    CEDIObRow* dtdRow = nullptr;
    auto dtdManager = OpenForEdit(460, {MapFixture::kXmlDictionary, MapFixture::kSampleDtd}, dtdRow);
    ASSERT_NE(dtdRow, nullptr) << m_messages->AllTexts();
    CDTDElementDetail definition;
    ASSERT_TRUE(definition.InitLabels(nullptr, MapFixture::kXmlDictionary, MapFixture::kSampleDtd,
                                      MapFixture::kSampleDocumentId));
    ASSERT_TRUE(definition.Load(dtdRow)) << m_messages->AllTexts();
    Show(definition, MapFixture::kDtdMap);
    EXPECT_EQ(Items(ItemOf(5), false), " Recursive dummy node\n");
    m_tree->SelectItem(ItemOf(5));
    ui::PressMovingKey(*m_tree, VK_RIGHT);
    ui::ProcessPendingEvents();
    EXPECT_EQ(Items(ItemOf(5), false),
              " 1 name [(#PCDATA)]\n  1 name.PCDATA [PCDATA]\n 1 part [(name,part*)]\n"
              "  Recursive dummy node\n");
    // Collapsing and expanding again must not create another level, so the document's node count
    // has to stay the same.
    const int nodes = m_doc->GetNodeCount();
    ui::PressMovingKey(*m_tree, VK_LEFT);
    ui::PressMovingKey(*m_tree, VK_RIGHT);
    ui::ProcessPendingEvents();
    EXPECT_EQ(m_doc->GetNodeCount(), nodes);
    // A right click expands a recursive element before its menu shows.
    CMapNode* inner = NodeOf(5)->GetChild(1);
    ASSERT_NE(inner->GetRecursionTarget(), nullptr);
    m_tree->Expand(ItemOf(5), TVE_EXPAND);
    ui::ProcessPendingEvents();
    int menus = 0;
    // Returning 0 chooses nothing from the menu. The script counts the menus, which proves that
    // the right click led to one menu in addition to the expansion.
    SetMenuScript([&](const CMenu&, CPoint) {
        ++menus;
        return UINT(0);
    });
    CRect row;
    ASSERT_TRUE(m_tree->GetItemRect(inner->GetTreeItem(), &row, TRUE));
    ui::RightClickMouse(*m_tree, row.CenterPoint());
    ui::ProcessPendingEvents();
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(
        Items(inner->GetTreeItem(), false),
        " 1 name [(#PCDATA)]\n  1 name.PCDATA [PCDATA]\n 1 part [(name,part*)]\n  Recursive dummy node\n");
    // Saved and loaded again, the copies at both levels are the elements they were, not undefined ones.
    const std::string opened = Items(nullptr, false);
    // The tree's text was taken before this point because the nodes themselves do not survive the
    // reset of the document. The comparison after reopening covers the levels created by both
    // expansions.
    ASSERT_TRUE(Save()) << m_messages->AllTexts();
    m_tree->DestroyWindow();
    m_doc.reset();
    m_manager.reset();
    Show(definition, MapFixture::kDtdMap);
    EXPECT_EQ(Items(nullptr, false), opened);
}

// Loading a map of thousands of rows runs window events as each phase starts and then once an interval, not
// after every row read: events per row cost more than the rows.
TEST_P(MapTreeCtlDbTest, ALoadRunsWindowEventsAtEachPhaseNotForEveryRow) {
    // The numbers agree with the counts checked below: 100 x (1 + 9) = 1,000 references, and 1 + 2
    // x 1,000 = 2,001 nodes.
    const DataFormatFixture::FormatSize size{100, 9};
    DataFormatFixture(m_db->Direct(), m_db->Qualifier()).WriteRecordsFormat("BIGDICT", "BIGFMT", size);
    m_maps->WriteRecordsMap("BIGMAP", "BIGDICT", "BIGFMT", size);
    CEDIObRow* row = nullptr;
    m_manager = OpenForEdit(kMapKind, {"BIGMAP"}, row);
    ASSERT_NE(row, nullptr) << m_messages->AllTexts();
    int runs = 0;
    // The pump is replaced by one that counts and then does the usual work. Only the document is
    // loaded, without a tree, so the count belongs to the load alone.
    SetMessagePump([&] {
        ++runs;
        ui::ProcessPendingEvents();
    });
    m_doc = std::make_unique<CMapDetailDoc>(&m_host);
    const BOOL loaded = m_doc->Load(&m_host, row);
    // The usual pump is put back before the assertion on the load, because a failing assertion
    // leaves the test at once and would leave a pump behind that refers to the local counter.
    SetMessagePump(&ui::ProcessPendingEvents);
    ASSERT_TRUE(loaded) << m_messages->AllTexts();
    // 1,000 references, 2,001 nodes and 2,000 command rows, in three phases.
    ASSERT_EQ(m_doc->GetNodeCount(), 2001);
    // At least one run for each of the three phases, and far fewer than the roughly 5,000 rows
    // read. The upper bound leaves room for the runs an interval adds on a slow machine.
    EXPECT_GE(runs, 3);
    EXPECT_LT(runs, 100);
}

// The user's keys and clicks: Delete asks (and beeps where nothing may go), Ctrl+Delete does not ask, the
// menu opens from the keyboard and the mouse, a double click opens the node's editor (not there yet).
TEST_P(MapTreeCtlDbTest, KeysAndClicksOfTheUser) {
    ShowSample();
    guitest::Screenshot(m_host, "map_tree_keys");
    std::vector<std::string> menus;
    std::vector<CPoint> places;
    // Records the first entry and the place of each menu and chooses nothing, so the menus can be
    // opened one after another without changing the map.
    SetMenuScript([&](const CMenu& menu, CPoint at) {
        menus.push_back(menu.GetItems().empty() ? "" : menu.GetItems().front().text);
        places.push_back(at);
        return UINT(0);
    });
    // Delete on a bound element beeps; on a command asks, and Yes deletes it.
    m_tree->SelectItem(ItemOf(2));
    // The driver's beep counter keeps running, so the test compares it with its value just before
    // the key.
    const int beeps = ui::BeepsHeard();
    ui::PressMovingKey(*m_tree, VK_DELETE);
    EXPECT_EQ(ui::BeepsHeard(), beeps + 1);
    m_tree->SelectItem(ItemOf(3));
    // The answer has to be in place before the key is pressed, because the message box is answered
    // while the key is being handled.
    m_messages->Answer(IDYES);
    ui::PressMovingKey(*m_tree, VK_DELETE);
    EXPECT_TRUE(NodeOf(3)->IsDeleted());
    EXPECT_EQ(m_messages->BoxTexts().back(), "Are you sure you want to delete this command?");
    // Ctrl+Delete on a command group with its content asks nothing.
    CMapNode* group = nullptr;
    ASSERT_TRUE(Insert(WM_MAPCMD_INSERTWITHIN, NodeOf(12), "Totals", "C", "G", &group));
    ASSERT_TRUE(Insert(WM_MAPCMD_INSERTWITHIN, group, "E = 5"));
    // The number of messages before the key; it must not grow, which proves that no question was
    // asked.
    const std::size_t shown = m_messages->Ids().size();
    m_tree->SelectItem(group->GetTreeItem());
    ui::PressMovingKey(*m_tree, VK_DELETE, false, true);
    EXPECT_TRUE(group->IsDeleted());
    EXPECT_EQ(m_messages->Ids().size(), shown);
    EXPECT_EQ(ImageOf(12), 10);
    // Shift+F10 and the context-menu key open the menu of the selected item a little inside the tree, the
    // key once, also with the pointer resting on another item.
    m_tree->SelectItem(ItemOf(4));
    // Shift+F10 opens the first menu. The pointer is then moved over ORDTRL before the
    // context-menu key, to show that a keyboard menu follows the selection, node 4, and not the
    // mouse.
    ui::PressKey(*m_tree, VK_F10, true);
    CRect row;
    ASSERT_TRUE(m_tree->GetItemRect(ItemOf(8), &row, TRUE));
    ui::MoveMouse(*m_tree, row.CenterPoint());
    ui::PressContextMenuKey(*m_tree);
    // Keyboard menus open at client position 5, 5 of the tree, turned into screen coordinates for
    // the comparison.
    CPoint corner{5, 5};
    m_tree->ClientToScreen(&corner);
    // Two menus for two key presses: the context-menu key must not open a second one when its
    // message follows the key.
    ASSERT_EQ(menus.size(), 2u);
    EXPECT_EQ(menus[0], "&Open...");
    for (const CPoint& at : places) {
        EXPECT_EQ(at.x, corner.x);
        EXPECT_EQ(at.y, corner.y);
    }
    EXPECT_EQ(m_tree->GetContextItem(), ItemOf(4));
    // A right click on an item opens its menu there.
    ASSERT_TRUE(m_tree->GetItemRect(ItemOf(8), &row, TRUE));
    ui::RightClickMouse(*m_tree, row.CenterPoint());
    ui::ProcessPendingEvents();
    ASSERT_EQ(menus.size(), 3u);
    // The first entry tells the two menus apart: for a command it is "&Open...", for the record
    // ORDTRL it is "Insert &Before".
    EXPECT_EQ(menus[2], "Insert &Before");
    EXPECT_EQ(m_tree->GetContextItem(), ItemOf(8));
    // A double click on a command opens its editor; the tree closes it when the map is released.
    ASSERT_TRUE(m_tree->GetItemRect(ItemOf(4), &row, TRUE));
    ui::ClickMouse(*m_tree, row.CenterPoint());
    ui::DoubleClickMouse(*m_tree, row.CenterPoint());
    EXPECT_TRUE(m_tree->HasOpenEditor());
    EXPECT_EQ(m_host.busy, 1);
    EXPECT_EQ(m_tree->GetContextItem(), ItemOf(4));
    // Releasing the map closes the editor and also gives back its busy count, so the page does not
    // stay in editing state.
    m_tree->SendMessage(WM_MAP_RELEASE);
    EXPECT_FALSE(m_tree->HasOpenEditor());
    EXPECT_EQ(m_host.busy, 0);
}

// Over a label cut off at the tree's right edge the mouse shows the whole label in a tip, which a key takes
// away; over a label that fits it shows none.
TEST_P(MapTreeCtlDbTest, TheTitleTipShowsACutOffLabelAndNotOneThatFits) {
    ShowSample();
    CMapNode* wide = nullptr;
    // 158 characters are much wider than the tree; the assertion on label.right below makes sure
    // of this before the tip is tested.
    ASSERT_TRUE(
        Insert(WM_MAPCMD_INSERTWITHIN, NodeOf(12), "TOTAL = " + std::string(150, '9'), "C", "", &wide));
    m_tree->Expand(ItemOf(12), TVE_EXPAND);
    m_tree->ShowWindow(SW_SHOW);
    // Tips show over the window in use only.
    m_tree->SetFocus();
    ui::ProcessPendingEvents();
    CRect client;
    m_tree->GetClientRect(&client);
    CRect label;
    ASSERT_TRUE(m_tree->GetItemRect(wide->GetTreeItem(), &label, TRUE));
    ASSERT_GT(label.right, client.right);
    // The pointer goes near the label's left end, since the middle of so wide a label may lie
    // outside the tree.
    ui::MoveMouse(*m_tree, {label.left + 10, label.CenterPoint().y});
    // The tip takes the mouse capture while it shows, and that is how the test gets hold of it.
    // The cast gives null when something else has the capture.
    auto* tip = dynamic_cast<CCtlTitleTip*>(CWnd::GetCapture());
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->IsWindowVisible());
    CRect tipPlace;
    tip->GetWindowRect(&tipPlace);
    CRect treePlace;
    m_tree->GetWindowRect(&treePlace);
    EXPECT_GT(tipPlace.right, treePlace.right);
    EXPECT_FALSE(guitest::Screenshot(*tip, "map_tree_titletip").empty());
    // The tip holds the input while it shows.
    ui::PressKey(*tip, 'Z');
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_FALSE(tip->IsWindowVisible());

    // The same tip object is still asked after it has gone away: it is hidden, not destroyed, and
    // the short label must not bring it back.
    ASSERT_TRUE(m_tree->GetItemRect(ItemOf(12), &label, TRUE));
    ASSERT_LT(label.right, client.right);
    ui::MoveMouse(*m_tree, label.CenterPoint());
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_FALSE(tip->IsWindowVisible());
}

// An open command editor counts as editing on the page and grays even "&Open..."; opening a Qualify node
// whose command is no QUALIFY is refused with 15674.
TEST_P(MapTreeCtlDbTest, AnOpenEditorCountsAsEditingAndOpeningChecksTheCommand) {
    ShowSample();
    // Never created as a window; the tree just needs some object to take for its open editor.
    CWnd editor;
    // 431 is the dialog number the tree accepts as its own editor. Opening raises the page's busy
    // count by one, and the closing message with the same number must lower it again.
    ASSERT_TRUE(m_tree->SendMessage(WM_MAPCMD_EDITOROPENED, 431, reinterpret_cast<LPARAM>(&editor)));
    EXPECT_EQ(m_host.busy, 1);
    EXPECT_TRUE(m_tree->HasOpenEditor());
    std::vector<UINT> flags;
    SetMenuScript([&](const CMenu& menu, CPoint) {
        flags.push_back(menu.GetItems().front().flags);
        return UINT(0);
    });
    m_tree->SelectItem(ItemOf(3));
    ui::PressMovingKey(*m_tree, VK_APPS);
    ASSERT_EQ(flags.size(), 1u);
    EXPECT_TRUE(flags[0] & MF_GRAYED);
    ASSERT_TRUE(m_tree->SendMessage(WM_MAPCMD_EDITORCLOSING, 431));
    EXPECT_EQ(m_host.busy, 0);
    EXPECT_FALSE(m_tree->HasOpenEditor());
    // Another dialog's opening is none of the tree's business.
    m_tree->SendMessage(WM_MAPCMD_EDITOROPENED, 292, reinterpret_cast<LPARAM>(&editor));
    // 292 is the occurrence dialog, so neither the count nor the open editor may change for it.
    EXPECT_EQ(m_host.busy, 0);

    // A command whose shown and stored forms disagree cannot be opened: the editor goes again at once.
    MapCmdEditRequest differing{NodeOf(3), "A = 1", "B = 2", -1};
    // The change itself is accepted with two different forms; the mismatch is noticed when the
    // node is opened. The refusal then has to undo everything the opening had set: the editor, the
    // context item and the busy count.
    ASSERT_TRUE(m_tree->SendMessage(WM_MAPCMD_CHANGE, 0, reinterpret_cast<LPARAM>(&differing)));
    EXPECT_FALSE(m_tree->OpenNode(ItemOf(3)));
    EXPECT_EQ(m_messages->BoxTexts().back().substr(0, 8), "15932 - ");
    EXPECT_FALSE(m_tree->HasOpenEditor());
    EXPECT_EQ(m_tree->GetContextItem(), nullptr);
    EXPECT_EQ(m_host.busy, 0);
    MapCmdEditRequest change{NodeOf(9), "A = 1", "A = 1", -1};
    ASSERT_TRUE(m_tree->SendMessage(WM_MAPCMD_CHANGE, 0, reinterpret_cast<LPARAM>(&change)));
    // Node 9 still is a Qualify node by its type, but its command now reads "A = 1", so the
    // refusal comes from comparing the two.
    EXPECT_FALSE(m_tree->OpenNode(ItemOf(9)));
    EXPECT_EQ(
        m_messages->BoxTexts().back(),
        "15674 - A Qualify() command was expected but is not present.  You will have to delete the command "
        "and re-create it.");
}

// In a map that cannot be edited the editor of a node opens read-only with OK disabled; Cancel closes it.
TEST_P(MapTreeCtlDbTest, AReadOnlyMapOpensItsEditorReadOnly) {
    ShowSample();
    // Show has made the tree editable; this takes it back for the test. The node opens all the
    // same, with its text shown but the input and OK disabled.
    m_tree->SendMessage(WM_MAP_EDITABLE, FALSE);
    ASSERT_TRUE(m_tree->OpenNode(ItemOf(3))) << m_messages->AllTexts();
    CWnd* editor = m_tree->GetOpenEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetDlgItemText(2332), "OUTFILE = 'C:\\OUT\\ORD.TXT'");
    EXPECT_FALSE(editor->GetDlgItem(2332)->IsWindowEnabled());
    EXPECT_FALSE(editor->GetDlgItem(IDOK)->IsWindowEnabled());
    EXPECT_EQ(m_host.busy, 1);
    // Cancel closes the editor, so the pointer is not used after this. Closing has to clear the
    // tree's open editor and the busy count just as it does in an editable map.
    editor->GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
    ui::ProcessPendingEvents();
    EXPECT_FALSE(m_tree->HasOpenEditor());
    EXPECT_EQ(m_host.busy, 0);
}

// Qualifying a repeating record "R" (fields F1 and F2) that is not qualified yet, with or without a command.
class MapTreeQualifyDbTest : public MapTreeCtlDbTest {
protected:
    // Both variants store the same record R, node 1, without a qualification; the flag adds one
    // command, node 30, directly under it. Whether such a command exists decides if qualifying
    // creates a Default.
    void ShowRepeating(bool withCommand) {
        m_maps->Header(kMap, false);
        m_maps->References(kMap, {{1, "P", 0, "\\R\\\\"}});
        std::vector<MapFixture::Node> nodes{
            {0, -1, 0, "R", ""}, {1, 0, 10, "M", "R", 1, 1, "Y"}, {20, 0, 20, "M", "R", 2, -1}};
        if (withCommand)
            nodes.push_back({30, 1, 5, "C", ""});
        m_maps->Nodes(kMap, nodes);
        m_maps->Commands(kMap, withCommand ? std::vector<MapFixture::Command>{{1, 30, 10, "A = 1"}}
                                           : std::vector<MapFixture::Command>{});
        m_definition = std::make_unique<ScriptedDefinition>(
            std::vector<ElementSpec>{
                {1, 0, 4, 1, "R", true, elRecord}, {2, 1, 6, 1, "F1"}, {3, 1, 6, 2, "F2"}, {4, 0, 4, 2, "S"}},
            true, false);
        Show(*m_definition);
    }
    // The menu of the item with the command chosen from it.
    void Choose(HTREEITEM item, UINT command) {
        // The script holds for this one menu and is removed right after. A command of 0 chooses
        // nothing but still makes the item the context item, which the tests use to prepare for
        // messages that act on it.
        SetMenuScript([command](const CMenu&, CPoint) { return command; });
        m_tree->ShowContextMenu({10, 10}, item);
        SetMenuScript(nullptr);
        ui::ProcessPendingEvents();
    }
    // The stored qualifications of the record, in order: subtype and command.
    TextRows StoredQualifications() {
        // Joins each command node directly under node 1 with its command rows. The commands here
        // are short enough for one row each, so one result row stands for one qualification.
        return Query("SELECT N.SUBTYPE, C.COMMAND FROM " + Qualified("EDIMAPNODES") + " N JOIN " +
                     Qualified("EDIMAPCMDS") +
                     " C ON C.MAPID = N.MAPID AND C.PARENTID = N.UNIQUEID WHERE N.MAPID = " + SqlText(kMap) +
                     " AND N.PARENTID = 1 AND N.TYPE = 'C' ORDER BY N.SEQNO");
    }
};

TEST_P(MapTreeQualifyDbTest, CommandsOfAnUnqualifiedElementGoToADefaultThatComesLast) {
    ShowRepeating(true);
    // Before qualifying, the command follows the fields, directly under the record.
    ASSERT_EQ(Items(ItemOf(1), false), " F1\n F2\n A = 1\n");
    // By Occurrence: Repeat twice, then OK, each number proposed anew.
    std::vector<std::string> proposals;
    std::string caption;
    std::string explanation;
    ScriptedDialogs scripts;
    // The dialog runs inside the menu choice, so its script is registered before Choose. Button
    // 1016 repeats: it inserts a Qualify and leaves the dialog open with the next number, so two
    // repeats and OK make three.
    scripts.On(292, [&](CWnd& dialog) {
        caption = dialog.GetWindowText();
        explanation = dialog.GetDlgItemText(1613);
        for (int round = 0; round < 2; ++round) {
            proposals.push_back(dialog.GetDlgItemText(2195));
            dialog.GetDlgItem(1016)->SendMessage(BM_CLICK);
        }
        proposals.push_back(dialog.GetDlgItemText(2195));
        dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    Choose(ItemOf(1), 2027);
    EXPECT_EQ(caption, "Qualify by Occurrence Number - R");
    EXPECT_EQ(explanation, "Qualify the record by a specific occurrence of the record.");
    EXPECT_EQ(proposals, (std::vector<std::string>{"1", "2", "3"}));
    // The command written before there was any qualification must not be lost: it moves to a
    // Default that stays behind the three new ones. Each qualification gets its own copy of the
    // fields.
    const char* const qualified = " Qualify (Occurrence() EQ 1)\n  F1\n  F2\n"
                                  " Qualify (Occurrence() EQ 2)\n  F1\n  F2\n"
                                  " Qualify (Occurrence() EQ 3)\n  F1\n  F2\n"
                                  " Default\n  F1\n  F2\n  A = 1\n";
    EXPECT_EQ(Items(ItemOf(1), false), qualified);
    EXPECT_EQ(m_tree->GetContextItem(), nullptr);
    // From the menu of a Qualify the next one goes right after it.
    const HTREEITEM first = m_tree->GetChildItem(ItemOf(1));
    // The proposed number looks at the whole record, not at the position: although the new Qualify
    // goes behind the first, the number is 4.
    scripts.On(292, [&](CWnd& dialog) {
        proposals.push_back(dialog.GetDlgItemText(2195));
        dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    Choose(first, 2027);
    EXPECT_EQ(proposals.back(), "4");
    EXPECT_EQ(m_tree->GetItemText(m_tree->GetNextSiblingItem(first)), "Qualify (Occurrence() EQ 4)");
    ASSERT_TRUE(Save()) << m_messages->AllTexts();
    // The stored order is that of the tree, 1, 4, 2, 3, and the Default is still last after the
    // later insertion.
    EXPECT_EQ(StoredQualifications(), (TextRows{{"Q", "Qualify (Occurrence() EQ 1)"},
                                                {"Q", "Qualify (Occurrence() EQ 4)"},
                                                {"Q", "Qualify (Occurrence() EQ 2)"},
                                                {"Q", "Qualify (Occurrence() EQ 3)"},
                                                {"O", "Default"}}));
    guitest::Screenshot(m_host, "map_tree_qualified");
}

TEST_P(MapTreeQualifyDbTest, WithoutCommandsTheStructureMovesAndMultiOccurrenceCopiesIt) {
    ShowRepeating(false);
    // Chooses nothing; it makes the record the context item on which the next message works.
    Choose(ItemOf(1), 0);
    // The occurrence number travels in lParam. The record has no commands to keep, so no Default
    // is made and the fields simply move below the new Qualify.
    ASSERT_TRUE(m_tree->SendMessage(WM_MAPCMD_QUALIFYOCCURRENCE, 0, 3));
    EXPECT_EQ(Items(ItemOf(1), false), " Qualify (Occurrence() EQ 3)\n  F1\n  F2\n");
    // A Qualify the editor sends goes right after the context item, which the last one became.
    MapCmdInsertRequest byValue{nullptr,
                                nullptr,
                                "Qualify (StrComp(\\R\\F1\\\\, 'X') EQ 0)",
                                "Qualify (StrComp(\\R\\F1\\\\, 'X') EQ 0)",
                                "C",
                                "Q",
                                -1};
    ASSERT_TRUE(m_tree->SendMessage(WM_MAPCMD_INSERTQUALIFY, 431, reinterpret_cast<LPARAM>(&byValue)));
    ASSERT_NE(byValue.newNode, nullptr);
    EXPECT_EQ(m_tree->GetNextSiblingItem(m_tree->GetChildItem(ItemOf(1))), byValue.newNode->GetTreeItem());
    // Command 2030 adds the Default for a record that is already qualified, placed last and with a
    // copy of the fields.
    Choose(ItemOf(1), 2030);
    EXPECT_EQ(Items(ItemOf(1), false), " Qualify (Occurrence() EQ 3)\n  F1\n  F2\n"
                                       " Qualify (StrComp(\\R\\F1\\\\, 'X') EQ 0)\n  F1\n  F2\n"
                                       " Default\n  F1\n  F2\n");
    ASSERT_TRUE(Save()) << m_messages->AllTexts();
    EXPECT_EQ(StoredQualifications().back(), (std::vector<std::string>{"O", "Default"}));
    // The tree reads the occurrence numbers back from the commands.
    std::vector<DWORD> numbers;
    // Out of the three qualifications just the one by occurrence yields a number; the comparison
    // by value and the Default add nothing.
    m_tree->CollectOccurrences(ItemOf(1), numbers);
    EXPECT_EQ(numbers, std::vector<DWORD>{3});
}

TEST_P(MapTreeQualifyDbTest, AMovedQualificationTakesTheNewElementsStructure) {
    ShowRepeating(false);
    Choose(ItemOf(1), 0);
    ASSERT_TRUE(m_tree->SendMessage(WM_MAPCMD_QUALIFYOCCURRENCE, 0, 2));
    CMapNode* source = m_tree->GetNode(m_tree->GetChildItem(ItemOf(1)));
    ASSERT_NE(source, nullptr);
    // The Qualify goes to node 20. It was the last one under the record, so the record gets its
    // fields back directly, as it does after a deletion.
    ASSERT_TRUE(m_tree->MoveQualification(source, NodeOf(20), 0, TVI_FIRST, TRUE));
    EXPECT_EQ(Items(ItemOf(1), false), " F1\n F2\n");
    EXPECT_EQ(m_tree->GetItemText(m_tree->GetChildItem(ItemOf(20))), "Qualify (Occurrence() EQ 2)");
}

// The application's drag state and clipboard format.
class DragState : public IAppDragState {
public:
    // Registers itself for the whole application while it exists, so there can be one at a time.
    // As a member of the fixture it is destroyed after TearDown and so outlives the tree window.
    DragState() { SetAppDragState(this); }
    ~DragState() override { SetAppDragState(nullptr); }
    CImageList* GetDragImageList() const override { return images; }
    void SetDragImageList(CImageList* list) override { images = list; }
    BOOL IsDragImageHidden() const override { return hidden; }
    void SetDragImageHidden(BOOL hide) override { hidden = hide; }
    CWnd* GetDragTarget() const override { return target; }
    void SetDragTarget(CWnd* wnd) override { target = wnd; }
    // Registering the same name again gives the same number, so the payload the test puts on offer
    // and the tree's lookup meet in one format.
    UINT GetClipboardFormat() override { return RegisterClipboardFormat("VLClient Data"); }
    CWnd* target = nullptr;
    CImageList* images = nullptr;
    BOOL hidden = FALSE;
};

// Lets the window events of a while run, as they do while the user holds a drag still.
void Wait(int milliseconds) {
    // The loop keeps running events until the time is over, so timers of the tree can fire; one
    // long sleep would hold them back. The short pause keeps it from using the processor without
    // need.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < until) {
        ui::ProcessPendingEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Nodes dragged with the mouse inside the sample map's tree (its ORDEXT record repeats), and drags that come
// from elsewhere.
class MapTreeDragDbTest : public MapTreeCtlDbTest {
protected:
    // Same map as ShowSample, but ORDEXT is marked as repeating, so it may take a Qualify. The
    // tree is fully expanded because PointOf needs a place on the screen for each item it is asked
    // for.
    void ShowDraggable() {
        m_maps->WriteSample();
        m_definition =
            std::make_unique<ScriptedDefinition>(std::vector<ElementSpec>{{1, 0, 3, -1, "L ORDER"},
                                                                          {2, 1, 4, -1, "R ORDHDR"},
                                                                          {3, 0, 4, -1, "R ORDTRL"},
                                                                          {4, 0, 4, -1, "R ORDEXT", true}},
                                                 true, false);
        Show(*m_definition);
        m_tree->ExpandAll(m_tree->GetRootItem());
        ui::ProcessPendingEvents();
    }
    CPoint PointOf(HTREEITEM item) const {
        CRect text;
        EXPECT_TRUE(m_tree->GetItemRect(item, &text, TRUE));
        return text.CenterPoint();
    }
    // The mouse drags the node's item onto the target's item with the keys held and lets go; the effect the
    // tree offered over the target.
    DROPEFFECT Drag(CMapNode* node, HTREEITEM target, DWORD keys = 0) {
        // Stays NONE when the tree refuses the drop and also when no drag starts at all, because
        // then the script never runs. Tests that expect NONE therefore also compare the items.
        DROPEFFECT offered = DROPEFFECT_NONE;
        const CPoint to = PointOf(target);
        ui::SetDragScript([&](ui::DragSession& drag) {
            drag.Enter(*m_tree, to, MK_LBUTTON | keys);
            offered = drag.Over(to, MK_LBUTTON | keys);
            drag.Drop();
        });
        const CPoint from = PointOf(node->GetTreeItem());
        // The driver runs the script from within this call. The 20 pixels of movement make the
        // press a drag and not a click.
        ui::DragMouse(*m_tree, from, {from.x + 20, from.y + 20});
        ui::ProcessPendingEvents();
        ui::SetDragScript(nullptr);
        return offered;
    }
    // The tree's answer to a drag of the payload onto the item, as if it came from another window.
    DROPEFFECT Offer(CDocumentItem& payload, HTREEITEM target) {
        // The payload has to be registered for as long as the drag lasts and is removed
        // afterwards. It belongs to the caller, which passes a local object.
        COleDataSource data;
        data.CacheGlobalData(m_state.GetClipboardFormat(), DocumentItemDrags::Add(&payload));
        DROPEFFECT offered = DROPEFFECT_NONE;
        ui::SetDragScript([&](ui::DragSession& drag) {
            // Both answers go into the same variable, so the result is the tree's answer to the
            // move over the item, not the one on entering.
            offered = drag.Enter(*m_tree, PointOf(target), MK_LBUTTON);
            offered = drag.Over(PointOf(target), MK_LBUTTON);
            drag.Drop();
        });
        data.DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE);
        ui::SetDragScript(nullptr);
        DocumentItemDrags::Remove(&payload);
        return offered;
    }

    // Lets the tests look at the drag target and the drag image after a drag; both must be null
    // again when it is over.
    DragState m_state;
};

TEST_P(MapTreeDragDbTest, APlainDragMovesAShiftDragCopiesAndCtrlMeansNothing) {
    ShowDraggable();
    EXPECT_EQ(Drag(NodeOf(3), ItemOf(12)), DROPEFFECT_MOVE) << m_messages->AllTexts();
    EXPECT_EQ(Items(ItemOf(12), false), " OUTFILE = 'C:\\OUT\\ORD.TXT'\n");
    EXPECT_EQ(NodeOf(3)->GetParent(), NodeOf(12));
    // The If and its EndIf remain, and both are counted.
    EXPECT_EQ(NodeOf(2)->GetCommandCount(), 2);
    // Onto a comment group a command goes after it.
    EXPECT_EQ(Drag(NodeOf(3), ItemOf(7), MK_SHIFT), DROPEFFECT_COPY);
    // A copy leaves the source where it was, so ORDEXT still has its one command. The copy now
    // stands behind Notes under the root.
    EXPECT_EQ(Items(ItemOf(12), false), " OUTFILE = 'C:\\OUT\\ORD.TXT'\n");
    EXPECT_EQ(m_tree->GetItemText(m_tree->GetNextSiblingItem(ItemOf(7))), "OUTFILE = 'C:\\OUT\\ORD.TXT'");
    EXPECT_EQ(Drag(NodeOf(4), ItemOf(12), MK_CONTROL), DROPEFFECT_MOVE);
    // A node dropped onto a record becomes its first child, so the If and its EndIf stand before
    // OUTFILE, which was moved there earlier.
    EXPECT_EQ(Items(ItemOf(12), false), " If (COUNT > 0)\n EndIf\n OUTFILE = 'C:\\OUT\\ORD.TXT'\n");
    EXPECT_EQ(Items(ItemOf(2), false), " OLDFIELD (Undefined in document definition)\n");
    ASSERT_TRUE(Save()) << m_messages->AllTexts();
    EXPECT_EQ(Stored("EDIMAPNODES", "UNIQUEID", "PARENTID = 12"), (TextRows{{"4"}, {"5"}, {"3"}}));
    // The root's other children are not of type C, so this finds exactly the copy made by the
    // Shift drag.
    EXPECT_EQ(Stored("EDIMAPNODES", "TYPE, SUBTYPE", "PARENTID = 0 AND TYPE = 'C'"), (TextRows{{"C", "A"}}));
}

TEST_P(MapTreeDragDbTest, NothingIsDroppedWhileACommandEditorIsOpen) {
    ShowDraggable();
    const std::string before = Items(nullptr, false);
    // Set directly, without an open dialog: the page's answer to WM_MAP_ISBUSY is enough to refuse
    // a drop. The targets are the root, a record, the comment and the dragged node itself.
    m_host.busy = 1;
    for (const int target : {0, 12, 7, 3})
        EXPECT_EQ(Drag(NodeOf(3), ItemOf(target)), DROPEFFECT_NONE) << target;
    EXPECT_EQ(Items(nullptr, false), before);
    m_host.busy = 0;
}

TEST_P(MapTreeDragDbTest, QualifyAndElseLandOnlyWhereTheirRulesAllow) {
    ShowDraggable();
    const std::string before = Items(nullptr, false);
    EXPECT_EQ(Drag(NodeOf(9), m_tree->GetRootItem()), DROPEFFECT_NONE);
    EXPECT_EQ(Drag(NodeOf(9), ItemOf(2)), DROPEFFECT_NONE) << "a record that does not repeat";
    EXPECT_EQ(Items(nullptr, false), before);
    // Onto another Qualify it goes after it.
    EXPECT_EQ(Drag(NodeOf(9), ItemOf(10)), DROPEFFECT_MOVE);
    EXPECT_EQ(Items(ItemOf(8), false), " Qualify (COUNT = 2)\n Qualify (COUNT = 1)\n");
    // Onto a repeating record it is made again there and goes from its old element.
    EXPECT_EQ(Drag(NodeOf(10), ItemOf(12)), DROPEFFECT_MOVE);
    // The Qualify made on ORDEXT is a new node, so the check below goes through ORDEXT's first
    // child and not through node 10.
    EXPECT_EQ(Items(ItemOf(8), false), " Qualify (COUNT = 1)\n");
    EXPECT_EQ(m_tree->GetItemText(m_tree->GetChildItem(ItemOf(12))), "Qualify (COUNT = 2)");

    CMapNode* elseNode = nullptr;
    // The Else starts under Notes, outside any If, so the test can drag it in from elsewhere.
    // Dropped onto an If it does not go directly behind it as another command would, but in front
    // of the EndIf that closes the chain.
    ASSERT_TRUE(Insert(WM_MAPCMD_INSERTWITHIN, NodeOf(7), "Else", "C", "E", &elseNode));
    ui::ProcessPendingEvents();
    EXPECT_EQ(Drag(elseNode, ItemOf(3)), DROPEFFECT_NONE) << "not after a plain command";
    EXPECT_EQ(Drag(elseNode, ItemOf(4)), DROPEFFECT_MOVE) << "an If right before its EndIf";
    EXPECT_EQ(Items(ItemOf(2), false), " OUTFILE = 'C:\\OUT\\ORD.TXT'\n If (COUNT > 0)\n Else\n EndIf\n"
                                       " OLDFIELD (Undefined in document definition)\n");
}

TEST_P(MapTreeDragDbTest, ADropOntoThePreviousNodeChangesNothingAndACopiedIfGetsItsEndIf) {
    ShowDraggable();
    const std::string before = Items(nullptr, false);
    m_doc->GetRootNode()->GetRow()->GetObject()->SetModified(FALSE);
    // Node 4 already follows node 3, so moving it behind node 3 is offered as a move but leaves
    // the order alone. It must not end up twice or one place further on.
    EXPECT_EQ(Drag(NodeOf(4), ItemOf(3)), DROPEFFECT_MOVE);
    EXPECT_EQ(Items(nullptr, false), before);
    EXPECT_EQ(NodeOf(2)->GetChild(1), NodeOf(4));
    EXPECT_EQ(Drag(NodeOf(4), ItemOf(12), MK_SHIFT), DROPEFFECT_COPY);
    EXPECT_EQ(Items(ItemOf(12), false), " If (COUNT > 0)\n EndIf\n");
    EXPECT_EQ(Items(ItemOf(2), false), " OUTFILE = 'C:\\OUT\\ORD.TXT'\n If (COUNT > 0)\n EndIf\n"
                                       " OLDFIELD (Undefined in document definition)\n");
    ASSERT_TRUE(Save()) << m_messages->AllTexts();
    // Subtype C is the If and F the EndIf; the copy has its own stored EndIf besides the one left
    // in ORDHDR.
    EXPECT_EQ(Stored("EDIMAPNODES", "SUBTYPE", "PARENTID = 12"), (TextRows{{"C"}, {"F"}}));
}

TEST_P(MapTreeDragDbTest, AHeldDragOpensAClosedItemAndScrollsAndOtherWindowsNodesAreRefused) {
    ShowDraggable();
    m_tree->Expand(ItemOf(8), TVE_COLLAPSE);
    ui::ProcessPendingEvents();
    const CPoint onRecord = PointOf(ItemOf(8));
    ui::SetDragScript([&](ui::DragSession& drag) {
        drag.Enter(*m_tree, onRecord, MK_LBUTTON);
        drag.Over(onRecord, MK_LBUTTON);
        // Stops 300 ms short of the delay, when the item must still be closed. The next wait of
        // 500 ms ends 200 ms after it, so the item has opened by then.
        Wait(CMapTreeCtl::kExpandDelay - 300);
        EXPECT_FALSE(m_tree->IsExpanded(ItemOf(8)));
        Wait(500);
        EXPECT_TRUE(m_tree->IsExpanded(ItemOf(8))) << "held over a closed item, the item opens";
        // Leaves the tree without a drop. The tree has to clean up on this way out too, which the
        // checks on the drag target and the drag image confirm.
        drag.LeaveTo({-100, -100});
    });
    const CPoint from = PointOf(ItemOf(3));
    ui::DragMouse(*m_tree, from, {from.x + 20, from.y + 20});
    ui::ProcessPendingEvents();
    ui::SetDragScript(nullptr);
    EXPECT_EQ(m_state.target, nullptr);
    EXPECT_EQ(m_state.images, nullptr);

    // Held just inside the bottom edge of a tree too short for its items, the tree scrolls down.
    m_tree->MoveWindow(0, 0, 300, 80);
    ui::ProcessPendingEvents();
    // Makes sure there is something to scroll; otherwise the check on the scroll position would
    // say nothing.
    ASSERT_GT(m_tree->GetScrollLimit(SB_VERT), 0);
    int held = 0;
    ui::SetDragScript([&](ui::DragSession& drag) {
        // The expectations about scrolling are inside the script, so this counter proves that the
        // drag started and they were checked.
        ++held;
        drag.Enter(*m_tree, {40, 70}, MK_LBUTTON);
        // 77 of 80 pixels is just inside the bottom edge, the place where holding still scrolls.
        // The pointer does not move again, so the scrolling is driven by time alone.
        drag.Over({40, 77}, MK_LBUTTON);
        Wait(700);
        EXPECT_GT(m_tree->GetScrollPos(SB_VERT), 0);
        drag.LeaveTo({-100, -100});
    });
    const CPoint notes = PointOf(ItemOf(7));
    ui::DragMouse(*m_tree, notes, {notes.x + 20, notes.y + 20});
    ui::ProcessPendingEvents();
    ui::SetDragScript(nullptr);
    EXPECT_EQ(held, 1);
    const int scrolled = m_tree->GetScrollPos(SB_VERT);
    Wait(300);
    EXPECT_EQ(m_tree->GetScrollPos(SB_VERT), scrolled) << "the timers stop with the drag";
    // Back to full size, so that the items used as targets below are in view.
    m_tree->MoveWindow(0, 0, 520, 700);
    ui::ProcessPendingEvents();

    // A node of the same kind carried by another map's tree, and a source element.
    CWnd otherPane;
    CDocumentItem foreign;
    // The pane given as the origin is what separates this payload from the one accepted at the
    // end: same kind, same element and same node, but there the pane is the tree's own host.
    foreign.SetOrigin(CMapTreeCtl::kDragKind, nullptr, &otherPane);
    foreign.SetElementInfo(mnkCommand, "", "", "", FALSE);
    foreign.SetMapNode(NodeOf(3));
    EXPECT_EQ(Offer(foreign, ItemOf(12)), DROPEFFECT_NONE);
    CDocumentItem element;
    element.SetOrigin(4, nullptr, &m_host);
    element.SetElementInfo(4, "ORDHDR", "\\R ORDHDR\\\\", "\\ORDHDR\\\\", FALSE);
    EXPECT_EQ(Offer(element, ItemOf(12)), DROPEFFECT_NONE);
    CDocumentItem own;
    own.SetOrigin(CMapTreeCtl::kDragKind, nullptr, &m_host);
    own.SetElementInfo(mnkCommand, "", "", "", FALSE);
    own.SetMapNode(NodeOf(3));
    EXPECT_EQ(Offer(own, ItemOf(12)), DROPEFFECT_MOVE) << "the same payload from this tree is taken";
    EXPECT_EQ(NodeOf(3)->GetParent(), NodeOf(12));
}

// Items dropped from the definition panes (or variables) onto each other become mapping commands in the tree.
class MapTreeMappingDbTest : public MapTreeCtlDbTest {
protected:
    // An item of the definition the map is built along (document 0), by its stored path and its names.
    static void Base(CDocumentItem& item, int kind, const std::string& path, const std::string& names) {
        // The kind tells which pane an item comes from. The tests use 4 for the source side, 5 for
        // the target side and 9 for a variable, so the same element can play either part.
        item.SetOrigin(kind, nullptr, nullptr);
        item.SetDocumentInfo(MapFixture::kSampleDocumentId, "F", "SAMPLE", "ORDERS");
        item.SetElementInfo(4, "", path, names, FALSE);
    }
    // An item of a second document, id 7. It has two spellings: the path with its "R" and "F"
    // marks goes into the references, and the plain names go into the shown command.
    static void Other(CDocumentItem& item, int kind) {
        item.SetOrigin(kind, nullptr, nullptr);
        item.SetDocumentInfo(7, "F", "SAMPLE", "INVOICE");
        item.SetElementInfo(6, "", "\\R INV\\F TOTAL\\\\", "\\INV\\TOTAL\\\\", FALSE);
    }
    // Hands the tree a finished drop from one item onto the other, without moving the mouse. The
    // result tells whether a command was made; the two items stay with the caller.
    BOOL Drop(CDocumentItem& dragged, CDocumentItem& target) {
        DocDefDropRecord record{0, 0, 0, DROPEFFECT_COPY, &dragged, &target};
        return BOOL(m_tree->SendMessage(WM_MAP_DOCUMENTDROP, 0, reinterpret_cast<LPARAM>(&record)));
    }
    // Finds the number under which a path is registered and writes it the way commands do: id 20
    // gives \20\\. Just the ids below 100 are searched, and "(none)" makes a missing path visible
    // in a failed comparison.
    std::string Reference(const std::string& path) {
        BOOL found = FALSE;
        for (int id = 0; id < 100; ++id) {
            std::string stored;
            if (m_doc->GetReferencePath(id, stored, found) && found && stored == path)
                return "\\" + std::to_string(id) + "\\\\";
        }
        return "(none)";
    }
};

TEST_P(MapTreeMappingDbTest, EitherDropInASourceBasedMapMakesOneMapToUnderTheSourceElement) {
    ShowSample();
    CDocumentItem header;
    Base(header, 4, "\\L ORDER\\R ORDHDR\\\\", "\\ORDER\\ORDHDR\\\\");
    CDocumentItem total;
    Other(total, 5);
    // Without a selection the place is decided by the element alone.
    m_tree->SelectItem(nullptr);
    ASSERT_TRUE(Drop(header, total)) << m_messages->AllTexts();
    // Nothing of the element selected: before its first element child.
    CMapNode* made = NodeOf(2)->GetChild(3);
    // The new node is at index 3, behind OUTFILE, the If and the EndIf and before OLDFIELD. Its
    // stored form names the target by reference number, while the item shows the readable names.
    EXPECT_EQ(CommandOf(*made), "MapTo (" + Reference("\\R INV\\F TOTAL\\\\") + ")");
    EXPECT_EQ(m_tree->GetItemText(made->GetTreeItem()), "MapTo (\\INV\\TOTAL\\\\)");
    EXPECT_EQ(m_tree->GetSelectedItem(), made->GetTreeItem());
    // A registered path gives a text that begins with a backslash, and "(none)" does not, so the
    // first character is enough.
    EXPECT_EQ(Reference("\\L ORDER\\R ORDHDR\\\\").substr(0, 1), "\\") << "the anchor is registered too";

    // The same pair the other way round: asked, and No makes nothing.
    m_messages->Answer(IDNO);
    EXPECT_FALSE(Drop(total, header));
    EXPECT_NE(m_messages->AllTexts().find("The map command already exists within this node."),
              std::string::npos);
    // The four children ORDHDR had and the one from the first drop; the refused drop adds none,
    // and the confirmed one below makes it six.
    EXPECT_EQ(NodeOf(2)->GetChildCount(), 5);
    m_messages->Answer(IDYES);
    ASSERT_TRUE(Drop(total, header));
    EXPECT_EQ(NodeOf(2)->GetChildCount(), 6);

    // A selected command under the element: the new one follows it.
    m_tree->SelectItem(ItemOf(3));
    CDocumentItem count;
    Other(count, 9);
    count.SetElementInfo(0, "COUNT", "COUNT", "Count", FALSE);
    ASSERT_TRUE(Drop(count, header));
    // The selected OUTFILE is at index 0, so the new command is at 1. A variable as the other side
    // gives an assignment with the variable on the left, not a MapTo.
    EXPECT_EQ(CommandOf(*NodeOf(2)->GetChild(1)),
              Reference("COUNT") + " = " + Reference("\\L ORDER\\R ORDHDR\\\\"));
    EXPECT_EQ(m_tree->GetItemText(NodeOf(2)->GetChild(1)->GetTreeItem()), "Count = \\ORDER\\ORDHDR\\\\");
    ASSERT_TRUE(Save()) << m_messages->AllTexts();
    EXPECT_EQ(Stored("EDIMAPCMDS", "COMMAND", "PARENTID = " + std::to_string(made->GetUniqueId())),
              TextRows{{"MapTo (" + Reference("\\R INV\\F TOTAL\\\\") + ")"}});
    // The new reference is stored with the id of the other document, 7, as its parent.
    EXPECT_EQ(Query("SELECT TYPE, PARENTID FROM " + Qualified("EDIMAPREF") +
                    " WHERE MAPID = " + SqlText(kMap) + " AND PATH = " + SqlText("\\R INV\\F TOTAL\\\\")),
              (TextRows{{"P", "7"}}));
}

TEST_P(MapTreeMappingDbTest, ATargetBasedMapAssignsTheSourceToTheTargetUnderTheTargetElement) {
    // Has to be set before the map is shown, because the load already asks the host for the base
    // definition and its direction.
    m_host.targetBased = true;
    ShowSample();
    CDocumentItem header;
    Base(header, 5, "\\L ORDER\\R ORDHDR\\\\", "\\ORDER\\ORDHDR\\\\");
    CDocumentItem total;
    Other(total, 4);
    m_tree->SelectItem(ItemOf(2));
    ASSERT_TRUE(Drop(total, header)) << m_messages->AllTexts();
    // The record itself is selected, so the command goes first below it, unlike the drop without a
    // selection in the source-based test, which put it at index 3.
    CMapNode* made = NodeOf(2)->GetChild(0);
    EXPECT_EQ(CommandOf(*made),
              Reference("\\R INV\\F TOTAL\\\\") + " = " + Reference("\\L ORDER\\R ORDHDR\\\\"));
    EXPECT_EQ(m_tree->GetItemText(made->GetTreeItem()), "\\INV\\TOTAL\\\\ = \\ORDER\\ORDHDR\\\\");
}

TEST_P(MapTreeMappingDbTest, AnElementMissingFromTheTreeOrAnUnknownQualificationMakesNothing) {
    ShowSample();
    const std::string before = Items(nullptr, false);
    CDocumentItem missing;
    Base(missing, 4, "\\L ORDER\\R NOPE\\\\", "\\ORDER\\NOPE\\\\");
    CDocumentItem total;
    Other(total, 5);
    // The path fails at its second part: L ORDER exists, R NOPE does not. The message names the
    // missing part together with the whole path.
    EXPECT_FALSE(Drop(missing, total));
    EXPECT_EQ(m_messages->Ids().back(), 15667u);
    EXPECT_NE(m_messages->AllTexts().find("\"R NOPE\" within path \"\\L ORDER\\R NOPE\\\\\""),
              std::string::npos)
        << m_messages->AllTexts();
    // Two closed qualifications and the selection outside both.
    CDocumentItem trailer;
    Base(trailer, 4, "\\R ORDTRL\\\\", "\\ORDTRL\\\\");
    m_tree->SelectItem(ItemOf(3));
    // ORDTRL exists but has two qualifications, and the selected node 3 lies in another record, so
    // nothing says which of the two is meant. The tree refuses and does not pick one.
    EXPECT_FALSE(Drop(trailer, total));
    EXPECT_EQ(m_messages->Ids().back(), 15671u);
    EXPECT_EQ(Items(nullptr, false), before);
    // A selection inside one of them decides.
    m_tree->SelectItem(ItemOf(10));
    ASSERT_TRUE(Drop(trailer, total)) << m_messages->AllTexts();
    // The selected Qualify, node 10, receives the command, although the drop named just the record
    // above it.
    ASSERT_EQ(NodeOf(10)->GetChildCount(), 1);
    EXPECT_EQ(m_tree->GetItemText(NodeOf(10)->GetChild(0)->GetTreeItem()), "MapTo (\\INV\\TOTAL\\\\)");
}

// Names each of the five fixtures once. A new fixture with TEST_P tests needs its own line here,
// since such tests run only when their suite is instantiated.
DATAFORMAT_DB_TEST_SUITE(MapTreeCtlDbTest);
DATAFORMAT_DB_TEST_SUITE(MapTreeMappingDbTest);
DATAFORMAT_DB_TEST_SUITE(MapTreeDragDbTest);
DATAFORMAT_DB_TEST_SUITE(MapTreeQualifiedDbTest);
DATAFORMAT_DB_TEST_SUITE(MapTreeQualifyDbTest);

} // namespace
