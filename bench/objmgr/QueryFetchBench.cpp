// Speed of a query run: 100,000 code-list rows (query type 304) fetched by CQuery::Execute into a list grid
// that only counts what it is given, as a list window loads them, against a plain ODBC loop that runs the
// same statement and reads every column with SQLGetData. The two run in turn for every round; each round
// prints both times, their ratio, the statements the run ran and the heap each fetched row holds; the ranges
// over the rounds follow.
//   bench_query_fetch [pg] [rows=N] [rounds=N]
#include "bench/support/BenchSystem.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "editor/ListGrid.h"
#include "objmgr/Query.h"

#include <cstdio>
#include <string>

namespace {

constexpr int kCodeLists = 304;

class CountingGrid : public CListGrid {
public:
    BOOL LoadSection(CQuery* section) override {
        rows = section->GetRowCount();
        return TRUE;
    }
    BOOL LoadRow(CQuery*, int) override {
        ++rows;
        return TRUE;
    }
    long rows = 0;
};

} // namespace

namespace {
int Run(const BenchOptions& options) {
    BenchSystem bench(options.driver);
    if (!bench.IsReady())
        return 1;
    bench.FillCodeLists(options.rows);

    CEDILogicalDB system;
    if (!bench.Open(system))
        return 1;
    std::string select;
    long statements = 0;
    system.GetDatabaseFor(kCodeLists)->SetStatementObserver([&](const std::string& sql) {
        select = sql;
        ++statements;
    });

    // One run each first, so both read a warm database; the query's statement is the baseline's too.
    {
        CQuery warm(kCodeLists);
        CountingGrid grid;
        if (!warm.Load() || !warm.Execute(&system, &grid, FALSE) || grid.rows != options.rows)
            return 1;
    }
    FetchPlain(BenchSystem::DataSource(), select);
    std::printf("%s, %ld rows; statement: %s\n", bench.DriverName(), options.rows, select.c_str());

    BenchRounds rounds;
    bool complete = true;
    for (int round = 1; round <= options.rounds; ++round) {
        PlainFetch plain;
        double ours = 0;
        double bytes = 0;
        long runStatements = 0;
        bool ran = false;
        long taken = 0;
        RunInTurn(
            round, [&] { plain = FetchPlainTimed(BenchSystem::DataSource(), select, CQuery::kFirstSection); },
            [&] {
                // The run itself: freeing the rows belongs to closing the window, not to the fill.
                CQuery query(kCodeLists);
                CountingGrid grid;
                if (!query.Load())
                    return;
                statements = 0;
                const std::size_t heapBefore = HeapInUse();
                const auto start = BenchClock::now();
                ran = query.Execute(&system, &grid, FALSE) != FALSE;
                ours = SecondsSince(start);
                bytes = double(HeapInUse()) - double(heapBefore);
                runStatements = statements;
                taken = grid.rows;
            });
        complete = complete && ran && plain.rows == options.rows && taken == options.rows;
        rounds.Add("plain loop s", plain.seconds);
        rounds.Add("CQuery::Execute into a grid s", ours);
        rounds.Add("ratio", ours / plain.seconds);
        rounds.Add("statements of the run", double(runStatements));
        rounds.Add("heap bytes per fetched row", bytes / double(options.rows));
        rounds.PrintRound(round);
    }
    rounds.PrintRanges();
    system.Disconnect();
    return complete ? 0 : 1;
}
} // namespace

int main(int argc, char** argv) {
    return RunBench(argc, argv, &Run);
}
