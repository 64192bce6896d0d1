// Opening data transformation maps up to the command tree on the screen: maps of 1,000, 10,000 and 50,000
// nodes over a records format (a bound node and a command node of two rows per element, so twice as many
// command rows as elements), the base definition loaded, then the map-detail document loaded and the command
// tree filled and shown on the offscreen platform, against a plain ODBC fetch of the same rows on a connection
// in use, in the same run and over several rounds. Prints each figure's lowest, median and highest value: the
// times, the ratio, the longest wait between two runs of window events while the map opened, and the time
// per node (which should not grow with the map).
#include "bench/mapedit/RecordsMapBench.h"
#include "bench/support/BenchSystem.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "dataformat/ADFHeaderDetails.h"
#include "mapedit/MapDetailDoc.h"
#include "mapedit/MapMessages.h"
#include "mapedit/MapPaneMessages.h"
#include "mapedit/MapTreeCtl.h"
#include "objmgr/EDIObManager.h"
#include "platform/base/Seams.h"
#include "platform/odbc/Database.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowStyles.h"
#include "resources/images/ClientImages.h"
#include "tests/support/LoadedObject.h"
#include "tests/support/MapFixture.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kMapKind = 500;
constexpr int kFormatKind = 402;
constexpr int kNodeCounts[] = {1000, 10000, 50000};

// One opening of a map: the base definition loaded, then the map-detail document and the tree, and the plain
// fetch of the same rows on the baseline's connection.
struct Opening {
    bool complete = false;
    double definition = 0;
    double loaded = 0;
    double ours = 0;
    double plain = 0;
    long plainRows = 0;
    double longestWait = 0;
    double inEvents = 0;
    long eventRuns = 0;
};

Opening OpenMap(CEDILogicalDB& system, CDatabase& plainDb, const std::string& qualifier, int nodes) {
    Opening result;
    const RecordsMapNames names = RecordsMapNamesOf("OPEN", nodes);
    CEDIObRow* formatRow = nullptr;
    auto format = OpenFirstRow(system, kFormatKind, {names.dictionary, names.format}, formatRow);
    CADFHeaderDetails definition;
    const auto definitionStart = BenchClock::now();
    bool complete = format && definition.InitLabels(nullptr, names.dictionary, names.format, 0) &&
                    definition.Load(formatRow);
    result.definition = SecondsSince(definitionStart);

    const PlainFetch plain = FetchMapRowsPlain(plainDb, qualifier, names.map);
    result.plain = plain.seconds;
    result.plainRows = plain.rows;

    MapPageStandIn host;
    host.definition = &definition;
    if (!host.CreateEx(0, "bench", WS_POPUP | WS_VISIBLE, CRect{0, 0, 500, 700}, nullptr))
        return result;
    ui::ProcessPendingEvents();
    CEDIObRow* mapRow = nullptr;
    auto map = OpenFirstRow(system, kMapKind, {names.map}, mapRow);
    // Window events run wherever the client lets them; the longest gap between two runs is how long the
    // window could not answer the user.
    auto lastRun = BenchClock::now();
    SetMessagePump([&] {
        result.longestWait = std::max(result.longestWait, SecondsSince(lastRun));
        const auto runStart = BenchClock::now();
        ui::ProcessPendingEvents();
        lastRun = BenchClock::now();
        result.inEvents += std::chrono::duration<double>(lastRun - runStart).count();
        ++result.eventRuns;
    });
    CMapDetailDoc document(&host);
    auto* tree = new CMapTreeCtl;
    const auto start = BenchClock::now();
    lastRun = start;
    complete = complete && map && document.Load(&host, mapRow);
    result.loaded = SecondsSince(start);
    complete = complete && tree->Create(map.get(), &host, nullptr, 1, names.map) && tree->Fill(&document);
    ui::ProcessPendingEvents();
    result.ours = SecondsSince(start);
    result.longestWait = std::max(result.longestWait, SecondsSince(lastRun));
    SetMessagePump(&ui::ProcessPendingEvents);
    result.complete = complete && document.GetNodeCount() == nodes + 1 && tree->GetCount() == UINT(nodes + 1);
    tree->DestroyWindow();
    host.DestroyWindow();
    ui::ProcessPendingEvents();
    return result;
}

int Run(const BenchOptions& options) {
    ui::StartHeadless();
    InstallClientImages();
    BenchSystem bench(options.driver);
    if (!bench.IsReady())
        return 1;
    // A map of nodes / 2 elements: as many bound nodes and command nodes.
    for (int nodes : kNodeCounts)
        WriteRecordsMapRows(bench, RecordsMapNamesOf("OPEN", nodes), nodes / 2);
    CDatabase plainDb;
    plainDb.Open(BenchSystem::DataSource());
    CEDILogicalDB system;
    if (!bench.Open(system))
        return 1;

    std::printf(
        "%s: maps of N nodes (N/2 bound, N/2 commands, N command rows), loaded and shown in the "
        "command tree, %d rounds; ratio: map opened / plain ODBC fetch of the same rows (goal at most "
        "3 at 10,000)\n",
        bench.DriverName(), options.rounds);
    std::map<int, double> perNode;
    bool complete = true;
    for (int nodes : kNodeCounts) {
        std::printf("N = %d\n", nodes);
        BenchRounds rounds;
        std::vector<double> opened;
        for (int round = 1; round <= options.rounds; ++round) {
            const Opening o = OpenMap(system, plainDb, bench.Qualifier(), nodes);
            complete = complete && o.complete;
            opened.push_back(o.ours);
            rounds.Add("definition load s", o.definition);
            rounds.Add("map load s", o.loaded);
            rounds.Add("tree filled and shown s", o.ours - o.loaded);
            rounds.Add("map opened s", o.ours);
            rounds.Add("plain fetch s", o.plain);
            rounds.Add("ratio", o.ours / o.plain);
            rounds.Add("longest wait s", o.longestWait);
            rounds.Add("event runs", double(o.eventRuns));
            rounds.Add("in event runs s", o.inEvents);
            rounds.PrintRound(round);
        }
        rounds.PrintRanges();
        std::sort(opened.begin(), opened.end());
        perNode[nodes] = opened[opened.size() / 2] / nodes;
    }
    std::printf("median time per node at 50,000 / at 10,000: %.2f (goal at most 1.5)\n",
                perNode[50000] / perNode[10000]);
    system.Disconnect();
    return complete ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    return RunBench(argc, argv, &Run);
}
