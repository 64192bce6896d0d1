// Loading a send map for its compile: LoadMap and the element usages of every segment usage (as the
// generators ask for them), over transactions of 100, 300 and 1,000 segments, each segment of four simple
// elements and a composite of three, every tenth segment opening a loop of ten. The map maps every loop
// twice, two elements of every segment occurrence, and on every third occurrence two more qualified by the
// first element; at 300 segments that is 600 segment and 1,600 element mappings. Against a plain ODBC read of
// the same rows (one SELECT per table, on a connection in use). Prints the times, the ratio and the
// statements by table of the first round.
//   bench_map_loader [pg] [rounds=N]
#include "bench/support/BenchSystem.h"
#include "bench/support/BenchTransaction.h"
#include "bench/support/SendMapBench.h"
#include "bench/support/StatementTable.h"
#include "compile/maploader/MapHostRecords.h"
#include "compile/maploader/OldMap.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "platform/odbc/Database.h"
#include "tests/compile/maploader/MapLoaderFixture.h"
#include "tests/support/DataFormatFixture.h"

#include <cstdio>
#include <map>
#include <string>

namespace {

using mapbench::BenchMap;
using mapbench::Dictionary;
using mapbench::MapName;

constexpr int kSizes[] = {100, 300, 1000};
constexpr int kDefinitionKind = 300;

// LoadMap, then the element usages of every segment usage; the number of element usages built.
long LoadAll(CEDILogicalDB& system, int segments, bool& complete) {
    COldMap loader;
    if (!loader.LoadMap(&system, MapName(segments))) {
        complete = false;
        return 0;
    }
    long elements = 0;
    // Each loop mapped again takes its extension sequence and the ten after it.
    const int last = segments + (segments / kBenchLoopSize) * (kBenchLoopSize + 1);
    for (int s = 1; s <= last; ++s) {
        const maploader::MapAnswer usage = maploader::Ask(loader, 7, s);
        if (usage.returnCode != 0)
            continue;
        const auto record = maploader::RecordAt<maprec::SegmentUsageRecord>(usage.records);
        const maploader::MapAnswer answer = maploader::Ask(loader, 6, s, 0, std::string(record.SEGID, 8));
        complete = complete && answer.returnCode == 0;
        elements += answer.count;
    }
    return elements;
}

int Run(const BenchOptions& options) {
    BenchSystem bench(options.driver);
    if (!bench.IsReady())
        return 1;
    const std::string& qualifier = bench.Qualifier();
    CDatabase plain;
    plain.Open(BenchSystem::DataSource());
    DataFormatFixture(plain, qualifier).WriteSample();
    for (const int segments : kSizes)
        WriteBenchTransaction(plain, qualifier, Dictionary(segments), segments);

    CEDILogicalDB system;
    if (!bench.Open(system))
        return 1;
    for (const int segments : kSizes)
        if (!maploader::SaveMap(system, BenchMap(segments))) {
            std::fprintf(stderr, "the map %s could not be saved\n", MapName(segments).c_str());
            return 1;
        }
    std::map<std::string, long> statements;
    system.GetDatabaseFor(kDefinitionKind)->SetStatementObserver([&statements](const std::string& sql) {
        ++statements[StatementTable(sql)];
    });
    bool complete = true;
    std::printf("%s: send maps over segments of 4 elements and a composite of 3, loops of 10 mapped twice, "
                "%d rounds\n",
                bench.DriverName(), options.rounds);
    for (const int segments : kSizes) {
        const maploader::MapDefinition map = BenchMap(segments);
        std::printf("%d segments, %zu segment and %zu element mappings\n", segments, map.segments.size(),
                    map.elements.size());
        BenchRounds rounds;
        for (int round = 1; round <= options.rounds; ++round) {
            double ours = 0, baseline = 0;
            long elements = 0;
            statements.clear();
            RunInTurn(
                round, [&] { baseline = mapbench::ReadPlain(plain, qualifier, segments); },
                [&] {
                    const auto start = BenchClock::now();
                    elements = LoadAll(system, segments, complete);
                    ours = SecondsSince(start);
                });
            rounds.Add("load + element usages s", ours);
            rounds.Add("plain read s", baseline);
            rounds.Add("ratio", ours / baseline);
            rounds.Add("element usages", double(elements));
            rounds.PrintRound(round);
            if (round == 1)
                for (const auto& [table, count] : statements)
                    std::printf("    %-16s %ld\n", table.c_str(), count);
        }
        rounds.PrintRanges();
    }
    return complete ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    return RunBench(argc, argv, Run);
}
