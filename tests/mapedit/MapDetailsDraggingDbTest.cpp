// Drag mapping on the send/receive map Details page (offscreen; SQLite and PostgreSQL): fields, records and
// structures of the data-format tree dropped on the standard tree and mappings dropped on their siblings,
// the pointer moved by the drag driver over the nodes' places on the screen; the cursors shown, the rows a
// save writes and the drags that end without a drop.
#include "mapedit/MapeditClasses.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/PointerDrag.h"
#include "tests/mapedit/MapTabPageDetailsFixture.h"
#include "tests/platform/ui/GuiTestEnvironment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace mapdetailstest;
using namespace detailfield;

// The element editor as the user meets it after a drop: it takes the dropped field into its row, switches
// "Open Automatically" off and ends with OK.
class DroppedFieldEditor : public IMapQualifyDialog {
public:
    explicit DroppedFieldEditor(int& opened) : m_opened(opened) {}
    BOOL Init(const MapElementEditorRequest& request) override {
        ++m_opened;
        if (!request.field.empty()) {
            WriteRowText(request.row, elePath, request.path, TRUE);
            WriteRowText(request.row, eleField, request.field, TRUE);
        }
        *request.openAutomatically = FALSE;
        return TRUE;
    }
    INT_PTR DoModal() override { return IDOK; }

private:
    int& m_opened;
};

class MapDetailsDraggingTest : public MapTabPageDetailsTest {
protected:
    void SetUp() override {
        MapTabPageDetailsTest::SetUp();
        InstallMapQualifyDialog(MapQualifyDialog::elementEditor, [this](CWnd*) {
            return std::make_unique<DroppedFieldEditor>(m_editorsOpened);
        });
    }
    // The scripted dialogs go with the test (a kind the program does not install stays empty), and the
    // program's own dialogs come back for the suites that run after this one.
    void TearDown() override {
        InstallMapQualifyDialog(MapQualifyDialog::elementEditor, nullptr);
        RegisterMapeditClasses();
        MapTabPageDetailsTest::TearDown();
    }
    D* OpenWide(const std::string& map) {
        D* page = OpenDetails(map);
        if (page != nullptr) {
            ShowOpen(*page, {});
            TakeMessages();
        }
        return page;
    }
    // The middle of the node's text on the screen, scrolled into view.
    static ScriptedPointerDrags::Point Over(CTree& tree, CTreeNodeInfo* node) {
        EXPECT_NE(node, nullptr);
        CRect rect;
        tree.EnsureVisible(node->m_hItem);
        EXPECT_TRUE(tree.GetItemRect(node->m_hItem, &rect, TRUE));
        CPoint point{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
        tree.ClientToScreen(&point);
        return {point, {}};
    }
    static ScriptedPointerDrags::Point BelowTheNodes(CTree& tree) {
        CRect rect;
        tree.GetClientRect(&rect);
        CPoint point{rect.left + 40, rect.bottom - 4};
        tree.ClientToScreen(&point);
        return {point, {}};
    }
    static ScriptedPointerDrags::Point Outside() { return {CPoint{-2000, -2000}, {}}; }
    // The node of the data-format tree under the path.
    static CTreeNodeInfo* FormatNode(D& page, const std::string& path) {
        CTree& tree = page.GetFormatTree();
        std::vector<CTreeNodeInfo*> open{tree.GetRootNode(0)};
        while (!open.empty()) {
            CTreeNodeInfo* node = open.back();
            open.pop_back();
            if (node->m_strName == path)
                return node;
            for (CTreeNodeInfo* child = tree.GetFirstChildNode(node); child;
                 child = tree.GetNextSiblingNode(child))
                open.push_back(child);
        }
        return nullptr;
    }
    CTreeNodeInfo* OpenSegment(D& page, const std::string& segment, const std::string& loop = "") {
        CTree& tree = page.GetStandardTree();
        CTreeNodeInfo* parent = tree.GetRootNode(1);
        if (!loop.empty()) {
            parent = Child(tree, parent, loop);
            tree.ExpandItem(parent->m_hItem, TRUE);
        }
        CTreeNodeInfo* node = Child(tree, parent, segment);
        if (node != nullptr && tree.GetFirstChildNode(node) == nullptr)
            EXPECT_TRUE(page.OnExpandNode(node));
        tree.ExpandItem(node->m_hItem, TRUE);
        return node;
    }
    void DragFormatNode(D& page, const std::string& path, std::vector<ScriptedPointerDrags::Point> points) {
        m_drags.Queue(std::move(points));
        page.SendMessage(WM_TREE_BEGINDRAG, D::kFormatTreeId, LPARAM(FormatNode(page, path)));
    }
    void DragMapping(D& page, CTreeNodeInfo* mapping, std::vector<ScriptedPointerDrags::Point> points) {
        m_drags.Queue(std::move(points));
        page.SendMessage(WM_TREE_BEGINDRAG, D::kStandardTreeId, LPARAM(mapping));
    }
    Table ElementRows() {
        return Select("SELECT ELEPOSNO, ELEREPEATNO, ELEOCCURNO, PATH, FIELD, SNIPET, CODELIST, QUALPATH, "
                      "UNIQUEID FROM " +
                      Qualified("EDIMAPELE") +
                      " ORDER BY POSNO, ELEPOSNO, UNIQUEID, ELEREPEATNO, ELEOCCURNO");
    }
    ScriptedPointerDrags m_drags;
    int m_editorsOpened = 0;
};

// A field dropped on elements: through the editor while it opens by itself, then straight into the row
// with the field's command and code list; on a repeating element the first occurrence is qualified first.
TEST_P(MapDetailsDraggingTest, FieldsDroppedOnElements) {
    WriteMap("DF1");
    Execute("UPDATE " + Qualified("EDIADFFIELD") +
            " SET MAPCMDS = '&LIT 1', VALTBLNAME = 'DATES' WHERE FIELDNAME = 'ORDDATE'");
    D* page = OpenWide("DF1");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    CTree& tree = page->GetStandardTree();
    CTreeNodeInfo* beg = OpenSegment(*page, "BEG");
    DragFormatNode(*page, "ORDER\\ORDHDR\\ORDNO", {Over(tree, Child(tree, beg, "353"))});
    EXPECT_EQ(m_editorsOpened, 1);
    EXPECT_FALSE(page->GetOpenAutomatically());
    DragFormatNode(*page, "ORDER\\ORDHDR\\ORDDATE", {Over(tree, Child(tree, beg, "324"))});
    EXPECT_EQ(m_editorsOpened, 1);
    CTreeNodeInfo* po1 = OpenSegment(*page, "PO1", "PO1 Loop");
    DragFormatNode(*page, "ORDER\\LINES\\ORDLINE\\ITEMNO", {Over(tree, Child(tree, po1, "234"))});
    EXPECT_EQ(m_drags.cursors, (std::vector<UINT>{163, 163, 163}));
    EXPECT_EQ(page->GetFieldDefinition(), nullptr);
    EXPECT_TRUE(TakeMessages().empty()) << m_messages->AllTexts();
    Save();
    EXPECT_EQ(ElementRows(), (Table{{"1", "0", "1", "ORDER\\ORDHDR", "ORDNO", "", "", "", "0"},
                                    {"2", "0", "1", "ORDER\\ORDHDR", "ORDDATE", "&LIT 1", "DATES", "", "0"},
                                    {"2", "1", "0", "", "", "", "", "", "0"},
                                    {"2", "1", "1", "ORDER\\LINES\\ORDLINE", "ITEMNO", "", "", "", "0"}}));
}

// A field the dictionary lost is reported and maps nothing.
TEST_P(MapDetailsDraggingTest, AFieldGoneFromTheDictionaryMapsNothing) {
    WriteMap("DF2");
    Execute("DELETE FROM " + Qualified("EDIADFFIELD") + " WHERE FIELDNAME = 'ORDDATE'");
    D* page = OpenWide("DF2");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    CTree& tree = page->GetStandardTree();
    DragFormatNode(*page, "ORDER\\ORDHDR\\ORDDATE",
                   {Over(tree, Child(tree, OpenSegment(*page, "BEG"), "353"))});
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{15458});
    EXPECT_EQ(m_editorsOpened, 0);
    Save();
    EXPECT_TRUE(ElementRows().empty());
}

// Structures dropped on a repeating element qualify its occurrences by their paths: the first without a
// question, another after New (Cancel changes nothing); a path used by another occurrence is refused.
TEST_P(MapDetailsDraggingTest, StructuresQualifyOccurrencesOfARepeatingElement) {
    WriteMap("DS1");
    D* page = OpenWide("DS1");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    CTree& tree = page->GetStandardTree();
    CTreeNodeInfo* po1 = OpenSegment(*page, "PO1", "PO1 Loop");
    ScriptedDialogs scripts;
    DragFormatNode(*page, "ORDER\\ORDHDR\\PARTY", {Over(tree, Child(tree, po1, "234"))});
    EXPECT_TRUE(scripts.opened.empty());
    for (const int button : {IDCANCEL, IDYES}) {
        scripts.On(418, [button](CWnd& open) { open.GetDlgItem(button)->SendMessage(BM_CLICK); });
        DragFormatNode(*page, "ORDER\\ORDHDR\\PARTY\\ADDRESS", {Over(tree, Child(tree, po1, "234"))});
    }
    EXPECT_EQ(scripts.opened, (std::vector<UINT>{418, 418}));
    // The second occurrence, qualified by ADDRESS, may not take the path of the first.
    CTreeNodeInfo* second = tree.GetNextSiblingNode(Child(tree, po1, "234"));
    ASSERT_NE(second, nullptr);
    DragFormatNode(*page, "ORDER\\ORDHDR\\PARTY", {Over(tree, second)});
    ASSERT_FALSE(m_messages->BoxTexts().empty());
    EXPECT_NE(m_messages->BoxTexts().back().find("using a path that had been used to qualify another"),
              std::string::npos);
    EXPECT_EQ(m_drags.cursors, (std::vector<UINT>{166, 166, 166, 166}));
    Save();
    EXPECT_EQ(ElementRows(), (Table{{"2", "0", "0", "", "", "", "", "ORDER\\ORDHDR\\PARTY", "2"},
                                    {"2", "0", "0", "", "", "", "", "ORDER\\ORDHDR\\PARTY\\ADDRESS", "3"}}));
}

// On a receive map an occurrence qualified by its number may not be qualified by a path once another
// occurrence is.
TEST_P(MapDetailsDraggingTest, ReceiveMapsTakeOnePathQualifiedOccurrence) {
    WriteMap("DR1", "ORDERS", "", "850", "R");
    Segment("DR1", "2, 10, 1", "0, 0, 0", 0, 1);
    Insert("EDIMAPELE",
           "MAPID, TABLENO, POSNO, OCCURNO, ELEPOSNO, ELEREPEATNO, SUBELEPOSNO, ELEOCCURNO, PATH, FIELD, "
           "QUALELEPOSNO, QUALELEOCCUR, QUALSUBELEPOSNO, QUALPATH, UNIQUEID, ELEMENTQUAL, SNIPET",
           "'DR1', 2, 10, 1, 2, 0, 0, 0, '', '', 0, 0, 0, 'ORDER\\ORDHDR\\PARTY', 2, '', ''");
    Insert("EDIMAPELE",
           "MAPID, TABLENO, POSNO, OCCURNO, ELEPOSNO, ELEREPEATNO, SUBELEPOSNO, ELEOCCURNO, PATH, FIELD, "
           "QUALELEPOSNO, QUALELEOCCUR, QUALSUBELEPOSNO, QUALPATH, UNIQUEID, ELEMENTQUAL, SNIPET",
           "'DR1', 2, 10, 1, 2, 1, 0, 0, '', '', 0, 0, 0, '', 0, '', ''");
    D* page = OpenWide("DR1");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    CTree& tree = page->GetStandardTree();
    CTreeNodeInfo* po1 = OpenSegment(*page, "PO1", "PO1 Loop");
    CTreeNodeInfo* byNumber = nullptr;
    for (CTreeNodeInfo* child = tree.GetFirstChildNode(po1); child; child = tree.GetNextSiblingNode(child))
        if (page->GetElementQualificationKind(child) == 2)
            byNumber = child;
    ASSERT_NE(byNumber, nullptr);
    TakeMessages();
    DragFormatNode(*page, "ORDER\\ORDHDR\\PARTY\\ADDRESS", {Over(tree, byNumber)});
    ASSERT_FALSE(m_messages->BoxTexts().empty());
    EXPECT_NE(m_messages->BoxTexts().back().find("This is not allowed on receive maps."), std::string::npos);
    EXPECT_EQ(page->GetElementQualificationKind(byNumber), 2);
}

// A record dropped on a loop without mapping qualifies it by its path at once.
TEST_P(MapDetailsDraggingTest, ARecordOnAnUnmappedLoopSetsItsPath) {
    WriteMap("DL1");
    D* page = OpenWide("DL1");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    CTree& tree = page->GetStandardTree();
    ScriptedDialogs scripts;
    DragFormatNode(*page, "ORDER\\LINES\\ORDLINE", {Over(tree, Child(tree, tree.GetRootNode(1), "N1"))});
    EXPECT_TRUE(scripts.opened.empty());
    EXPECT_EQ(m_drags.cursors, std::vector<UINT>{165});
    Save();
    EXPECT_EQ(Select("SELECT TABLENO, POSNO, OCCURNO, QUALOCCURNO, PATH FROM " + Qualified("EDIMAPSEG")),
              (Table{{"1", "30", "1", "0", "ORDER\\LINES\\ORDLINE"}}));
}

// A mapping dropped on another mapping of its element moves there; over an empty part of the tree the drag
// ends without a drop, outside both trees it shows the refusal and goes on; on itself it is refused.
TEST_P(MapDetailsDraggingTest, MappingsReorderedByDrag) {
    WriteMap("DM1");
    Segment("DM1", "1, 10, 1", "0, 0, 0");
    int number = 0;
    for (const char* field : {"ORDNO", "ORDDATE", "RECTYPE"})
        Element("DM1", "1, 10, 1", "1, 0, 0, " + std::to_string(++number), "ORDER\\ORDHDR", field);
    D* page = OpenWide("DM1");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    CTree& tree = page->GetStandardTree();
    CTreeNodeInfo* element = Child(tree, OpenSegment(*page, "BEG"), "353");
    tree.ExpandItem(element->m_hItem, TRUE);
    const auto mapping = [&](const std::string& field) { return Child(tree, element, field + " in"); };
    DragMapping(*page, mapping("RECTYPE"),
                {Over(tree, mapping("RECTYPE")), BelowTheNodes(tree), Over(tree, mapping("ORDNO"))});
    DragMapping(*page, mapping("RECTYPE"), {Outside(), Over(tree, mapping("ORDNO"))});
    DragMapping(*page, mapping("ORDNO"), {Over(tree, mapping("ORDNO"))});
    EXPECT_EQ(m_drags.cursors, (std::vector<UINT>{168, 163, 168, 163, 168}));
    EXPECT_EQ(Children(tree, element),
              (std::vector<std::string>{"RECTYPE in ORDER\\ORDHDR", "ORDNO in ORDER\\ORDHDR",
                                        "ORDDATE in ORDER\\ORDHDR"}));
    Save();
    EXPECT_EQ(Select("SELECT FIELD FROM " + Qualified("EDIMAPELE") + " ORDER BY ELEOCCURNO"),
              (Table{{"RECTYPE"}, {"ORDNO"}, {"ORDDATE"}}));
}

// Closing the editor while a drag runs ends it without a drop; pictures of a drag over a node that takes it
// and over one that does not.
TEST_P(MapDetailsDraggingTest, ClosingTheEditorEndsTheDragAndScreenshots) {
    WriteMap("DC1");
    D* page = OpenWide("DC1");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    CTree& tree = page->GetStandardTree();
    CTreeNodeInfo* beg = OpenSegment(*page, "BEG");
    ScriptedPointerDrags::Point refused = Over(tree, beg);
    refused.before = [this] { Screenshot("map_details_drag_allowed"); };
    ScriptedPointerDrags::Point closing = Over(tree, Child(tree, beg, "353"));
    closing.before = [this] {
        Screenshot("map_details_drag_refused");
        CloseEditor();
    };
    DragFormatNode(*page, "ORDER\\ORDHDR\\ORDNO", {Over(tree, Child(tree, beg, "324")), refused, closing});
    EXPECT_EQ(m_drags.cursors, (std::vector<UINT>{163, 168}));
    EXPECT_EQ(m_editorsOpened, 0);
    EXPECT_TRUE(Select("SELECT * FROM " + Qualified("EDIMAPELE")).empty());
}

// Presses that start no drag: on a page not editable, on the data format itself, on a loop.
TEST_P(MapDetailsDraggingTest, PressesThatStartNoDrag) {
    WriteMap("DN1");
    WriteMap("DN2", "ORDERS", "OTHER");
    struct Case {
        const char* map;
        UINT tree;
        const char* node; // a path of the data-format tree, or a text of the standard tree's top level
    };
    for (const Case& c : {Case{"DN2", D::kFormatTreeId, "ORDER\\ORDHDR\\ORDNO"},
                          Case{"DN1", D::kFormatTreeId, ""}, Case{"DN1", D::kStandardTreeId, "N1 Loop"}}) {
        SCOPED_TRACE(std::string(c.map) + " " + c.node);
        D* page = OpenWide(c.map);
        ASSERT_NE(page, nullptr) << m_messages->AllTexts();
        CTree& tree = page->GetStandardTree();
        CTreeNodeInfo* pressed =
            c.tree == D::kFormatTreeId ? FormatNode(*page, c.node) : Child(tree, tree.GetRootNode(1), c.node);
        ASSERT_NE(pressed, nullptr);
        ScriptedPointerDrags drags;
        drags.Queue({Over(tree, Child(tree, tree.GetRootNode(1), "N1"))});
        page->SendMessage(WM_TREE_BEGINDRAG, c.tree, LPARAM(pressed));
        EXPECT_TRUE(drags.cursors.empty());
        CloseEditor();
    }
    EXPECT_TRUE(Select("SELECT * FROM " + Qualified("EDIMAPSEG")).empty());
}

INSTANTIATE_TEST_SUITE_P(Qualifier, MapDetailsDraggingTest, ::testing::Values("", "qual1"),
                         [](const auto& info) { return info.param.empty() ? "none" : info.param; });

} // namespace
