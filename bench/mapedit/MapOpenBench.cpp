// Opening data transformation maps up to the command tree on the screen: maps of 1,000, 10,000 and 50,000
// nodes over a records format (a bound node and a command node of two rows per element, so twice as many
// command rows as elements), the base definition loaded, then the map-detail document loaded and the command
// tree filled and shown on the offscreen platform, against a plain ODBC fetch of the same rows on a
// connection in use, in the same run and over several rounds. Prints each figure's lowest, median and highest
// value: the times, the ratio, the longest wait between two runs of window events while the map opened, and
// the time per node (which should not grow with the map).
#include "bench/support/BenchOnScreen.h"
#include "bench/support/BenchSystem.h"
#include "bench/support/MapOpening.h"
#include "bench/support/RecordsMapBench.h"
#include "core/EDILogicalDB.h"
#include "platform/odbc/Database.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kNodeCounts[] = {1000, 10000, 50000};

int Run(const BenchOptions& options) {
    BenchSystem bench = BenchSystemOnScreen(options.driver);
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
            const MapOpening o =
                OpenMap(system, plainDb, bench.Qualifier(), RecordsMapNamesOf("OPEN", nodes), nodes);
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
