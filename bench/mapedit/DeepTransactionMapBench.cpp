// A data transformation map over a standard transaction of loops nested one in the other, opened as the
// Details page opens it: the transaction's definition loaded and its depth checked, then the map-detail
// document loaded with the definition merged into its tree (a node and a reference for every loop and
// segment use). Definitions whose deepest use stands 100 and 1,000 levels below the root, against a plain
// ODBC fetch of the same usage rows; the time per level should not grow with the depth. A transaction of
// 100,000 levels shows the cost of one past the bound: read up to the bound, then the map kept read-only.
//   bench_deep_transaction_map [pg] [rounds=N]
#include "bench/support/BenchSystem.h"
#include "bench/support/RecordsMapBench.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "mapedit/MapDetailDoc.h"
#include "platform/odbc/Database.h"
#include "shell/OdbcStatement.h"
#include "standards/StandardsKinds.h"
#include "standards/StdTrxDetails.h"
#include "tests/support/MapFixture.h"

#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr const char* kDictionary = "DEEP";
// Levels of the deepest use: a loop per level but the table's and the innermost segment's.
constexpr int kTimedLevels[] = {100, 1000};
constexpr int kPastTheBound = 100000;

std::string TransactionOf(int levels) {
    return "T" + std::to_string(levels);
}

std::string MapOf(int levels) {
    return "DEEP" + std::to_string(levels);
}

// The transaction of `loops` nested loops, each opened by its segment, and a map based on it holding its
// root alone, in one database transaction.
void StoreTransactionAndMap(const BenchSystem& bench, int levels, int loops) {
    CDatabase db;
    db.Open(BenchSystem::DataSource());
    const std::string prefix = bench.Qualifier().empty() ? "" : bench.Qualifier() + ".";
    const std::string id = TransactionOf(levels);
    db.BeginTrans();
    OdbcStatement(db,
                  "INSERT INTO " + prefix +
                      "EDISTDTXH (STDID, TRNID, FNGRPID, DESCRIPT, LOGLOCK) VALUES (?, ?, 'PO', 'Deep', '')")
        .Execute({kDictionary, id});
    OdbcStatement usage(db,
                        "INSERT INTO " + prefix +
                            "EDISTDTXD (STDID, TRNID, TABLENO, POSNO, SEGID, REQUIRED, MAXUSE, UNLIMMAXUSE, "
                            "LOOPID, LOOPREP, UNLIMLOOPREP, LOOPLVL) VALUES (?, ?, 1, ?, 'N1', 'O', 1, 0, "
                            "'N1', 1, 0, ?)");
    for (int level = 1; level <= loops; ++level)
        usage.Execute({kDictionary, id, std::to_string(level * 10), std::to_string(level)});
    MapFixture maps(db, bench.Qualifier());
    maps.Header(MapOf(levels), false);
    maps.Document(MapOf(levels), 1, "S", 1, "E", kDictionary, id);
    maps.Nodes(MapOf(levels), {{0, -1, 0, "R", ""}});
    db.CommitTrans();
}

struct Opening {
    bool ok = false;
    bool tooDeep = false;
    int nodes = 0;
    double definition = 0;
    double map = 0;
};

// The definition loaded and checked, then the map loaded over it.
Opening OpenMap(CEDILogicalDB& system, int levels) {
    Opening result;
    CEDIObRow* header = nullptr;
    auto transaction =
        OpenFirstRow(system, stdkind::kTransaction, {kDictionary, TransactionOf(levels)}, header);
    CEDIObRow* mapRow = nullptr;
    auto map = OpenFirstRow(system, 500, {MapOf(levels)}, mapRow);
    if (!transaction || !map)
        return result;
    CStdTrxDetails definition;
    const auto start = BenchClock::now();
    result.ok =
        definition.InitLabels(nullptr, kDictionary, TransactionOf(levels), 1) && definition.Load(header);
    result.tooDeep = definition.CheckNesting();
    result.definition = SecondsSince(start);
    MapPageStandIn page;
    page.definition = &definition;
    CMapDetailDoc document(&page);
    const auto mapStart = BenchClock::now();
    result.ok = result.ok && document.Load(nullptr, mapRow);
    result.map = SecondsSince(mapStart);
    result.nodes = document.GetNodeCount();
    return result;
}

int Run(const BenchOptions& options) {
    BenchSystem bench(options.driver);
    if (!bench.IsReady())
        return 1;
    for (int levels : kTimedLevels)
        StoreTransactionAndMap(bench, levels, levels - 2);
    StoreTransactionAndMap(bench, kPastTheBound, kPastTheBound);
    CDatabase plainDb;
    plainDb.Open(BenchSystem::DataSource());
    CEDILogicalDB system;
    if (!bench.Open(system))
        return 1;
    const std::string prefix = bench.Qualifier().empty() ? "" : bench.Qualifier() + ".";

    std::printf(
        "%s: maps over transactions nested L levels deep, %d rounds; ratio: opened / plain ODBC fetch "
        "of the usage rows\n",
        bench.DriverName(), options.rounds);
    std::map<int, double> perLevel;
    bool ok = true;
    for (int levels : kTimedLevels) {
        std::printf("L = %d\n", levels);
        BenchRounds rounds;
        for (int round = 1; round <= options.rounds; ++round) {
            const PlainFetch plain =
                FetchTablePlainTimed(plainDb, prefix, "EDISTDTXD", "TRNID", TransactionOf(levels));
            const Opening o = OpenMap(system, levels);
            // Every use merged: the root, the table, and a node for each loop and for each loop's segment.
            ok = ok && o.ok && !o.tooDeep && o.nodes == 2 + 2 * (levels - 2);
            rounds.Add("definition s", o.definition);
            rounds.Add("map load s", o.map);
            rounds.Add("opened s", o.definition + o.map);
            rounds.Add("plain fetch s", plain.seconds);
            rounds.Add("ratio", (o.definition + o.map) / plain.seconds);
            rounds.PrintRound(round);
        }
        rounds.PrintRanges();
        perLevel[levels] = rounds.MedianOf("opened s") / levels;
    }
    std::printf("median time per level at 1,000 / at 100: %.2f (linear growth gives about 1)\n",
                perLevel[1000] / perLevel[100]);

    std::printf("L = %d (past the bound)\n", kPastTheBound);
    const Opening past = OpenMap(system, kPastTheBound);
    ok = ok && past.ok && past.tooDeep && past.nodes == 1;
    std::printf("definition read up to the bound %.3f s, map kept read-only %.3f s\n", past.definition,
                past.map);
    system.Disconnect();
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    return RunBench(argc, argv, &Run);
}
