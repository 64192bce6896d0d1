// Mapping operations of the Details page of a send map, on SQLite and on the PostgreSQL server of the pg
// tests: a transaction of 50 loops of 6 segments and one loop of 20, a map of 200 loop occurrences whose
// first segments hold 2,000 element mappings. Expanding every mapped segment against plain SELECTs of the
// same element and mapping rows plus adding as many nodes to a tree; 100 Repeat occurrences of the 20-segment
// and of a 6-segment loop against adding as many nodes to a tree (goal: at most 3x; the time per Repeat is to
// grow with the loop's size only). Prints times, statements and ratios.
//   bench_mapping_ops
#include "bench/support/BenchSystem.h"
#include "bench/support/BenchTargets.h"
#include "bench/support/BenchTimes.h"
#include "bench/support/CancelEveryBox.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "editor/EDIEditTabView.h"
#include "mapedit/MapDetailsFields.h"
#include "mapedit/MapRowValues.h"
#include "mapedit/MapTabPageDetails.h"
#include "objmgr/EDIObManager.h"
#include "platform/base/Exceptions.h"
#include "platform/base/StrUtil.h"
#include "platform/odbc/Database.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowMessages.h"
#include "shell/CompositionRoot.h"
#include "shell/OdbcStatement.h"
#include "tests/editor/EditorHost.h"
#include "tests/support/DataFormatFixture.h"
#include "tests/support/FixtureRows.h"

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kRounds = 3;
constexpr int kMapKind = 500;
constexpr int kLoops = 50;
constexpr int kSegmentsPerLoop = 6;
constexpr int kLongLoopSegments = 20;
// The short loops fill positions 1 to 300 (50 * 6), so the long loop starts at 301 and ends at
// 320. Its start has to stay behind the last short loop, since Run picks the long loop as the last
// one in the tree.
constexpr int kLongLoopStart = kLoops * kSegmentsPerLoop + 1;
constexpr int kSegmentIds = 30;
constexpr int kElementsPerSegment = 5;
constexpr int kMappingsPerElement = 2;
// With 50 loops this gives 200 mapped first segments; times 5 elements and 2 mappings per element
// that makes the 2,000 rows of EDIMAPELE.
constexpr int kLoopOccurrences = 4;
constexpr int kRepeats = 100;
constexpr const char* kDictionary = "BENCHDICT";
constexpr const char* kFormat = "BENCHFMT";
constexpr const char* kMap = "OPSMAP";
const DataFormatFixture::FormatSize kFormatSize{50, 10};

// Identifiers repeat after kSegmentIds positions, so position 31 uses the same segment as position
// 1. The short loops start at 1, 7, 13, 19, 25, 31 and so on, which leaves five different
// identifiers among their 50 first segments. WriteStandard defines the remainders 0 to 29, so
// every position finds its segment.
std::string SegmentId(int position) {
    return "G" + Padded(position % kSegmentIds, 2);
}

// Writes the two header rows directly, then collects the rows of the four detail tables as SQL
// tuples and inserts them table by table: 320 segment usages, 30 segments, 150 element usages and
// 5 elements. The values in a tuple follow the column list given to InsertRows below, so the two
// must be changed together.
void WriteStandard(CDatabase& db, const BenchTarget& target) {
    db.ExecuteSQL(
        "INSERT INTO " + Qualified(target, "EDISTDSTH") +
        " (STDID, STDAC, STDVER, STDREL, ENVNAME, DESCRIPT, LOGLOCK) VALUES ('BSTD', 'X', '004010', "
        "'1', 'X', 'Standard', '')");
    db.ExecuteSQL("INSERT INTO " + Qualified(target, "EDISTDTXH") +
                  " (STDID, TRNID, FNGRPID, DESCRIPT, LOGLOCK) VALUES ('BSTD', '850', 'PO', 'Order', '')");
    std::vector<std::string> details, segments, elements, segmentRows;
    // Adds one segment usage. A segment that starts a loop gets MAXUSE 1 and LOOPREP 999, the
    // others MAXUSE 10 and LOOPREP 0. LOOPLVL is 1 for both, so the loops stand side by side
    // instead of nested.
    const auto usage = [&](int position, bool starts) {
        details.push_back(
            SqlTuple({"'BSTD'", "'850'", "1", std::to_string(position), SqlText(SegmentId(position)), "'O'",
                      starts ? "1" : "10", "0", starts ? "999" : "0", "0", "1"}));
    };
    // Positions count from 1: loop 0 covers 1 to 6, loop 1 covers 7 to 12, and loop 49 ends at
    // 300.
    for (int l = 0; l < kLoops; ++l)
        for (int k = 0; k < kSegmentsPerLoop; ++k)
            usage(l * kSegmentsPerLoop + k + 1, k == 0);
    for (int k = 0; k < kLongLoopSegments; ++k)
        usage(kLongLoopStart + k, k == 0);
    // Every segment has the same five elements, E plus the numbers 1 to 5, so each expanded
    // segment costs the same whichever identifier it has.
    for (int s = 0; s < kSegmentIds; ++s) {
        const std::string id = SqlText(SegmentId(s));
        segments.push_back(SqlTuple({"'BSTD'", id, "'Segment'", "''"}));
        for (int e = 1; e <= kElementsPerSegment; ++e)
            segmentRows.push_back(
                SqlTuple({"'BSTD'", id, std::to_string(e), SqlText("E" + Padded(e, 3)), "'O'", "1"}));
    }
    for (int e = 1; e <= kElementsPerSegment; ++e)
        elements.push_back(
            SqlTuple({"'BSTD'", SqlText("E" + Padded(e, 3)), "'AN'", "1", "30", "'Element'", "''"}));
    InsertRows(
        db, Qualified(target, "EDISTDTXD"),
        "STDID, TRNID, TABLENO, POSNO, SEGID, REQUIRED, MAXUSE, UNLIMMAXUSE, LOOPREP, UNLIMLOOPREP, LOOPLVL",
        details);
    InsertRows(db, Qualified(target, "EDISTDSGH"), "STDID, SEGID, DESCRIPT, LOGLOCK", segments);
    InsertRows(db, Qualified(target, "EDISTDSGD"), "STDID, SEGID, POSNO, DEID, REQUIRED, MAXUSE",
               segmentRows);
    InsertRows(db, Qualified(target, "EDISTDDEH"), "STDID, DEID, DATATYPE, MINLEN, MAXLEN, DESCRIPT, LOGLOCK",
               elements);
}

// The loops' occurrences by occurrence number; each occurrence's first segment carries two mappings of
// each of its elements.
void WriteMap(CDatabase& db, const BenchTarget& target) {
    // The standard, transaction, dictionary and format named here are the keys that WriteStandard
    // and the data format fixture write; a change to one of them has to be made in both places.
    db.ExecuteSQL(
        "INSERT INTO " + Qualified(target, "EDIMAPHEAD") +
        " (MAPID, LOGLOCK, DESCRIPT, STDID, TRNID, DICTIONARYNAME, ADFID, MAPTYPE, MAPBASE, COMPREQD, "
        "CMPCHK) VALUES (" +
        SqlText(kMap) + ", '', 'Map', 'BSTD', '850', " + SqlText(kDictionary) + ", " + SqlText(kFormat) +
        ", 'S', 'S', 'N', 'N')");
    std::vector<std::string> segmentRows, elementRows;
    for (int l = 0; l < kLoops; ++l)
        for (int o = 1; o <= kLoopOccurrences; ++o) {
            // Mappings go to the first position of a short loop: 1, 7, 13 up to 295. The long loop
            // gets none.
            const std::string position = std::to_string(l * kSegmentsPerLoop + 1);
            const std::string occurrence = std::to_string(o);
            // The entry "0, 0, 0" fills three columns at once (PARTABLENO, PARPOSNO, PAROCCURNO),
            // so these 12 entries make up the 14 columns. The occurrence number is stored twice,
            // as OCCURNO and as QUALOCCURNO, the latter being what tells the occurrences apart by
            // number.
            segmentRows.push_back(SqlTuple({SqlText(kMap), "1", position, occurrence, "0, 0, 0", "0",
                                            occurrence, "0", "0", "0", "''", "''"}));
            for (int e = 1; e <= kElementsPerSegment; ++e)
                for (int m = 1; m <= kMappingsPerElement; ++m)
                    elementRows.push_back(SqlTuple({SqlText(kMap), "1", position, occurrence,
                                                    std::to_string(e), "0", "0", std::to_string(m), "'R0001'",
                                                    "'R0001F01'", "0", "0", "0", "''", "0", "''", "''"}));
        }
    InsertRows(db, Qualified(target, "EDIMAPSEG"),
               "MAPID, TABLENO, POSNO, OCCURNO, PARTABLENO, PARPOSNO, PAROCCURNO, DEEPSEQNO, QUALOCCURNO, "
               "QUALELEPOS, QUALELEREPEATNO, QUALSUBELEPOS, PATH, SEGLOOPQUAL",
               segmentRows);
    InsertRows(db, Qualified(target, "EDIMAPELE"),
               "MAPID, TABLENO, POSNO, OCCURNO, ELEPOSNO, ELEREPEATNO, SUBELEPOSNO, ELEOCCURNO, PATH, FIELD, "
               "QUALELEPOSNO, QUALELEOCCUR, QUALSUBELEPOSNO, QUALPATH, UNIQUEID, ELEMENTQUAL, SNIPET",
               elementRows);
}

// The occurrence dialog as a user who presses Repeat again and again, then Cancel.
class RepeatingDialog : public IMapQualifyDialog {
public:
    RepeatingDialog(CWnd* page, int repeats) : m_page(page), m_repeats(repeats) {}
    // Keeps the request's row without owning it, so the row has to outlive DoModal. Numbering goes
    // on after the occurrences in use: with none used the first Repeat asks for occurrence 1, with
    // four used for 5.
    BOOL Init(const MapLoopQualifyRequest& request) override {
        m_row = request.row;
        m_next = LONG(request.usedOccurrences->size()) + 1;
        return TRUE;
    }
    // Runs the whole series of Repeats inside the one modal call, so the page is still in its own
    // double click handling while it receives them.
    INT_PTR DoModal() override {
        for (int i = 0; i < m_repeats; ++i) {
            // The message carries no arguments, so the number has to be in the row before it is
            // sent. A zero answer ends the series at once with -1 instead of IDCANCEL.
            WriteRowInteger(m_row, detailfield::segQualOccurNo, m_next, TRUE);
            if (!m_page->SendMessage(CMapTabPageDetails::kRepeatSegOccurDialog))
                return -1;
        }
        return IDCANCEL;
    }

private:
    CWnd* m_page;
    int m_repeats;
    CEDIObRow* m_row = nullptr;
    // The occurrence number the next Repeat asks for; it goes up after a Repeat the page accepted.
    LONG m_next = 1;
};

// Adds `count` nodes below a fresh top node of a tree of its own: what the page's node work is weighed
// against.
double PlainTreeNodes(CWnd& parent, int count) {
    CTree tree;
    // A tree that cannot be created yields 0 seconds. The clock starts after this, so the returned
    // time leaves out making the window.
    if (!tree.Create(&parent, 31999, 0, 8))
        return 0;
    const auto start = BenchClock::now();
    auto* top = new CTreeNodeInfo;
    top->m_strText = "top";
    tree.AddNode(top, nullptr, TREE_ADD_TOP);
    for (int i = 0; i < count; ++i) {
        auto* node = new CTreeNodeInfo;
        node->m_strText = "\t1\tO\tE001 [Element]";
        node->m_images = {5, 19};
        // The nodes are handed to the tree, and nothing here deletes them.
        tree.AddNode(node, top, TREE_ADD_CHILD);
    }
    // Work the tree has put off until its events run belongs to the cost; the page's measurements
    // end with the same call.
    ui::ProcessPendingEvents();
    return SecondsSince(start);
}

// Fills the target through a connection of its own, opens the map in an editor as a user would,
// and measures first the expanding of segments, then the Repeats. The rows have to be written
// before the system and the map are opened, as the editor reads them from there.
void Run(const char* driver, const BenchTarget& target) {
    CDatabase db;
    db.OpenEx(target.connect);
    DataFormatFixture(db, target.qualifier).WriteRecordsFormat(kDictionary, kFormat, kFormatSize);
    WriteStandard(db, target);
    WriteMap(db, target);
    CEDILogicalDB system;
    if (!system.SetDefinition(target.dataSource, target.dataSource, str::Lower(target.qualifier), "OVX")) {
        std::fprintf(stderr, "%s: the system cannot be opened\n", driver);
        return;
    }
    EditorHost host;
    long statements = 0;
    CEDIDatabase* link = system.GetDatabaseFor(kMapKind);
    // Counts the statements of the system's link alone; the plain SELECTs run over db and stay out
    // of the count. The observer holds a reference to the local counter, which is why it is taken
    // off again at the end.
    link->SetStatementObserver([&](const std::string&) { ++statements; });
    auto manager = std::make_unique<CEDIObManager>();
    // The unique_ptr owns the manager, so closing its window must not delete it as well.
    manager->m_bAutoDelete = FALSE;
    const std::string key = kMap;
    if (!manager->Init(&system, kMapKind, nullptr) || !manager->InitSelectionKeys(nullptr, nullptr, FALSE) ||
        !manager->AddSelection({&key}) || !manager->OnOpenDocument(nullptr)) {
        std::fprintf(stderr, "%s: the map cannot be opened\n", driver);
        return;
    }
    auto* view = dynamic_cast<CEDIEditTabView*>(manager->GetEditorPages());
    CMapTabPageDetails* page = nullptr;
    // Looks for the page by its type, so its place among the tabs does not matter; a null page
    // ends the search.
    for (int i = 0; view != nullptr && view->GetPage(i) != nullptr && page == nullptr; ++i)
        page = dynamic_cast<CMapTabPageDetails*>(view->GetPage(i));
    if (page == nullptr) {
        std::fprintf(stderr, "%s: the map has no Details page\n", driver);
        return;
    }
    CTree& tree = page->GetStandardTree();
    // Collects the loop nodes directly below root 1 in tree order. It is called anew after each
    // rebuild, because ClearTrees makes the nodes collected before unusable.
    const auto loops = [&] {
        std::vector<CTreeNodeInfo*> found;
        for (CTreeNodeInfo* node = tree.GetFirstChildNode(tree.GetRootNode(1)); node;
             node = tree.GetNextSiblingNode(node))
            if (CMapTabPageDetails::KindOf(node) == 2)
                found.push_back(node);
        return found;
    };

    // Expanding every mapped segment.
    std::vector<double> expands, plains;
    long expandStatements = 0, plainRows = 0, nodes = 0;
    std::set<std::string> segmentIds;
    for (int round = 0; round < kRounds; ++round) {
        // Each round needs segments that have not been opened yet, so the trees are built again;
        // this happens before the clock starts and is not part of the figures.
        page->ClearTrees();
        if (!page->BuildTrees()) {
            std::fprintf(stderr, "%s: the trees were not built\n", driver);
            return;
        }
        ui::ProcessPendingEvents();
        std::vector<CTreeNodeInfo*> mapped;
        // An occurrence with a mapping row contributes its first child, the segment that carries
        // the element mappings: 50 * 4 = 200 of them.
        for (CTreeNodeInfo* loop : loops())
            if (CMapTabPageDetails::MappingRow(loop) != nullptr)
                mapped.push_back(tree.GetFirstChildNode(loop));
        const UINT before = tree.GetCount();
        statements = 0;
        const auto start = BenchClock::now();
        for (CTreeNodeInfo* segment : mapped)
            if (!page->OnExpandNode(segment)) {
                std::fprintf(stderr, "%s: a segment did not open\n", driver);
                return;
            }
        ui::ProcessPendingEvents();
        expands.push_back(SecondsSince(start));
        expandStatements = statements;
        // The growth of the tree is the number of nodes that expanding added, and the plain side
        // adds just as many.
        nodes = long(tree.GetCount() - before);
        segmentIds.clear();
        const auto plainStart = BenchClock::now();
        plainRows = 0;
        for (CTreeNodeInfo* segment : mapped) {
            const std::string id = RowText(CMapTabPageDetails::StandardRow(segment), detailfield::txdSegId);
            // The elements of an identifier are read once per round, however many segments use it:
            // five SELECTs here, against one SELECT of mapping rows for each of the 200 segments.
            if (segmentIds.insert(id).second)
                plainRows +=
                    long(OdbcStatement::Rows(db, "SELECT * FROM " + Qualified(target, "EDISTDSGDDEHQ") +
                                                     " WHERE STDID = 'BSTD' AND SEGID = " + SqlText(id) +
                                                     " ORDER BY POSNO")
                             .size());
            const CEDIObRow* row = CMapTabPageDetails::MappingRow(segment);
            plainRows +=
                long(OdbcStatement::Rows(
                         db, "SELECT * FROM " + Qualified(target, "EDIMAPELE") +
                                 " WHERE MAPID = " + SqlText(kMap) +
                                 " AND TABLENO = 1 AND POSNO = " + RowText(row, detailfield::segPosNo) +
                                 " AND OCCURNO = " + RowText(row, detailfield::segOccurNo))
                         .size());
        }
        // Its own result is not used: the clock started before the SELECTs also covers this tree,
        // including its creation and removal.
        PlainTreeNodes(*page, int(nodes));
        plains.push_back(SecondsSince(plainStart));
        if (round == 0)
            std::printf("%s, expanding %zu mapped segments\n", driver, mapped.size());
    }
    // The expected count is 5 identifiers + 200 mapped segments = 205. A higher one means that the
    // page reads the elements of an identifier more than once or splits up the mapping rows.
    std::printf("  page: %ld nodes in %.4f s (median %.4f s), %ld statements (%zu segment identifiers + %d "
                "mapped segments expected)\n",
                nodes, Fastest(expands), Median(expands), expandStatements, segmentIds.size(),
                kLoops * kLoopOccurrences);
    std::printf("  plain: %ld rows and %ld tree nodes in %.4f s (median %.4f s)\n", plainRows, nodes,
                Fastest(plains), Median(plains));
    std::printf("  ratio: %.2f, of the medians %.2f (goal <= 3)\n", Fastest(expands) / Fastest(plains),
                Median(expands) / Median(plains));

    // Repeat in the occurrence dialog of a long and of a short loop.
    InstallMapQualifyDialog(MapQualifyDialog::segmentByOccurrence,
                            [](CWnd* owner) { return std::make_unique<RepeatingDialog>(owner, kRepeats); });
    // The two sizes show how the time per Repeat depends on the loop: the seconds per segment
    // should come out close to each other.
    for (const int size : {kLongLoopSegments, kSegmentsPerLoop}) {
        page->ClearTrees();
        page->BuildTrees();
        ui::ProcessPendingEvents();
        const std::vector<CTreeNodeInfo*> all = loops();
        // The long loop is the last; a short one without mappings is the 50th.
        CTreeNodeInfo* loop = size == kLongLoopSegments ? all.back() : all.at(all.size() - 2);
        statements = 0;
        const auto start = BenchClock::now();
        // The double click opens the dialog installed above, which sends all its Repeats before it
        // returns, so one call covers the whole series.
        page->OnNodeDoubleClick(loop);
        ui::ProcessPendingEvents();
        const double repeats = SecondsSince(start);
        const long repeatStatements = statements;
        // A Repeat is weighed as the loop's node plus its segments: 100 * 21 = 2,100 nodes for the
        // long loop and 100 * 7 = 700 for the short one.
        const double plain = PlainTreeNodes(*page, kRepeats * (size + 1));
        std::printf(
            "%s, %d Repeats of a loop of %d segments: %.4f s (%.6f s a Repeat, %.6f s a segment), %ld "
            "statements; plain %d tree nodes %.4f s; ratio %.2f\n",
            driver, kRepeats, size, repeats, repeats / kRepeats, repeats / kRepeats / (size + 1),
            repeatStatements, kRepeats * (size + 1), plain, repeats / plain);
    }
    // The installed dialog applies to the whole program, so it is removed before the next
    // database's run.
    InstallMapQualifyDialog(MapQualifyDialog::segmentByOccurrence, nullptr);
    // The editor window goes first, and its pending events are handled while the manager still
    // exists.
    view->GetParentFrame()->SendMessage(WM_CLOSE);
    ui::ProcessPendingEvents();
    manager.reset(); // before the link it reads through goes
    link->SetStatementObserver(nullptr);
    system.Disconnect();
}

} // namespace

int main() {
    // Line buffering shows each result as soon as it is printed, even into a file or pipe, where
    // output would otherwise wait for a full buffer. It has to be set before the first output.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const BenchFolder bench("vlbench-mapping-ops");
    if (!bench.IsReady())
        return 1;
    ui::StartHeadless();
    ComposeClientParts();
    ui::InstallWindowSeams();
    // Has to live through both runs, so that a message box cannot stop the program waiting for an
    // answer.
    CancelEveryBox boxes;
    // A database error thrown in the SQLite run ends the program before the PostgreSQL run starts.
    try {
        Run("SQLite", SqliteTarget(bench.Path(), "MAPOPS"));
        RunOnPostgres(bench.Path(), "PGMAPOPS", [](const BenchTarget& target) { Run("PostgreSQL", target); });
    } catch (const CException& e) {
        std::fprintf(stderr, "the benchmark failed: %s\n", e.GetErrorMessage().c_str());
        return 1;
    }
    return 0;
}
