// Importing a generated copybook of 200 records with 25 fields each (5,000 fields, every fifth with two
// level-88 values that become a code list) into a dictionary as its page does: the parse, the rows made
// from the items, and the dictionary's save (the old rows cleared, the new ones written in one transaction);
// against plain ODBC that inserts the very rows the import stored, one prepared INSERT per table sending
// parameter arrays of as many rows as the client's batches, in one transaction. Both run in turn for every
// round, each on the dictionary as it was before the import; each round prints the three steps' times, the
// ratios of the save and of the whole import to the baseline and the statements the save sent (by table in
// the first round); the end prints each figure's range and median.
//   bench_dataformat_copybook_import [pg] [rounds=N]
#include "bench/support/BenchSystem.h"
#include "bench/support/CopybookImportRound.h"
#include "platform/odbc/Database.h"
#include "tests/support/DataFormatFixture.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace copybookbench;

int Run(const BenchOptions& options) {
    BenchSystem bench(options.driver);
    if (!bench.IsReady())
        return 1;
    const std::string& qualifier = bench.Qualifier();
    CDatabase db;
    db.Open(BenchSystem::DataSource());
    {
        DataFormatFixture fixture(db, qualifier);
        fixture.Dictionary(kDictionary);
        fixture.RecordIdInfo(kRecordIds, true);
    }
    // The import also marks the dictionary: every round starts from the dictionary as it was.
    const std::vector<TableCopy> before = ReadTouchedTables(db, qualifier);
    const fs::path folder = fs::temp_directory_path() / ("vl-copybook-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path copybook = folder / "BENCH.CBL";
    WriteCopybook(copybook);

    std::printf("%s: copybook import of %d records, %d fields (%d code lists), %d rounds\n",
                bench.DriverName(), kRecords, kRecords * kFieldsPerRecord,
                kRecords * kFieldsPerRecord / kCodeListEvery, options.rounds);

    BenchRounds rounds;
    bool complete = true;
    for (int n = 1; n <= options.rounds; ++n) {
        const Round round = RunRound(bench, db, copybook, before);
        complete = complete && round.complete;
        const double whole = round.parse + round.create + round.save;
        rounds.Add("parse s", round.parse);
        rounds.Add("rows made s", round.create);
        rounds.Add("save s", round.save);
        rounds.Add("plain parameter arrays s", round.plain);
        rounds.Add("ratio save / plain", round.save / round.plain);
        rounds.Add("ratio import / plain", whole / round.plain);
        rounds.Add("rows stored", double(round.rows));
        rounds.Add("save statements", double(round.saveStatements));
        rounds.PrintRound(n);
        if (n == 1) {
            for (const auto& [table, count] : round.saveStatementsByTable)
                std::printf("    %-16s %ld\n", table.c_str(), count);
            std::printf("    all              %ld statements for %ld rows\n", round.saveStatements,
                        round.rows);
        }
    }
    rounds.PrintRanges();
    db.Close();
    fs::remove_all(folder);
    return complete ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    return RunBench(argc, argv, &Run);
}
