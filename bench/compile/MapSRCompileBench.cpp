// Compiling send maps end to end through the send/receive map compile driver (load, generate, store the map
// string, the data-format part and the header row) over transactions of 100, 300 and 400 segments, against
// a plain read of the map's and its standard's rows and a plain insert of as many control-string rows.
// Prints the times, the ratio, the statements by table of the first round and the literal table's entries.
//   bench_map_sr_compile [pg] [rounds=N]
#include "bench/support/BenchSystem.h"
#include "bench/support/ControlStringRound.h"
#include "bench/support/SendMapBench.h"
#include "bench/support/StatementTable.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "platform/odbc/Database.h"
#include "tests/support/DataFormatFixture.h"

#include <cstdio>
#include <map>
#include <string>

namespace {

// 400 is the most the generator's segment usage area holds (41,600 bytes of 104-byte usages): a larger
// transaction stops with TP0315.
constexpr int kSizes[] = {100, 300, 400};
constexpr int kDefinitionKind = 300;
constexpr int kControlStringKind = 702;

int Run(const BenchOptions& options) {
    BenchSystem bench(options.driver);
    if (!bench.IsReady())
        return 1;
    const std::string& qualifier = bench.Qualifier();
    CDatabase plain;
    plain.Open(BenchSystem::DataSource());
    DataFormatFixture(plain, qualifier).WriteSample();
    for (const int segments : kSizes)
        WriteBenchTransaction(plain, qualifier, mapbench::Dictionary(segments), segments);

    CEDILogicalDB system;
    if (!bench.Open(system))
        return 1;
    for (const int segments : kSizes)
        if (!maploader::SaveMap(system, mapbench::BenchMap(segments))) {
            std::fprintf(stderr, "the map %s could not be saved\n", mapbench::MapName(segments).c_str());
            return 1;
        }
    std::map<std::string, long> statements;
    const auto observe = [&statements](const std::string& sql) { ++statements[StatementTable(sql)]; };
    CEDIDatabase* definitions = system.GetDatabaseFor(kDefinitionKind);
    CEDIDatabase* controlStrings = system.GetDatabaseFor(kControlStringKind);
    definitions->SetStatementObserver(observe);
    if (controlStrings != definitions)
        controlStrings->SetStatementObserver(observe);
    bool complete = true;
    std::printf("%s: send maps over segments of 4 elements and a composite of 3, loops of 10 mapped twice, "
                "for %s, %d rounds\n",
                bench.DriverName(), system.GetPlatform().c_str(), options.rounds);
    for (const int segments : kSizes) {
        const maploader::MapDefinition map = mapbench::BenchMap(segments);
        std::printf("%d segments, %zu segment and %zu element mappings\n", segments, map.segments.size(),
                    map.elements.size());
        BenchRounds rounds;
        for (int round = 1; round <= options.rounds; ++round)
            complete = RunControlStringRound(
                           plain, qualifier, round, rounds, statements,
                           [&] { return mapbench::CompileMap(system, segments); },
                           [&] { return mapbench::ReadPlain(plain, qualifier, segments); },
                           {"EDIMAPCSTDET", "EDIADFCSTDET", "EDIMAPCSTHDR"}) &&
                       complete;
        rounds.PrintRanges();
    }
    return complete ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    return RunBench(argc, argv, Run);
}
