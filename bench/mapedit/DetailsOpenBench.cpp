// The Details page of a send map building its trees, on SQLite and on the PostgreSQL server of the pg tests:
// a transaction of 300 segment usages in 50 loops, a data format of 500 fields, and maps of 0, 100 and 1,000
// loop and segment mappings (qualified by path, by occurrence and by an element's value), from the page's
// load to both trees filled, against plain SELECTs of the same rows in the same run (goal: at most 3x). The
// statements are to be the same for every map but for one element read per segment identifier that
// qualifies by an element's value. Prints the times (fastest and median of the rounds), statements and ratio.
//   bench_details_open
#include "bench/support/BenchSystem.h"
#include "bench/support/BenchTargets.h"
#include "bench/support/BenchTimes.h"
#include "bench/support/CancelEveryBox.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "editor/EDIEditTabView.h"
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

// An odd number, so the median is a round that was really measured.
constexpr int kRounds = 5;
// Used both to pick the connection whose statements are counted and to open the map. The two must
// agree for the count to cover the map's own connection.
constexpr int kMapKind = 500;
constexpr int kLoops = 50;
constexpr int kSegmentsPerLoop = 6; // the loop's own first segment and five more
// The 300 usages share these identifiers, so each one is used at ten positions.
constexpr int kSegmentIds = 30;
constexpr int kElementsPerSegment = 5;
// Caps the loop mappings at 50 * 4 = 200; a larger map fills up with segment mappings.
constexpr int kLoopOccurrences = 4;
constexpr const char* kDictionary = "BENCHDICT";
constexpr const char* kFormat = "BENCHFMT";
const DataFormatFixture::FormatSize kFormatSize{50, 10};

// Positions wrap after 30, so 1, 31 and 61 share an identifier, and the arguments 0 to 29 give
// each identifier once.
std::string SegmentId(int position) {
    return "G" + Padded(position % kSegmentIds, 2);
}

// The segment usages: loop l holds positions l*6+1 (its start) to l*6+6.
void WriteStandard(CDatabase& db, const std::string& qualifier) {
    // Puts the schema in front of a table name where the target has one.
    const auto table = [&](const char* name) {
        return qualifier.empty() ? std::string(name) : qualifier + "." + name;
    };
    db.ExecuteSQL(
        "INSERT INTO " + table("EDISTDSTH") +
        " (STDID, STDAC, STDVER, STDREL, ENVNAME, DESCRIPT, LOGLOCK) VALUES ('BSTD', 'X', '004010', "
        "'1', 'X', 'Standard', '')");
    db.ExecuteSQL("INSERT INTO " + table("EDISTDTXH") +
                  " (STDID, TRNID, FNGRPID, DESCRIPT, LOGLOCK) VALUES ('BSTD', '850', 'PO', 'Order', '')");
    // Rows are collected as SQL tuples and written together; the values in a tuple must follow the
    // column list passed to InsertRows below.
    std::vector<std::string> details, segments, elements, segmentRows;
    for (int l = 0; l < kLoops; ++l)
        for (int k = 0; k < kSegmentsPerLoop; ++k) {
            const int position = l * kSegmentsPerLoop + k + 1;
            // The first segment of a loop is used once and carries the loop's repeat count of 99.
            // The other five may be used ten times and have a repeat count of 0, which sets the
            // loop's start apart from its members.
            details.push_back(
                SqlTuple({"'BSTD'", "'850'", "1", std::to_string(position), SqlText(SegmentId(position)),
                          "'O'", k == 0 ? "1" : "10", "0", k == 0 ? "99" : "0", "0", "1"}));
        }
    // Gives 30 segments of five elements, so 150 element rows. All segments refer to the same five
    // elements, whose definitions are written once by the loop after this one.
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
        db, table("EDISTDTXD"),
        "STDID, TRNID, TABLENO, POSNO, SEGID, REQUIRED, MAXUSE, UNLIMMAXUSE, LOOPREP, UNLIMLOOPREP, LOOPLVL",
        details);
    InsertRows(db, table("EDISTDSGH"), "STDID, SEGID, DESCRIPT, LOGLOCK", segments);
    InsertRows(db, table("EDISTDSGD"), "STDID, SEGID, POSNO, DEID, REQUIRED, MAXUSE", segmentRows);
    InsertRows(db, table("EDISTDDEH"), "STDID, DEID, DATATYPE, MINLEN, MAXLEN, DESCRIPT, LOGLOCK", elements);
}

// A map of `rows` mappings: the loops' occurrences by occurrence number, then segments of the occurrences,
// by path and by the value of their first element in turn. Returns the segment identifiers qualified by an
// element's value.
std::set<std::string> WriteMap(CDatabase& db, const std::string& qualifier, const std::string& map,
                               int rows) {
    const auto table = [&](const char* name) {
        return qualifier.empty() ? std::string(name) : qualifier + "." + name;
    };
    // The header ties the map to the standard's transaction and to the data format, so both trees
    // have a definition to be built from.
    db.ExecuteSQL(
        "INSERT INTO " + table("EDIMAPHEAD") +
        " (MAPID, LOGLOCK, DESCRIPT, STDID, TRNID, DICTIONARYNAME, ADFID, MAPTYPE, MAPBASE, COMPREQD, "
        "CMPCHK) VALUES (" +
        SqlText(map) + ", '', 'Map', 'BSTD', '850', " + SqlText(kDictionary) + ", " + SqlText(kFormat) +
        ", 'S', 'S', 'N', 'N')");
    std::vector<std::string> mappings;
    std::set<std::string> byValue;
    // Adds one mapping row. parent is a piece of SQL holding three values (table, position and
    // occurrence of the enclosing loop) and therefore goes in unquoted. A qualElement other than 0
    // also stores 'X' as the value to compare with.
    const auto add = [&](int position, int occurrence, const std::string& parent, int qualOccurrence,
                         int qualElement, const std::string& path) {
        mappings.push_back(SqlTuple({SqlText(map), "1", std::to_string(position), std::to_string(occurrence),
                                     parent, "0", std::to_string(qualOccurrence), std::to_string(qualElement),
                                     "0", "0", SqlText(path), qualElement != 0 ? "'X'" : "''"}));
    };
    // A map of 100 rows holds loop mappings alone; one of 1,000 holds 200 of them and 800 segment
    // mappings.
    const int loopRows = std::min(rows, kLoops * kLoopOccurrences);
    for (int i = 0; i < loopRows; ++i) {
        const int loop = i / kLoopOccurrences;
        // Four rows in a row belong to one loop: i = 5 gives loop 1, so position 7, and occurrence
        // 2. Zeros as the parent put the row at the top level.
        add(loop * kSegmentsPerLoop + 1, i % kLoopOccurrences + 1, "0, 0, 0", i % kLoopOccurrences + 1, 0,
            "");
    }
    for (int i = 0; i < rows - loopRows; ++i) {
        // Each loop occurrence takes four segment rows, so 800 rows fill the 200 occurrences
        // exactly. For i = 799 the occurrence is 199, the loop 49, the position 294 + 2 + 3 = 299
        // and the occurrence within the loop 4. More than 1,000 rows would run past the last loop
        // of the standard.
        const int occurrence = i / (kSegmentsPerLoop - 2);
        const int loop = occurrence / kLoopOccurrences;
        const int position = loop * kSegmentsPerLoop + 2 + i % (kSegmentsPerLoop - 2);
        const int loopOccurrence = occurrence % kLoopOccurrences + 1;
        // Names the loop row written above with the same position and occurrence. That row exists,
        // because segment rows are written only once all 200 loop rows are.
        const std::string parent =
            "1, " + std::to_string(loop * kSegmentsPerLoop + 1) + ", " + std::to_string(loopOccurrence);
        // Even rows fall on the loop's second and fourth positions and are qualified by path; odd
        // rows fall on the third and fifth and are qualified by the value of element 1. The loop's
        // sixth segment stays unmapped.
        if (i % 2 == 0) {
            add(position, loopOccurrence, parent, 0, 0, "R" + Padded(1 + i % kFormatSize.records, 4));
        } else {
            add(position, loopOccurrence, parent, 0, 1, "");
            // The set drops repeats: the 400 rows by value of the largest map come down to ten
            // identifiers, which is the number of element reads to expect.
            byValue.insert(SegmentId(position));
        }
    }
    // The map of 0 mappings has no tuples, and an INSERT without values is not valid SQL.
    if (!mappings.empty())
        InsertRows(
            db, table("EDIMAPSEG"),
            "MAPID, TABLENO, POSNO, OCCURNO, PARTABLENO, PARPOSNO, PAROCCURNO, DEEPSEQNO, QUALOCCURNO, "
            "QUALELEPOS, QUALELEREPEATNO, QUALSUBELEPOS, PATH, SEGLOOPQUAL",
            mappings);
    return byValue;
}

// Writes the format and the standard once, then for each map size writes the map, opens it in the
// editor and times the builds against the plain SELECTs. The same open system serves all three
// maps.
void Run(const char* driver, const BenchTarget& target) {
    CDatabase db;
    db.OpenEx(target.connect);
    const std::string qualifier = target.qualifier;
    // The rows are written through db before the system under test is opened on the same database.
    DataFormatFixture(db, qualifier).WriteRecordsFormat(kDictionary, kFormat, kFormatSize);
    WriteStandard(db, qualifier);
    CEDILogicalDB system;
    if (!system.SetDefinition(target.dataSource, target.dataSource, str::Lower(target.qualifier), "OVX")) {
        std::fprintf(stderr, "%s: the system cannot be opened\n", driver);
        return;
    }
    EditorHost host;
    long statements = 0;
    CEDIDatabase* link = system.GetDatabaseFor(kMapKind);
    // The observer holds a reference to the local counter, so it has to be taken off before this
    // function ends normally. It sits on the system's link, while the plain SELECTs go through db.
    link->SetStatementObserver([&](const std::string&) { ++statements; });
    for (const int rows : {0, 100, 1000}) {
        // Each size has a map id of its own, so the three maps stand side by side in the tables
        // and the reads pick theirs by MAPID.
        const std::string map = "BMAP" + std::to_string(rows);
        const std::set<std::string> byValue = WriteMap(db, qualifier, map, rows);
        // Builds the quoted list for the IN condition, such as 'G03', 'G05'.
        std::string segmentIds;
        for (const std::string& id : byValue)
            segmentIds += (segmentIds.empty() ? "'" : ", '") + id + "'";
        // The same rows as the page needs, a statement per table or view. The last one is an empty
        // string when no segment qualifies by value, as IN () would not be valid; the timing loop
        // passes over it and the printed count leaves it out.
        const std::vector<std::string> plainSelects = {
            "SELECT * FROM " + Qualified(target, "EDIMAPSEG") + " WHERE MAPID = " + SqlText(map) +
                " ORDER BY TABLENO, POSNO, OCCURNO",
            "SELECT * FROM " + Qualified(target, "EDISTDTXH") + " WHERE STDID = 'BSTD' AND TRNID = '850'",
            "SELECT * FROM " + Qualified(target, "EDIADFHEADER") +
                " WHERE DICTIONARYNAME = " + SqlText(kDictionary) + " AND ADFNAME = " + SqlText(kFormat),
            "SELECT * FROM " + Qualified(target, "EDIADFHDRMEM") +
                " WHERE DICTIONARYNAME = " + SqlText(kDictionary) + " ORDER BY ADFNAME, SEQNUM",
            "SELECT * FROM " + Qualified(target, "EDIADFRECMEM") +
                " WHERE DICTIONARYNAME = " + SqlText(kDictionary) + " ORDER BY RECORDNAME, SEQNUM",
            "SELECT * FROM " + Qualified(target, "EDISTDTXDSGHQ") +
                " WHERE STDID = 'BSTD' AND TRNID = '850' ORDER BY TABLENO, POSNO",
            byValue.empty()
                ? std::string()
                : "SELECT * FROM " + Qualified(target, "EDISTDSGDDEHQ") +
                      " WHERE STDID = 'BSTD' AND SEGID IN (" + segmentIds + ") ORDER BY SEGID, POSNO",
        };
        // The unique_ptr owns the manager, so its automatic deletion is switched off; otherwise it
        // could be deleted twice.
        auto manager = std::make_unique<CEDIObManager>();
        manager->m_bAutoDelete = FALSE;
        const std::string key = map;
        // The steps depend on each other and run in this order: the manager is bound to the system
        // and kind, the selection is prepared, the map's key is added, and then the document is
        // opened. The first failure stops the chain.
        if (!manager->Init(&system, kMapKind, nullptr) ||
            !manager->InitSelectionKeys(nullptr, nullptr, FALSE) || !manager->AddSelection({&key}) ||
            !manager->OnOpenDocument(nullptr)) {
            std::fprintf(stderr, "%s: the map cannot be opened\n", driver);
            return;
        }
        auto* view = dynamic_cast<CEDIEditTabView*>(manager->GetEditorPages());
        CMapTabPageDetails* page = nullptr;
        // Stops at the first Details page or at the first index without a page. A null view, from
        // a failed cast, leaves page null as well and is reported below.
        for (int i = 0; view != nullptr && view->GetPage(i) != nullptr && page == nullptr; ++i)
            page = dynamic_cast<CMapTabPageDetails*>(view->GetPage(i));
        if (page == nullptr) {
            std::fprintf(stderr, "%s: the map has no Details page\n", driver);
            return;
        }
        // Each round the trees emptied and built again (what the page's load does), then the plain SELECTs:
        // the two alternate, so that a busy machine weighs on both alike.
        std::vector<double> builds, plains;
        long buildStatements = 0, plainRows = 0;
        int nodes = 0;
        for (int round = 0; round < kRounds; ++round) {
            // Emptying the trees comes before the clock starts and before the counter is reset, so
            // neither includes it.
            page->ClearTrees();
            statements = 0;
            const auto start = BenchClock::now();
            const bool built = page->BuildTrees();
            // The time is taken before the result is tested and before waiting window events are
            // handled.
            builds.push_back(SecondsSince(start));
            // The trees are filled; their painting is the window system's, after the build.
            ui::ProcessPendingEvents();
            // Read after the events were handled, so statements sent while handling them are
            // included. The value of the last round is the one printed.
            buildStatements = statements;
            if (!built) {
                std::fprintf(stderr, "%s: the trees of %s were not built\n", driver, map.c_str());
                return;
            }
            nodes = int(page->GetStandardTree().GetCount());
            const auto plainStart = BenchClock::now();
            // Reset per round, so the printed number is the rows of one pass and not the sum of
            // five.
            plainRows = 0;
            for (const std::string& select : plainSelects)
                if (!select.empty())
                    plainRows += long(OdbcStatement::Rows(db, select).size());
            plains.push_back(SecondsSince(plainStart));
        }
        // The fastest round is the one least disturbed by other work on the machine; the medians
        // are printed beside it as a check.
        const double build = Fastest(builds), plain = Fastest(plains);
        std::printf("%s, Details page of a map of %d mappings\n", driver, rows);
        std::printf("  trees built: %d standard nodes in %.4f s (median %.4f s), %ld statements (%zu segment "
                    "identifiers qualify by an element's value)\n",
                    nodes, build, Median(builds), buildStatements, byValue.size());
        std::printf("  plain SELECTs: %ld rows in %.4f s (median %.4f s), %zu statements\n", plainRows, plain,
                    Median(plains), plainSelects.size() - (byValue.empty() ? 1 : 0));
        std::printf("  ratio: %.2f, of the medians %.2f (goal <= 3)\n", build / plain,
                    Median(builds) / Median(plains));
        // Closes the editor window and handles the events this causes while the manager still
        // exists, before the next map is opened.
        view->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();
    }
    // Taken off before the link is disconnected and before the counter it refers to goes out of
    // scope.
    link->SetStatementObserver(nullptr);
    system.Disconnect();
}

} // namespace

int main() {
    const BenchFolder bench("vlbench-details-open");
    if (!bench.IsReady())
        return 1;
    // The window layer is started without a display and the program's parts are composed before
    // Run opens the first editor. boxes then stays in place for both databases.
    ui::StartHeadless();
    ComposeClientParts();
    ui::InstallWindowSeams();
    CancelEveryBox boxes;
    // An exception from either database ends the benchmark with exit code 1; one thrown on SQLite
    // also means that PostgreSQL is not tried.
    try {
        Run("SQLite", SqliteTarget(bench.Path(), "DETAILS"));
        RunOnPostgres(bench.Path(), "PGDETAILS", [](const BenchTarget& target) { Run("PostgreSQL", target); });
    } catch (const CException& e) {
        std::fprintf(stderr, "the benchmark failed: %s\n", e.GetErrorMessage().c_str());
        return 1;
    }
    return 0;
}
