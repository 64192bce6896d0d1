// Speed of a query run: 100,000 code-list rows (query type 304) fetched by CQuery::Execute into a list grid
// that only counts what it is given, as a list window loads them, against a plain ODBC loop that runs the
// same statement and reads every column with SQLGetData. Prints both times and their ratio.
#include "bench/support/BenchSystem.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "editor/ListGrid.h"
#include "objmgr/Query.h"

#include <cstdio>
#include <string>

namespace {

constexpr int kRows = 100000;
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

long FetchThroughQuery(CEDILogicalDB& system) {
    CQuery query(kCodeLists);
    CountingGrid grid;
    if (!query.Load() || !query.Execute(&system, &grid, FALSE))
        return -1;
    return grid.rows;
}

} // namespace

int main() {
    BenchSystem bench;
    if (!bench.IsReady())
        return 1;
    FillCodeLists(BenchSystem::DataSource(), kRows);

    CEDILogicalDB system;
    if (!OpenBenchSystem(system))
        return 1;
    std::string select;
    system.GetDatabaseFor(kCodeLists)->SetStatementObserver([&](const std::string& sql) { select = sql; });

    // One round each first, so both read a warm file; the query's statement is the baseline's too.
    const long warm = FetchThroughQuery(system);
    FetchPlain(BenchSystem::DataSource(), select);

    auto start = BenchClock::now();
    const long plainRows = FetchPlain(BenchSystem::DataSource(), select);
    const double plain = SecondsSince(start);
    start = BenchClock::now();
    const long queryRows = FetchThroughQuery(system);
    const double query = SecondsSince(start);

    std::printf("statement: %s\n", select.c_str());
    PrintComparison("plain ODBC fetch loop:", plainRows, plain, "CQuery into a grid:", queryRows, query);
    system.Disconnect();
    return warm == kRows && plainRows == kRows && queryRows == kRows ? 0 : 1;
}
