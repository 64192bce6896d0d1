// Loop and segment qualification on the send/receive map Details page (offscreen; SQLite and PostgreSQL):
// which double clicks qualify, which question picks the kind on a receive map, the dialog loop with Repeat
// driven by scripted qualification dialogs, and what a save writes afterwards.
#include "mapedit/MapeditClasses.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/Menu.h"
#include "tests/mapedit/MapTabPageDetailsFixture.h"
#include "tests/platform/ui/GuiTestEnvironment.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

using namespace mapdetailstest;
using detailfield::segQualOccurNo;

// One run of a scripted qualification dialog: how often Repeat is pressed while it runs, then its end code.
struct Run {
    int repeats = 0;
    INT_PTR end = IDCANCEL;
};
// What the dialogs were given and answered, over all dialogs of one test.
struct DialogLog {
    std::deque<Run> script;
    std::vector<MapQualifyDialog> made;
    std::vector<CEDIObRow*> rows;
    std::vector<std::vector<DWORD>> used;
    std::vector<std::string> names;
    std::vector<LRESULT> repeatAnswers;
};

// Qualifies each row it is given by the next occurrence number, as the user would before OK or Repeat.
class ScriptedLoopDialog : public IMapQualifyDialog {
public:
    ScriptedLoopDialog(CWnd* page, MapQualifyDialog which, DialogLog& log)
        : m_page(page), m_which(which), m_log(log) {
        m_log.made.push_back(which);
    }
    BOOL Init(const MapLoopQualifyRequest& request) override {
        m_row = request.row;
        m_log.rows.push_back(request.row);
        m_log.names.push_back(request.name);
        m_log.used.push_back(request.usedOccurrences ? *request.usedOccurrences : std::vector<DWORD>{});
        return TRUE;
    }
    INT_PTR DoModal() override {
        if (m_log.script.empty())
            return IDCANCEL;
        const Run run = m_log.script.front();
        m_log.script.pop_front();
        const UINT repeat = m_which == MapQualifyDialog::segmentByOccurrence ? D::kRepeatSegOccurDialog
                                                                             : D::kRepeatSegElementDialog;
        for (int i = 0; i < run.repeats; ++i) {
            Qualify();
            m_log.repeatAnswers.push_back(m_page->SendMessage(repeat));
        }
        if (run.end == IDOK || run.end == 6)
            Qualify();
        return run.end;
    }

private:
    void Qualify() { WriteRowInteger(m_row, segQualOccurNo, LONG(m_log.rows.size()), TRUE); }

    CWnd* m_page;
    MapQualifyDialog m_which;
    DialogLog& m_log;
    CEDIObRow* m_row = nullptr;
};

class MapDetailsQualifyingTest : public MapTabPageDetailsTest {
protected:
    void SetUp() override {
        MapTabPageDetailsTest::SetUp();
        for (MapQualifyDialog which :
             {MapQualifyDialog::segmentByOccurrence, MapQualifyDialog::segmentByElement})
            InstallMapQualifyDialog(which, [this, which](CWnd* page) {
                return std::make_unique<ScriptedLoopDialog>(page, which, m_log);
            });
    }
    // The scripted dialogs go with the test (a kind the program does not install stays empty), and the
    // program's own dialogs come back for the suites that run after this one.
    void TearDown() override {
        for (MapQualifyDialog which :
             {MapQualifyDialog::segmentByOccurrence, MapQualifyDialog::segmentByElement,
              MapQualifyDialog::hierarchicalLoop})
            InstallMapQualifyDialog(which, nullptr);
        RegisterMapeditClasses();
        MapTabPageDetailsTest::TearDown();
    }
    int Occurrences(CTree& tree, const std::string& needle) {
        int count = 0;
        for (CTreeNodeInfo* child = tree.GetFirstChildNode(tree.GetRootNode(1)); child != nullptr;
             child = tree.GetNextSiblingNode(child))
            count += child->m_strText.find(needle) != std::string::npos ? 1 : 0;
        return count;
    }
    Table SegmentRows() {
        return Select("SELECT TABLENO, POSNO, OCCURNO, QUALOCCURNO FROM " + Qualified("EDIMAPSEG") +
                      " ORDER BY TABLENO, POSNO, OCCURNO");
    }
    DialogLog m_log;
};

// On a send map a repeating segment is qualified by occurrence without a question: the first occurrence on
// the unmapped node itself, each further one after the last; Cancel drops the row Repeat had started.
TEST_P(MapDetailsQualifyingTest, SendMapRepeatAddsOccurrencesAndCancelDropsTheLastRow) {
    WriteMap("SQ1");
    D* page = OpenDetails("SQ1");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    CTree& tree = page->GetStandardTree();
    ScriptedDialogs scripts;
    m_log.script = {{2, IDCANCEL}};
    EXPECT_TRUE(page->OnNodeDoubleClick(Child(tree, tree.GetRootNode(1), "REF")));
    EXPECT_TRUE(scripts.opened.empty());
    EXPECT_EQ(m_log.made, std::vector<MapQualifyDialog>{MapQualifyDialog::segmentByOccurrence});
    EXPECT_EQ(m_log.repeatAnswers, (std::vector<LRESULT>{TRUE, TRUE}));
    EXPECT_EQ(m_log.used, (std::vector<std::vector<DWORD>>{{}, {1}, {1, 2}}));
    EXPECT_EQ(m_log.names, std::vector<std::string>(3, "REF"));
    EXPECT_EQ(Occurrences(tree, "REF"), 2);
    Save();
    EXPECT_EQ(SegmentRows(), (Table{{"1", "20", "1", "1"}, {"1", "20", "2", "2"}}));
    EXPECT_TRUE(TakeMessages().empty()) << m_messages->AllTexts();
}

// Repeat on an existing occurrence edits it in place and numbers the new ones after the highest shown.
TEST_P(MapDetailsQualifyingTest, RepeatOnAnExistingOccurrenceNumbersNewOnesAfterTheHighest) {
    WriteSampleMap("SQ6");
    D* page = OpenDetails("SQ6");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    CTree& tree = page->GetStandardTree();
    CEDIObRow* first = SegmentRow(*page, 1, 20, 1);
    m_log.script = {{2, IDOK}};
    EXPECT_TRUE(page->OnNodeDoubleClick(Child(tree, tree.GetRootNode(1), "REF")));
    EXPECT_EQ(m_log.rows.front(), first);
    EXPECT_EQ(m_log.used.front(), (std::vector<DWORD>{1, 2, 3}));
    EXPECT_EQ(Occurrences(tree, "REF"), 5);
    ASSERT_NE(SegmentRow(*page, 1, 20, 4), nullptr);
    ASSERT_NE(SegmentRow(*page, 1, 20, 5), nullptr);
    EXPECT_EQ(RowInteger(SegmentRow(*page, 1, 20, 5), segQualOccurNo), 3);
}

// A loop's dialog may also end with Repeat: a new dialog then runs on the next occurrence, and OK keeps it.
TEST_P(MapDetailsQualifyingTest, ALoopDialogEndingWithRepeatRunsAgainOnTheNextOccurrence) {
    WriteMap("SQ2");
    D* page = OpenDetails("SQ2");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    CTree& tree = page->GetStandardTree();
    m_log.script = {{0, 6}, {0, IDOK}};
    EXPECT_TRUE(page->OnNodeDoubleClick(Child(tree, tree.GetRootNode(1), "N1")));
    EXPECT_EQ(m_log.made.size(), 2u);
    EXPECT_EQ(m_log.names, std::vector<std::string>(2, "N1 Loop"));
    EXPECT_TRUE(TakeMessages().empty()) << m_messages->AllTexts();
    Save();
    EXPECT_EQ(SegmentRows(), (Table{{"1", "30", "1", "1"}, {"1", "30", "2", "2"}}));
}

// A segment inside a loop without mapping first gives the loop its first occurrence, and hangs below it.
TEST_P(MapDetailsQualifyingTest, ASegmentInAnUnmappedLoopMapsTheLoopFirst) {
    WriteMap("SQ9");
    D* page = OpenDetails("SQ9");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    CTree& tree = page->GetStandardTree();
    CTreeNodeInfo* loop = Child(tree, tree.GetRootNode(1), "N1");
    m_log.script = {{0, IDOK}};
    EXPECT_TRUE(page->OnNodeDoubleClick(Child(tree, loop, "N3")));
    EXPECT_EQ(m_log.names, std::vector<std::string>{"N3"});
    Save();
    EXPECT_EQ(Select("SELECT TABLENO, POSNO, OCCURNO, QUALOCCURNO, PARTABLENO, PARPOSNO, PAROCCURNO FROM " +
                     Qualified("EDIMAPSEG") + " ORDER BY POSNO"),
              (Table{{"1", "30", "1", "1", "0", "0", "0"}, {"1", "40", "1", "1", "1", "30", "1"}}));
}

// A path-qualified loop asks whether to make a new occurrence or replace its qualification.
TEST_P(MapDetailsQualifyingTest, APathQualifiedLoopAsksNewOrReplace) {
    struct Case {
        const char* map;
        int button;
        std::size_t dialogs;
        bool onExistingRow;
        int loops;
    };
    for (const Case& c : {Case{"SQA", IDYES, 1, false, 2}, Case{"SQB", IDNO, 1, true, 1},
                          Case{"SQC", IDCANCEL, 0, false, 1}}) {
        SCOPED_TRACE(c.button);
        m_log = DialogLog{};
        m_log.script = {{0, IDOK}};
        WriteSampleMap(c.map);
        D* page = OpenDetails(c.map);
        ASSERT_NE(page, nullptr) << m_messages->AllTexts();
        CTree& tree = page->GetStandardTree();
        ScriptedDialogs scripts;
        scripts.On(290, [&c](CWnd& open) { open.GetDlgItem(c.button)->SendMessage(BM_CLICK); });
        EXPECT_TRUE(page->OnNodeDoubleClick(Child(tree, tree.GetRootNode(1), "N1")));
        EXPECT_EQ(scripts.opened, std::vector<UINT>{290});
        ASSERT_EQ(m_log.rows.size(), c.dialogs);
        if (c.dialogs == 1) {
            EXPECT_EQ(m_log.rows.front() == SegmentRow(*page, 1, 30, 1), c.onExistingRow);
        }
        EXPECT_EQ(Occurrences(tree, "N1"), c.loops);
        CloseEditor();
    }
}

// Double clicks that qualify nothing, and one on a read-only map that opens the existing qualification.
TEST_P(MapDetailsQualifyingTest, DoubleClicksOnPlainOrReadOnlyNodes) {
    WriteSampleMap("SQ3", "OTHER");
    WriteMap("SQ4", "ORDERS", "OTHER");
    struct Case {
        const char* map;
        const char* node;
        BOOL handled;
        std::size_t dialogs;
    };
    for (const Case& c : {Case{"SQ3", "BEG", FALSE, 0}, Case{"SQ4", "N1", FALSE, 0},
                          Case{"SQ3", "N1", TRUE, 0}, Case{"SQ3", "REF", TRUE, 1}}) {
        SCOPED_TRACE(std::string(c.map) + " " + c.node);
        m_log = DialogLog{};
        D* page = OpenDetails(c.map);
        ASSERT_NE(page, nullptr) << m_messages->AllTexts();
        CTree& tree = page->GetStandardTree();
        ScriptedDialogs scripts;
        EXPECT_EQ(page->OnNodeDoubleClick(Child(tree, tree.GetRootNode(1), c.node)), c.handled);
        EXPECT_EQ(m_log.made.size(), c.dialogs);
        EXPECT_TRUE(scripts.opened.empty());
        if (c.dialogs == 1) {
            EXPECT_EQ(m_log.rows.front(), SegmentRow(*page, 1, 20, 1));
        }
        CloseEditor();
    }
}

// On a receive map the question picks the dialog: Value the element dialog, Occurrence the occurrence
// dialog; Cancel in the question or in the dialog leaves no row behind.
TEST_P(MapDetailsQualifyingTest, ReceiveMapAsksValueOrOccurrence) {
    WriteMap("RQ1", "ORDERS", "", "850", "R");
    struct Case {
        const char* node;
        UINT question;
        int button;
        std::vector<MapQualifyDialog> made;
    };
    const Case cases[] = {
        {"REF", 291, IDYES, {MapQualifyDialog::segmentByElement}},
        {"REF", 291, IDNO, {MapQualifyDialog::segmentByOccurrence}},
        {"N1", 216, IDYES, {MapQualifyDialog::segmentByElement}},
        {"N1", 216, IDCANCEL, {}},
    };
    D* page = OpenDetails("RQ1");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    CTree& tree = page->GetStandardTree();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.node) + " " + std::to_string(c.button));
        m_log = DialogLog{};
        ScriptedDialogs scripts;
        scripts.On(c.question, [&c](CWnd& open) {
            if (c.question == 216 && c.button == IDYES) {
                EXPECT_FALSE(guitest::Screenshot(open, "map_details_question_216").empty());
            }
            open.GetDlgItem(c.button)->SendMessage(BM_CLICK);
        });
        EXPECT_TRUE(page->OnNodeDoubleClick(Child(tree, tree.GetRootNode(1), c.node)));
        EXPECT_EQ(scripts.opened, std::vector<UINT>{c.question});
        EXPECT_EQ(m_log.made, c.made);
    }
    Save();
    EXPECT_TRUE(SegmentRows().empty());
}

// A dialog not installed yet is reported as not available and leaves no row.
TEST_P(MapDetailsQualifyingTest, AMissingDialogIsReportedAndLeavesNoRow) {
    InstallMapQualifyDialog(MapQualifyDialog::segmentByOccurrence, nullptr);
    WriteMap("SQ5");
    D* page = OpenDetails("SQ5");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    CTree& tree = page->GetStandardTree();
    EXPECT_TRUE(page->OnNodeDoubleClick(Child(tree, tree.GetRootNode(1), "REF")));
    EXPECT_NE(m_messages->AllTexts().find("is not available"), std::string::npos) << m_messages->AllTexts();
    Save();
    EXPECT_TRUE(SegmentRows().empty());
}

// The popup menu is offered only on editable receive maps and on occurrences qualified by occurrence or by
// value; Change Qualifications requalifies every occurrence by the other kind, each on its own row.
TEST_P(MapDetailsQualifyingTest, ChangeQualificationsRequalifiesEveryOccurrence) {
    WriteSampleMap("RQ2", "", "R");
    WriteSampleMap("SQ8");
    struct Case {
        const char* map;
        const char* node;
        int menus;
    };
    for (const Case& c : {Case{"SQ8", "REF", 0}, Case{"RQ2", "N1", 0}, Case{"RQ2", "REF", 1}}) {
        SCOPED_TRACE(std::string(c.map) + " " + c.node);
        m_log = DialogLog{};
        D* page = OpenDetails(c.map);
        ASSERT_NE(page, nullptr) << m_messages->AllTexts();
        CTree& tree = page->GetStandardTree();
        int menus = 0;
        SetMenuScript([&menus](const CMenu& menu, CPoint) {
            ++menus;
            EXPECT_EQ(menu.GetMenuItemCount(), 2);
            return UINT(D::kChangeQualifications);
        });
        page->OnNodeRightClick(Child(tree, tree.GetRootNode(1), c.node));
        SetMenuScript(nullptr);
        ui::ProcessPendingEvents(); // the chosen command arrives posted
        EXPECT_EQ(menus, c.menus);
        if (c.menus == 1) {
            EXPECT_EQ(m_log.made, std::vector<MapQualifyDialog>(3, MapQualifyDialog::segmentByElement));
            EXPECT_EQ(m_log.rows,
                      (std::vector<CEDIObRow*>{SegmentRow(*page, 1, 20, 1), SegmentRow(*page, 1, 20, 2),
                                               SegmentRow(*page, 1, 20, 3)}));
        }
        CloseEditor();
    }
}

// The hierarchical loop dialog as the page prepares it: what it was given, ended with Cancel.
class RecordedHLDialog : public IMapQualifyDialog {
public:
    RecordedHLDialog(std::vector<MapLoopQualifyRequest>& requests,
                     std::vector<std::vector<std::string>>& fields)
        : m_requests(requests), m_fields(fields) {}
    BOOL Init(const MapLoopQualifyRequest& request) override {
        m_requests.push_back(request);
        m_fields.push_back(request.candidateFields ? *request.candidateFields : std::vector<std::string>{});
        return TRUE;
    }
    INT_PTR DoModal() override { return IDCANCEL; }

private:
    std::vector<MapLoopQualifyRequest>& m_requests;
    std::vector<std::vector<std::string>>& m_fields;
};

// An HL loop asks for special support first: Special HL Support opens the hierarchical loop dialog, Normal
// Loop Support the occurrence dialog; a loop with special support asks New or Open on an editable map only.
TEST_P(MapDetailsQualifyingTest, HierarchicalLoopsAskForSpecialSupport) {
    Insert("EDISTDTXH", "STDID, TRNID, FNGRPID, DESCRIPT, LOGLOCK", "'X12', '856', 'SH', 'Ship Notice', ''");
    Insert(
        "EDISTDTXD",
        "STDID, TRNID, TABLENO, POSNO, SEGID, REQUIRED, MAXUSE, LOOPREP, UNLIMMAXUSE, UNLIMLOOPREP, LOOPLVL",
        "'X12', '856', 1, 10, 'HL', 'M', 1, 200, 0, 0, 1");
    Insert("EDISTDSGH", "STDID, SEGID, DESCRIPT, LOGLOCK", "'X12', 'HL', 'Hierarchical Level', ''");
    WriteMap("HL1", "ORDERS", "", "856");
    WriteMap("HL2", "ORDERS", "", "856");
    WriteMap("HL3", "ORDERS", "OTHER", "856");
    for (const char* map : {"'HL2'", "'HL3'"})
        Insert("EDIMAPSEG",
               "MAPID, TABLENO, POSNO, OCCURNO, PARTABLENO, PARPOSNO, PAROCCURNO, DEEPSEQNO, QUALOCCURNO, "
               "QUALELEPOS, QUALELEREPEATNO, QUALSUBELEPOS, PATH, SEGLOOPQUAL, HL03CODE, HLFIELDHL03",
               std::string(map) + ", 1, 10, 1, 0, 0, 0, 0, 0, 0, 0, 0, 'ORDER\\ORDHDR', '', 'O', 'ORDNO'");
    std::vector<MapLoopQualifyRequest> requests;
    std::vector<std::vector<std::string>> fields;
    InstallMapQualifyDialog(MapQualifyDialog::hierarchicalLoop, [&requests, &fields](CWnd*) {
        return std::make_unique<RecordedHLDialog>(requests, fields);
    });
    struct Case {
        const char* map;
        UINT question;
        int button;
        std::size_t hlDialogs;
        std::size_t occurrenceDialogs;
    };
    for (const Case& c :
         {Case{"HL1", 235, IDYES, 1, 0}, Case{"HL1", 235, IDNO, 0, 1}, Case{"HL1", 235, IDCANCEL, 0, 0},
          Case{"HL2", 200, IDNO, 1, 0}, Case{"HL3", 0, 0, 1, 0}}) {
        SCOPED_TRACE(std::string(c.map) + " " + std::to_string(c.button));
        requests.clear();
        fields.clear();
        m_log = DialogLog{};
        D* page = OpenDetails(c.map);
        ASSERT_NE(page, nullptr) << m_messages->AllTexts();
        CTree& tree = page->GetStandardTree();
        ScriptedDialogs scripts;
        if (c.question != 0)
            scripts.On(c.question, [&c](CWnd& open) { open.GetDlgItem(c.button)->SendMessage(BM_CLICK); });
        EXPECT_TRUE(page->OnNodeDoubleClick(Child(tree, tree.GetRootNode(1), "HL")));
        EXPECT_EQ(scripts.opened, c.question != 0 ? std::vector<UINT>{c.question} : std::vector<UINT>{});
        EXPECT_EQ(requests.size(), c.hlDialogs);
        EXPECT_EQ(m_log.made.size(), c.occurrenceDialogs);
        if (c.map != std::string("HL1") && !requests.empty()) {
            // An existing qualification opens on its row, its path and HL03 field, the other fields beside.
            EXPECT_FALSE(requests[0].newRow);
            EXPECT_EQ(requests[0].path, "ORDER\\ORDHDR");
            EXPECT_EQ(requests[0].hl03Field, "ORDNO");
            EXPECT_EQ(fields[0], (std::vector<std::string>{"RECTYPE", "ORDDATE"}));
        }
        CloseEditor();
    }
}

// Each dialog kind not installed is named in the not-available report by what it does.
TEST_P(MapDetailsQualifyingTest, EveryMissingDialogIsNamedInItsReport) {
    const std::pair<MapQualifyDialog, const char*> kinds[] = {
        {MapQualifyDialog::segmentByOccurrence, "Qualifying a loop or segment by occurrence"},
        {MapQualifyDialog::segmentByElement, "Qualifying a loop or segment by element value"},
        {MapQualifyDialog::hierarchicalLoop, "Hierarchical loop qualification"},
        {MapQualifyDialog::elementByOccurrence, "Qualifying an element by occurrence"},
        {MapQualifyDialog::elementEditor, "The mapping data element editor"},
        {MapQualifyDialog::applicationControlFields, "The application control fields"},
        {MapQualifyDialog::elementQualificationAdd, "Adding an element qualification"},
        {MapQualifyDialog::elementQualificationEdit, "Updating an element qualification"}};
    for (const auto& [which, name] : kinds) {
        SCOPED_TRACE(name);
        InstallMapQualifyDialog(which, nullptr);
        TakeMessages();
        EXPECT_EQ(MakeMapQualifyDialog(which, nullptr), nullptr);
        EXPECT_EQ(TakeMessages().size(), 1u);
        EXPECT_NE(m_messages->AllTexts().find(std::string(name) + " is not available"), std::string::npos)
            << m_messages->AllTexts();
    }
}

// The occurrences of one segment as the qualification operations see them: their kinds and what each
// peer request lists, in tree order and up to the next segment.
TEST_P(MapDetailsQualifyingTest, PeerRequestsListTheOccurrencesOfOneSegment) {
    WriteMap("SQ7");
    // REF 1 by occurrence 2, REF 2 by the value "ZZ" of its first element, REF 3 by a path.
    for (const char* row : {"1, 2, 0, 0, '', ''", "2, 0, 1, 0, '', 'ZZ'", "3, 0, 0, 0, 'ORDER\\ORDHDR', ''"})
        Insert(
            "EDIMAPSEG",
            "MAPID, TABLENO, POSNO, PARTABLENO, PARPOSNO, PAROCCURNO, DEEPSEQNO, QUALELEREPEATNO, OCCURNO, "
            "QUALOCCURNO, QUALELEPOS, QUALSUBELEPOS, PATH, SEGLOOPQUAL",
            std::string("'SQ7', 1, 20, 0, 0, 0, 0, 0, ") + row);
    D* page = OpenDetails("SQ7");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    EXPECT_TRUE(TakeMessages().empty()) << m_messages->AllTexts();
    CTree& tree = page->GetStandardTree();
    CTreeNodeInfo* transaction = tree.GetRootNode(1);
    CTreeNodeInfo* ref = Child(tree, transaction, "REF");
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(page->GetQualificationKind(Child(tree, transaction, "BEG")), 5);
    EXPECT_EQ(page->GetQualificationKind(transaction), 5);
    D::PeerInfo info;
    for (int request = D::peerKinds; request <= D::peerNotPathQualified; ++request)
        ASSERT_TRUE(page->PeerNodeInfo(tree.GetNextSiblingNode(ref), request, info)) << request;
    EXPECT_EQ(info.kinds, (std::vector<UINT>{2, 3, 1}));
    EXPECT_EQ(info.occurrences, std::vector<DWORD>{2});
    // Values (request 2), then paths (request 5), share the text list.
    EXPECT_EQ(info.texts, (std::vector<std::string>{"ZZ", "ORDER\\ORDHDR"}));
    EXPECT_EQ(info.elementPosition, 1);
    EXPECT_EQ(info.subElementPosition, 0);
    EXPECT_EQ(info.rows, (std::vector<CEDIObRow*>{SegmentRow(*page, 1, 20, 1), SegmentRow(*page, 1, 20, 2),
                                                  SegmentRow(*page, 1, 20, 3)}));
    EXPECT_EQ(info.nodes, (std::vector<CTreeNodeInfo*>{ref, tree.GetNextSiblingNode(ref)}));
    EXPECT_FALSE(page->PeerNodeInfo(ref, 7, info));
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{15465});
}

INSTANTIATE_TEST_SUITE_P(Qualifier, MapDetailsQualifyingTest, ::testing::Values("", "qual1"),
                         [](const auto& info) { return info.param.empty() ? "none" : info.param; });

} // namespace
