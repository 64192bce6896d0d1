// Loading data transformation maps into the map-detail document: maps of N elements of a records format
// (records of 9 fields), each element with its bound node and a command node of two rows whose text
// names the element, so the map has 2N nodes and 2N command rows. The load is timed phase by phase
// (references, nodes, commands, merge of the format's items, display form and checks of the commands) as
// the load dialog and the page hear it, against a plain ODBC fetch loop of the same rows in the same run.
// Prints times, statements, the ratio and the time per element; the time per element should not grow with
// the map.
#include "bench/support/BenchSystem.h"
#include "bench/support/RecordsMapBench.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "dataformat/ADFHeaderDetails.h"
#include "editor/DocDefMessages.h"
#include "mapedit/MapDetailDoc.h"
#include "mapedit/MapMessages.h"
#include "mapedit/MapTableFields.h"
#include "objmgr/EDIObManager.h"
#include "platform/odbc/Database.h"
#include "platform/ui/Wnd.h"
#include "tests/support/LoadedObject.h"
#include "tests/support/MapFixture.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kMapKind = 500;
constexpr int kFormatKind = 402;
constexpr int kSizes[] = {1000, 10000, 50000};

// The page and the load dialog: hands over the format, answers references with their path, and notes when
// each phase began.
class TimingPage : public CWnd {
public:
    TimingPage() {
        MapMessage(WM_MAP_LOADPHASE, [this](WPARAM wParam, LPARAM) {
            Mark(reinterpret_cast<const char*>(wParam));
            return LRESULT(0);
        });
        MapMessage(WM_MAP_GETBASEDOCUMENT, [this](WPARAM wParam, LPARAM) {
            Mark("merge");
            *reinterpret_cast<CDocumentDetail**>(wParam) = definition;
            return LRESULT(TRUE);
        });
        MapMessage(WM_MAP_RESOLVEREFERENCE, [this](WPARAM, LPARAM lParam) {
            if (!checking) {
                checking = true;
                Mark("commands shown and checked");
            }
            auto& request = *reinterpret_cast<CMapRefRequest*>(lParam);
            request.result = request.name;
            return LRESULT(TRUE);
        });
    }
    void Mark(const std::string& phase) { marks.emplace_back(phase, BenchClock::now()); }
    CDocumentDetail* definition = nullptr;
    bool checking = false;
    std::vector<std::pair<std::string, BenchClock::time_point>> marks;
};

int Run(const BenchOptions& options) {
    BenchSystem bench(options.driver);
    if (!bench.IsReady())
        return 1;
    for (int elements : kSizes)
        WriteRecordsMapRows(bench, RecordsMapNamesOf("MAP", elements), elements);
    CDatabase plainDb;
    plainDb.Open(BenchSystem::DataSource());
    CEDILogicalDB system;
    if (!bench.Open(system))
        return 1;
    long statements = 0;
    system.GetDatabaseFor(kMapKind)->SetStatementObserver([&](const std::string&) { ++statements; });

    std::printf("%s: maps of N elements (N bound nodes, N command nodes, 2N command rows)\n",
                bench.DriverName());
    std::map<int, double> perElement;
    bool complete = true;
    for (int elements : kSizes) {
        const RecordsMapNames names = RecordsMapNamesOf("MAP", elements);
        CEDIObRow* formatRow = nullptr;
        auto format = OpenFirstRow(system, kFormatKind, {names.dictionary, names.format}, formatRow);
        CADFHeaderDetails definition;
        const auto definitionStart = BenchClock::now();
        complete = complete && format && definition.InitLabels(nullptr, names.dictionary, names.format, 0) &&
                   definition.Load(formatRow);
        const double definitionSeconds = SecondsSince(definitionStart);

        const PlainFetch plainFetch = FetchMapRowsPlain(plainDb, bench.Qualifier(), names.map);
        const long plainRows = plainFetch.rows;
        const double plain = plainFetch.seconds;

        // The object layer alone: the same three relations of the map row read into rows, no model.
        double objectRead = 0;
        {
            CEDIObRow* readRow = nullptr;
            auto read = OpenFirstRow(system, kMapKind, {names.map}, readRow);
            const auto readStart = BenchClock::now();
            for (int relation : {kMapReferenceRelation, kMapNodeRelation, kMapCommandRelation}) {
                std::vector<CEDIObRow*> rows;
                CEDIObject* child =
                    readRow ? readRow->OpenChild(relation, -1, FALSE, nullptr, nullptr, TRUE) : nullptr;
                complete = complete && child && child->ReadAllRows(rows);
                if (child)
                    child->CloseSet();
            }
            objectRead = SecondsSince(readStart);
        }

        CEDIObRow* mapRow = nullptr;
        auto map = OpenFirstRow(system, kMapKind, {names.map}, mapRow);
        TimingPage page;
        page.definition = &definition;
        CMapDetailDoc document(&page);
        statements = 0;
        const auto start = BenchClock::now();
        page.Mark("start");
        complete = complete && map && document.Load(&page, mapRow);
        const auto end = BenchClock::now();
        const double ours = SecondsSince(start);
        complete = complete && document.GetNodeCount() == 2 * elements + 1;

        std::printf("N = %d: definition load %.3f s; map load %.3f s, %ld statements, %.2f us per element\n",
                    elements, definitionSeconds, ours, statements, ours * 1e6 / elements);
        for (std::size_t i = 0; i < page.marks.size(); ++i) {
            const auto until = i + 1 < page.marks.size() ? page.marks[i + 1].second : end;
            std::printf("    %-28s %.3f s\n", page.marks[i].first.c_str(),
                        std::chrono::duration<double>(until - page.marks[i].second).count());
        }
        std::printf("    plain ODBC fetch of the same %ld rows: %.3f s; ratio map load / plain: %.2f\n",
                    plainRows, plain, ours / plain);
        std::printf("    rows read by the object layer alone: %.3f s (%.2f x plain); the model's share: %.2f "
                    "x plain\n",
                    objectRead, objectRead / plain, (ours - objectRead) / plain);
        perElement[elements] = ours / elements;
    }
    std::printf("time per element at 50,000 / at 10,000: %.2f (goal at most 1.5)\n",
                perElement[50000] / perElement[10000]);
    system.Disconnect();
    return complete ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    return RunBench(argc, argv, &Run);
}
