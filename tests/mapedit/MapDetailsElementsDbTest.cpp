// Element mapping on the send/receive map Details page (offscreen; SQLite and PostgreSQL): the element info
// the dialogs get, the element editor with Repeat and Cancel, qualified element support on receive maps,
// the occurrences of a repeating element, fields gone from the dictionary and the application control
// fields, driven by scripted element dialogs; what a save writes afterwards.
#include "mapedit/MapeditClasses.h"
#include "platform/ui/DialogScripts.h"
#include "tests/mapedit/MapTabPageDetailsFixture.h"
#include "tests/platform/ui/GuiTestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace mapdetailstest;
using namespace detailfield;

// One run of a scripted dialog: Repeat pressed so often while it runs, then its end code.
struct Run {
    int repeats = 0;
    INT_PTR end = IDCANCEL;
};
// What the element dialogs were given and answered, over all dialogs of one test.
struct DialogLog {
    std::deque<Run> script;
    std::vector<MapQualifyDialog> made;
    std::vector<CEDIObRow*> rows;           // the rows the editor and the occurrence dialog were given
    std::vector<bool> withDefinition;       // whether the editor got a field definition
    std::vector<std::vector<DWORD>> used;   // the occurrence numbers in use, per occurrence dialog pass
    std::vector<std::string> candidates;    // DEIDs offered by the qualification dialogs
    std::vector<std::string> inUse;         // values in use given to the update dialog
    std::vector<UINT> chosen;               // the add dialog's answer
    std::vector<std::string> values;        // the qualification dialogs' answer
    std::vector<std::size_t> controlFields; // rows given to the application control fields dialog
    std::vector<LRESULT> repeatAnswers;
    // What the user types into the editor's row before OK or Repeat (the first pass only).
    std::function<void(CEDIObRow*)> firstEdit;
};

class ScriptedElementDialog : public IMapQualifyDialog {
public:
    ScriptedElementDialog(CWnd* page, MapQualifyDialog which, DialogLog& log)
        : m_page(page), m_which(which), m_log(log) {
        m_log.made.push_back(which);
    }
    BOOL Init(const MapElementEditorRequest& request) override {
        m_row = request.row;
        m_log.rows.push_back(request.row);
        m_log.withDefinition.push_back(request.fieldDefinition != nullptr);
        return TRUE;
    }
    BOOL Init(const MapElementOccurrenceRequest& request) override {
        m_row = request.row;
        m_log.rows.push_back(request.row);
        m_log.used.push_back(*request.usedRepeats);
        return TRUE;
    }
    BOOL Init(const MapElementQualifyAddRequest& request) override {
        for (const MapElementInfo& info : *request.candidates)
            m_log.candidates.push_back(info.deId);
        *request.chosen = m_log.chosen;
        *request.values = m_log.values;
        return TRUE;
    }
    BOOL Init(const MapElementQualifyEditRequest& request) override {
        for (const MapElementInfo& info : *request.qualified)
            m_log.candidates.push_back(info.deId);
        m_log.inUse = *request.currentValues;
        *request.values = m_log.values;
        return TRUE;
    }
    BOOL Init(const MapApplControlFieldsRequest& request) override {
        m_log.controlFields.push_back(request.rows->size());
        return TRUE;
    }
    INT_PTR DoModal() override {
        if (m_log.script.empty())
            return IDCANCEL;
        const Run run = m_log.script.front();
        m_log.script.pop_front();
        for (int i = 0; i < run.repeats; ++i) {
            Edit();
            m_log.repeatAnswers.push_back(m_page->SendMessage(m_which == MapQualifyDialog::elementEditor
                                                                  ? D::kRepeatElementEditor
                                                                  : D::kRepeatEleOccurDialog));
        }
        if (run.end == IDOK || run.end == 6)
            Edit();
        return run.end;
    }

private:
    // The editor takes the user's typing once; the occurrence dialog stores the next free number, as its
    // OK does.
    void Edit() {
        if (m_which == MapQualifyDialog::elementEditor) {
            if (m_log.firstEdit && m_log.rows.size() == 1)
                m_log.firstEdit(m_row);
            return;
        }
        if (m_which != MapQualifyDialog::elementByOccurrence)
            return;
        const std::vector<DWORD>& used = m_log.used.back();
        const LONG next = used.empty() ? 1 : LONG(*std::max_element(used.begin(), used.end())) + 1;
        WriteRowInteger(m_row, eleRepeatNo, next, TRUE);
        WriteRowInteger(m_row, eleMappingNo, 0, TRUE);
        WriteRowText(m_row, eleQualPath, "", TRUE);
    }

    CWnd* m_page;
    MapQualifyDialog m_which;
    DialogLog& m_log;
    CEDIObRow* m_row = nullptr;
};

constexpr MapQualifyDialog kElementDialogs[] = {
    MapQualifyDialog::elementByOccurrence, MapQualifyDialog::elementEditor,
    MapQualifyDialog::applicationControlFields, MapQualifyDialog::elementQualificationAdd,
    MapQualifyDialog::elementQualificationEdit};

class MapDetailsElementsTest : public MapTabPageDetailsTest {
protected:
    void SetUp() override {
        MapTabPageDetailsTest::SetUp();
        for (MapQualifyDialog which : kElementDialogs)
            InstallMapQualifyDialog(which, [this, which](CWnd* page) {
                return std::make_unique<ScriptedElementDialog>(page, which, m_log);
            });
    }
    // The scripted dialogs go with the test (a kind the program does not install stays empty), and the
    // program's own dialogs come back for the suites that run after this one.
    void TearDown() override {
        for (MapQualifyDialog which : kElementDialogs)
            InstallMapQualifyDialog(which, nullptr);
        RegisterMapeditClasses();
        MapTabPageDetailsTest::TearDown();
    }
    // The segment's node (inside its loop when given), opened.
    CTreeNodeInfo* OpenSegment(D& page, const std::string& segment, const std::string& loop = "") {
        CTree& tree = page.GetStandardTree();
        CTreeNodeInfo* parent = tree.GetRootNode(1);
        if (!loop.empty())
            parent = Child(tree, parent, loop);
        CTreeNodeInfo* node = parent != nullptr ? Child(tree, parent, segment) : nullptr;
        if (node != nullptr && tree.GetFirstChildNode(node) == nullptr)
            EXPECT_TRUE(page.OnExpandNode(node));
        return node;
    }
    Table ElementRows() {
        return Select("SELECT TABLENO, POSNO, OCCURNO, ELEPOSNO, SUBELEPOSNO, ELEREPEATNO, ELEOCCURNO, PATH, "
                      "FIELD, QUALELEPOSNO, ELEMENTQUAL FROM " +
                      Qualified("EDIMAPELE") + " ORDER BY TABLENO, POSNO, ELEPOSNO, ELEREPEATNO, ELEOCCURNO");
    }
    static void MapOrderNumber(CEDIObRow* row) {
        WriteRowText(row, elePath, "ORDER\\ORDHDR", TRUE);
        WriteRowText(row, eleField, "ORDNO", TRUE);
    }
    DialogLog m_log;
};

// What the dialogs learn of an element: its standard row's values, its positions (a composite's part at
// the composite's position) and its maximum use; a segment is no element.
TEST_P(MapDetailsElementsTest, ElementInfoOfEachKindOfElementRow) {
    WriteSampleMap("EI1");
    D* page = OpenDetails("EI1");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    CTree& tree = page->GetStandardTree();
    CTreeNodeInfo* beg = OpenSegment(*page, "BEG");
    CTreeNodeInfo* po1 = OpenSegment(*page, "PO1", "PO1 Loop");
    CTreeNodeInfo* composite = OpenSegment(*page, "C040", "");
    ASSERT_EQ(composite, nullptr); // below REF, not the transaction
    CTreeNodeInfo* ref = OpenSegment(*page, "REF");
    composite = Child(tree, ref, "C040");
    ASSERT_NE(composite, nullptr);
    ASSERT_TRUE(tree.GetFirstChildNode(composite) != nullptr || page->OnExpandNode(composite));
    TakeMessages();
    struct Case {
        CTreeNodeInfo* node;
        std::vector<std::string> texts; // DEID, DATATYPE, REQUIRED, MINLEN, MAXLEN, DESCRIPT
        LONG position;
        LONG subPosition;
        LONG maxUse;
    };
    const Case cases[] = {
        {Child(tree, beg, "353"), {"353", "ID", "M", "1", "30", "Purpose"}, 1, 0, 1},
        {Child(tree, po1, "234"), {"234", "AN", "O", "1", "30", "Product ID"}, 2, 0, 5},
        {Child(tree, composite, "127"), {"127", "AN", "M", "1", "30", "Identification"}, 3, 2, 1},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.node, nullptr);
        SCOPED_TRACE(c.texts.front());
        MapElementInfo info;
        ASSERT_TRUE(page->FillElementInfo(c.node, info)) << m_messages->AllTexts();
        EXPECT_EQ((std::vector<std::string>{info.deId, info.dataType, info.required, info.minLength,
                                            info.maxLength, info.description}),
                  c.texts);
        EXPECT_EQ(info.position, c.position);
        EXPECT_EQ(info.subPosition, c.subPosition);
        EXPECT_EQ(info.maxUse, c.maxUse);
    }
    MapElementInfo info;
    EXPECT_FALSE(page->FillElementInfo(beg, info));
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{15464});
    EXPECT_NE(m_messages->AllTexts().find("Object Id is '5351'"), std::string::npos)
        << m_messages->AllTexts();
}

// On a send map a double click on an unmapped element opens the editor on a new mapping without a
// question; Repeat stores it and goes on with the next mapping of the same element, same path and field;
// Cancel drops only the mapping it was on.
TEST_P(MapDetailsElementsTest, TheEditorAddsMappingsWithRepeatAndCancelDropsTheNewOne) {
    WriteMap("EE1");
    D* page = OpenDetails("EE1");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    CTree& tree = page->GetStandardTree();
    CTreeNodeInfo* beg = OpenSegment(*page, "BEG");
    ScriptedDialogs scripts;
    m_log.firstEdit = MapOrderNumber;
    m_log.script = {{2, IDCANCEL}};
    EXPECT_TRUE(page->OnNodeDoubleClick(Child(tree, beg, "324")));
    EXPECT_TRUE(scripts.opened.empty());
    EXPECT_EQ(m_log.made, std::vector<MapQualifyDialog>{MapQualifyDialog::elementEditor});
    EXPECT_EQ(m_log.repeatAnswers, (std::vector<LRESULT>{TRUE, TRUE}));
    ASSERT_EQ(m_log.rows.size(), 3u);
    EXPECT_EQ(tree.GetChildCount(Child(tree, beg, "324")), 2);

    // Cancel on the one mapping of an element leaves nothing; on an existing mapping keeps it.
    m_log.script = {{0, IDCANCEL}, {0, IDCANCEL}};
    EXPECT_TRUE(page->OnNodeDoubleClick(Child(tree, beg, "353")));
    EXPECT_FALSE(page->OnNodeDoubleClick(tree.GetFirstChildNode(Child(tree, beg, "324"))));
    EXPECT_TRUE(TakeMessages().empty()) << m_messages->AllTexts();
    Save();
    EXPECT_EQ(ElementRows(),
              (Table{{"1", "10", "1", "2", "0", "0", "1", "ORDER\\ORDHDR", "ORDNO", "0", ""},
                     {"1", "10", "1", "2", "0", "0", "2", "ORDER\\ORDHDR", "ORDNO", "0", ""}}));
    EXPECT_EQ(Select("SELECT TABLENO, POSNO, OCCURNO FROM " + Qualified("EDIMAPSEG")),
              (Table{{"1", "10", "1"}}));
}

// A new mapping takes the number after the highest of the element's mappings, gaps left as they are.
TEST_P(MapDetailsElementsTest, ANewMappingFollowsTheHighestNumber) {
    WriteMap("EE2");
    Segment("EE2", "1, 10, 1", "0, 0, 0");
    for (const char* number : {"1", "2", "5"})
        Element("EE2", "1, 10, 1", std::string("1, 0, 0, ") + number, "ORDER\\ORDHDR", "ORDNO");
    D* page = OpenDetails("EE2");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    CTreeNodeInfo* beg = OpenSegment(*page, "BEG");
    m_log.script = {{0, IDOK}};
    EXPECT_TRUE(page->OnNodeDoubleClick(Child(page->GetStandardTree(), beg, "353")));
    ASSERT_EQ(m_log.rows.size(), 1u);
    EXPECT_EQ(RowInteger(m_log.rows[0], eleMappingNo), 6);
    Save();
    EXPECT_EQ(Select("SELECT ELEOCCURNO FROM " + Qualified("EDIMAPELE") + " ORDER BY ELEOCCURNO"),
              (Table{{"1"}, {"2"}, {"5"}, {"6"}}));
}

// A new mapping after one numbered with the largest number its 2-byte column holds: the element's mappings
// are numbered afresh from 1 in their order, the new one last, and stored so.
TEST_P(MapDetailsElementsTest, ANewMappingAfterTheLargestNumberRenumbersTheElementsMappings) {
    WriteMap("EE3");
    Segment("EE3", "1, 10, 1", "0, 0, 0");
    Element("EE3", "1, 10, 1", "1, 0, 0, 1", "ORDER\\ORDHDR", "ORDNO");
    Element("EE3", "1, 10, 1", "1, 0, 0, 32767", "ORDER\\ORDHDR", "ORDDATE");
    D* page = OpenDetails("EE3");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    CTreeNodeInfo* beg = OpenSegment(*page, "BEG");
    m_log.script = {{0, IDOK}};
    EXPECT_TRUE(page->OnNodeDoubleClick(Child(page->GetStandardTree(), beg, "353")));
    ASSERT_EQ(m_log.rows.size(), 1u);
    EXPECT_EQ(RowInteger(m_log.rows[0], eleMappingNo), 3);
    Save();
    EXPECT_EQ(Select("SELECT ELEOCCURNO, FIELD FROM " + Qualified("EDIMAPELE") + " ORDER BY ELEOCCURNO"),
              (Table{{"1", "ORDNO"}, {"2", "ORDDATE"}, {"3", ""}}));
}

// Receive maps ask for qualified element support first: Normal opens the editor, Qualified maps every
// chosen element once per value, each qualified by the element; an element qualified by another does
// nothing, the qualifying element opens the update with the values in use.
TEST_P(MapDetailsElementsTest, QualifiedElementSupportOnReceiveMaps) {
    WriteMap("RE1", "ORDERS", "", "850", "R");
    D* page = OpenDetails("RE1");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    CTree& tree = page->GetStandardTree();
    CTreeNodeInfo* beg = OpenSegment(*page, "BEG");
    ScriptedDialogs scripts;
    const auto answer = [&scripts](int button) {
        scripts.On(199, [button](CWnd& open) {
            if (button == IDNO) {
                EXPECT_FALSE(guitest::Screenshot(open, "map_details_question_199").empty());
            }
            open.GetDlgItem(button)->SendMessage(BM_CLICK);
        });
    };
    answer(IDCANCEL);
    EXPECT_TRUE(page->OnNodeDoubleClick(Child(tree, beg, "353")));
    EXPECT_TRUE(m_log.made.empty());

    answer(IDNO);
    m_log.chosen = {0, 1};
    m_log.values = {"A", "B"};
    m_log.script = {{0, IDOK}};
    EXPECT_TRUE(page->OnNodeDoubleClick(Child(tree, beg, "353")));
    EXPECT_EQ(m_log.made, std::vector<MapQualifyDialog>{MapQualifyDialog::elementQualificationAdd});
    EXPECT_EQ(m_log.candidates, (std::vector<std::string>{"353", "324"}));
    EXPECT_EQ(scripts.opened, (std::vector<UINT>{199, 199}));

    // Neither the qualified element nor the qualifying one asks again.
    m_log = DialogLog{};
    EXPECT_TRUE(page->OnNodeDoubleClick(Child(tree, beg, "324")));
    EXPECT_TRUE(m_log.made.empty());
    m_log.values = {"C"};
    m_log.script = {{0, IDOK}};
    EXPECT_TRUE(page->OnNodeDoubleClick(Child(tree, beg, "353")));
    EXPECT_EQ(m_log.made, std::vector<MapQualifyDialog>{MapQualifyDialog::elementQualificationEdit});
    EXPECT_EQ(m_log.candidates, (std::vector<std::string>{"353", "324"}));
    EXPECT_EQ(m_log.inUse, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(scripts.opened.size(), 2u);
    EXPECT_TRUE(TakeMessages().empty()) << m_messages->AllTexts();
    Save();
    EXPECT_EQ(Select("SELECT ELEPOSNO, ELEOCCURNO, QUALELEPOSNO, QUALSUBELEPOSNO, ELEMENTQUAL FROM " +
                     Qualified("EDIMAPELE") + " ORDER BY ELEPOSNO, ELEOCCURNO"),
              (Table{{"1", "1", "1", "0", "A"},
                     {"1", "2", "1", "0", "B"},
                     {"1", "3", "1", "0", "C"},
                     {"2", "1", "1", "0", "A"},
                     {"2", "2", "1", "0", "B"},
                     {"2", "3", "1", "0", "C"}}));
}

// The occurrences of a repeating element are qualified one after another through the occurrence dialog;
// Cancel on the first pass leaves no row, and the numbers in use are handed on.
TEST_P(MapDetailsElementsTest, RepeatingElementOccurrencesByNumber) {
    WriteMap("RO1");
    D* page = OpenDetails("RO1");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    CTree& tree = page->GetStandardTree();
    CTreeNodeInfo* po1 = OpenSegment(*page, "PO1", "PO1 Loop");
    m_log.script = {{0, IDCANCEL}};
    EXPECT_TRUE(page->OnNodeDoubleClick(Child(tree, po1, "234")));
    EXPECT_EQ(m_log.made, std::vector<MapQualifyDialog>{MapQualifyDialog::elementByOccurrence});
    EXPECT_EQ(page->GetElementQualificationKind(Child(tree, po1, "234")), 5);

    m_log = DialogLog{};
    m_log.script = {{2, IDOK}};
    EXPECT_TRUE(page->OnNodeDoubleClick(Child(tree, po1, "234")));
    EXPECT_EQ(m_log.repeatAnswers, (std::vector<LRESULT>{TRUE, TRUE}));
    EXPECT_EQ(m_log.used, (std::vector<std::vector<DWORD>>{{}, {1}, {1, 2}}));
    std::vector<int> kinds;
    for (CTreeNodeInfo* child = tree.GetFirstChildNode(po1); child != nullptr;
         child = tree.GetNextSiblingNode(child))
        kinds.push_back(page->GetElementQualificationKind(child));
    EXPECT_EQ(kinds, (std::vector<int>{5, 2, 2, 2}));
    std::vector<DWORD> repeats;
    EXPECT_TRUE(page->ElementPeerNodeInfo(Child(tree, po1, "234"), 1, repeats));
    EXPECT_EQ(repeats, (std::vector<DWORD>{1, 2, 3}));
    EXPECT_FALSE(page->ElementPeerNodeInfo(Child(tree, po1, "234"), 7, repeats));
    EXPECT_FALSE(page->QualifyElementOccurrence(3, Child(tree, po1, "234"), FALSE, FALSE));
    EXPECT_EQ(TakeMessages(), (std::vector<UINT>{15465, 15466}));
    EXPECT_NE(m_messages->TextOf(15466).find("Invalid qualification type.  Type is '3'."), std::string::npos)
        << m_messages->AllTexts();
    Save();
    EXPECT_EQ(ElementRows(), (Table{{"2", "10", "1", "2", "0", "1", "0", "", "", "0", ""},
                                    {"2", "10", "1", "2", "0", "2", "0", "", "", "0", ""},
                                    {"2", "10", "1", "2", "0", "3", "0", "", "", "0", ""}}));
}

// The qualification kind of an element occurrence: by number, by a path, unqualified, none.
TEST_P(MapDetailsElementsTest, ElementQualificationKindsOfOccurrences) {
    WriteMap("EK1");
    Segment("EK1", "2, 10, 1", "0, 0, 0", 0, 1);
    for (const char* row : {"1, '', 1", "0, 'ORDER\\ORDHDR\\PARTY', 2", "0, '', 3"})
        Insert(
            "EDIMAPELE",
            "MAPID, TABLENO, POSNO, OCCURNO, ELEPOSNO, SUBELEPOSNO, ELEOCCURNO, PATH, FIELD, QUALELEPOSNO, "
            "QUALELEOCCUR, QUALSUBELEPOSNO, ELEMENTQUAL, SNIPET, ELEREPEATNO, QUALPATH, UNIQUEID",
            std::string("'EK1', 2, 10, 1, 2, 0, 0, '', '', 0, 0, 0, '', '', ") + row);
    D* page = OpenDetails("EK1");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    CTree& tree = page->GetStandardTree();
    CTreeNodeInfo* po1 = OpenSegment(*page, "PO1", "PO1 Loop");
    std::vector<int> kinds;
    for (CTreeNodeInfo* child = tree.GetFirstChildNode(po1); child != nullptr;
         child = tree.GetNextSiblingNode(child))
        kinds.push_back(page->GetElementQualificationKind(child));
    // The copies of the element stand in the order the rows were shown; the kinds are what counts here.
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (std::vector<int>{0, 1, 2, 5}));
    EXPECT_EQ(page->GetElementQualificationKind(po1), 5);
}

// A mapping whose field is gone from the dictionary is reported with the field and the dictionary and
// opens the editor without a field definition; a field still defined comes with its definition.
TEST_P(MapDetailsElementsTest, AMappingWhoseFieldIsGoneFromTheDictionaryStillOpens) {
    WriteMap("GF1");
    Segment("GF1", "1, 10, 1", "0, 0, 0");
    Element("GF1", "1, 10, 1", "1, 0, 0, 1", "ORDER\\ORDHDR", "ORDNO");
    Element("GF1", "1, 10, 1", "1, 0, 0, 2", "ORDER\\ORDHDR", "ORDDATE");
    Execute("DELETE FROM " + Qualified("EDIADFFIELD") + " WHERE FIELDNAME = 'ORDDATE'");
    D* page = OpenDetails("GF1");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    CTree& tree = page->GetStandardTree();
    CTreeNodeInfo* element = Child(tree, OpenSegment(*page, "BEG"), "353");
    TakeMessages();
    m_log.script = {{0, IDCANCEL}, {0, IDCANCEL}};
    for (CTreeNodeInfo* mapping = tree.GetFirstChildNode(element); mapping != nullptr;
         mapping = tree.GetNextSiblingNode(mapping))
        EXPECT_FALSE(page->OnNodeDoubleClick(mapping));
    EXPECT_EQ(m_log.withDefinition, (std::vector<bool>{true, false}));
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{15458});
    EXPECT_NE(
        m_messages->TextOf(15458).find("\"ORDDATE\" no longer exists in data format dictionary \"SAMPLE\""),
        std::string::npos)
        << m_messages->AllTexts();
    EXPECT_EQ(page->GetFieldDefinition(), nullptr);
}

// The application control fields: a row whose field the format lost is deleted on an editable map and
// only reported on a read-only one; literal and variable entries are never looked up.
TEST_P(MapDetailsElementsTest, ApplicationControlFieldsWithALostField) {
    WriteMap("AC1");
    WriteMap("AC2", "ORDERS", "OTHER");
    for (const char* map : {"'AC1'", "'AC2'"})
        for (const char* row : {"1, 1, 'ORDER\\ORDHDR', 'ORDNO'", "2, 2, 'ORDER\\ORDHDR', 'GONE'",
                                "3, 3, '', '&LIT X'", "4, 4, 'NOWHERE', '  &var Y'"})
            Insert("EDIMAPAPPLCNTL", "MAPID, UNIQUEID, SEQNO, PATH, FIELD, LENGTH",
                   std::string(map) + ", " + row + ", 5");
    struct Case {
        const char* map;
        UINT message;
        std::size_t left;
    };
    for (const Case& c : {Case{"AC1", 15448, 3}, Case{"AC2", 15459, 4}}) {
        SCOPED_TRACE(c.map);
        m_log = DialogLog{};
        m_log.script = {{0, IDOK}};
        D* page = OpenDetails(c.map);
        ASSERT_NE(page, nullptr) << m_messages->AllTexts();
        TakeMessages(); // the note that the map is locked by another user
        EXPECT_TRUE(page->OnNodeDoubleClick(page->GetStandardTree().GetRootNode(0)));
        EXPECT_EQ(m_log.controlFields, std::vector<std::size_t>{4});
        EXPECT_EQ(TakeMessages(), std::vector<UINT>{c.message});
        EXPECT_NE(
            m_messages->TextOf(c.message).find("\"ORDER\\ORDHDR\" and field of \"GONE\" specified in row 2"),
            std::string::npos)
            << m_messages->AllTexts();
        if (c.message == 15448)
            Save();
        CloseEditor();
        EXPECT_EQ(
            Select("SELECT COUNT(*) FROM " + Qualified("EDIMAPAPPLCNTL") + " WHERE MAPID = '" + c.map + "'"),
            (Table{{std::to_string(c.left)}}));
    }
}

INSTANTIATE_TEST_SUITE_P(Qualifier, MapDetailsElementsTest, ::testing::Values("", "qual1"),
                         [](const auto& info) { return info.param.empty() ? "none" : info.param; });

} // namespace
