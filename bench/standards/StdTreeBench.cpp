// Loading the compiler's segment tree of a transaction of 5,000 usage rows (CStdTree::LoadTree: loops three
// deep, the rows read through the usage view) on SQLite and on the PostgreSQL server of the pg tests, against
// a plain fetch of the same rows in the same order.
//   bench_std_tree
#include "bench/support/BenchSystem.h"
#include "bench/support/ClientBench.h"
#include "core/EDILogicalDB.h"
#include "platform/base/StrUtil.h"
#include "platform/odbc/Database.h"
#include "standards/StdTree.h"

#include <cstdio>
#include <string>

namespace {

constexpr long kRows = 5000;
constexpr int kRounds = 5;

// Rows in runs of ten: a segment at level 0, a loop at level 1 holding a loop at level 2 holding one at
// level 3, and their segments.
void Store(CDatabase& db, const std::string& prefix) {
    db.ExecuteSQL(
        "INSERT INTO " + prefix +
        "EDISTDTXD (STDID, TRNID, TABLENO, POSNO, SEGID, REQUIRED, MAXUSE, UNLIMMAXUSE, LOOPID, "
        "LOOPREP, UNLIMLOOPREP, LOOPLVL) WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n "
        "WHERE i < " +
        std::to_string(kRows - 1) +
        ") SELECT 'BIG', 'T5K', 1 + i / 1000, 1 + i % 1000, 'S' || (i % 10), 'O', 1, 0, 'L' || (i % 10), "
        "CASE WHEN i % 10 IN (1, 3, 5) THEN 10 ELSE 0 END, 0, "
        "CASE i % 10 WHEN 0 THEN 0 WHEN 1 THEN 1 WHEN 2 THEN 1 WHEN 3 THEN 2 WHEN 4 THEN 2 "
        "WHEN 5 THEN 3 WHEN 6 THEN 3 WHEN 7 THEN 2 WHEN 8 THEN 1 ELSE 0 END FROM n");
}

void Run(const char* driver, const BenchTarget& target) {
    const std::string prefix = target.qualifier.empty() ? "" : target.qualifier + ".";
    {
        CDatabase db;
        db.OpenEx(target.connect);
        Store(db, prefix);
    }
    CEDILogicalDB system;
    if (!system.SetDefinition(target.dataSource, target.dataSource, str::Lower(target.qualifier))) {
        std::fprintf(stderr, "%s: the system cannot be opened\n", driver);
        return;
    }
    const std::string select = "SELECT STDID, TRNID, TABLENO, POSNO, SEGID, REQUIRED, MAXUSE, UNLIMMAXUSE, "
                               "LOOPID, LOOPREP, UNLIMLOOPREP, LOOPLVL, DESCRIPT, PURPOSE FROM " +
                               prefix +
                               "EDISTDTXDSGHQ WHERE STDID = 'BIG' AND TRNID = 'T5K' "
                               "ORDER BY STDID, TRNID, TABLENO, POSNO";
    double ours = 0, plain = 0;
    long plainRows = 0;
    short segments = 0;
    bool ok = true;
    for (int round = 0; round < kRounds; ++round) {
        // Connecting is not part of either figure: the tree loads over the system's open link.
        const PlainFetch fetch = FetchPlainTimed(target.dataSource, select, 0);
        plainRows = fetch.rows;
        plain += fetch.seconds;
        auto start = BenchClock::now();
        CStdTree tree;
        ok = ok && tree.LoadTree(&system, "BIG", "T5K");
        segments = tree.GetSegmentCount();
        ours += SecondsSince(start);
    }
    std::printf("%s, transaction of %ld usage rows, mean of %d rounds%s\n", driver, kRows, kRounds,
                ok && segments == kRows ? "" : " (FAILED)");
    PrintComparison("plain fetch of the view's rows:", plainRows, plain / kRounds,
                    "CStdTree::LoadTree:", segments, ours / kRounds);
    system.Disconnect();
}

} // namespace

int main() {
    return RunClientBench("vlbench-stdtree", "STDTREE", Run);
}
