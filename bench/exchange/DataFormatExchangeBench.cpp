// Import and export speed of a data format dictionary of 1,250, 2,500 and 5,000 records with ten fields
// each: the export walk writing it from a system, CEIImport::ImportObject storing it into an empty system,
// against plain prepared INSERTs of the same rows in one transaction (a row per execution, and as parameter
// arrays of the client's batch size) and a plain read of them, over three
// rounds. On SQLite always, on PostgreSQL when the cluster script of tests/support can start a server.
// Prints each round's times and ratios, their lowest, median and highest, the statements the import sent and
// the growth of the medians from one size to the next.
//   bench_dataformat_exchange
#include "bench/support/BenchSystem.h"
#include "bench/support/BenchTargets.h"
#include "bench/support/CancelEveryBox.h"
#include "bench/support/PlainCopy.h"
#include "bench/support/RootExchange.h"
#include "core/EDILogicalDB.h"
#include "platform/odbc/Database.h"
#include "shell/CompositionRoot.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kDictionary = 400;
constexpr int kFieldsPerRecord = 10;
constexpr int kSizes[] = {1250, 2500, 5000};
// The tables the dictionary fills, parents before members.
constexpr const char* kTables[] = {"EDIADFDICT", "EDIADFRECIDINFO", "EDIADFRECORD", "EDIADFRECMEM",
                                   "EDIADFFIELD"};

std::string Series(int count) {
    return "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
           std::to_string(count) + ") ";
}

// The dictionary DF of `records` records, each with its own ten fields.
void FillDictionary(CDatabase& db, int records) {
    db.ExecuteSQL("INSERT INTO EDIADFDICT (DICTIONARYNAME, DESCRIPT) VALUES ('DF', 'Bench')");
    db.ExecuteSQL(
        "INSERT INTO EDIADFRECIDINFO (RECIDINFONAME, DESCRIPT, ADFTYPE, RECIDPOS, RECIDLEN, RECIDTYPE) "
        "VALUES ('RID1', 'Ids', 0, 1, 3, 'AN')");
    db.ExecuteSQL(
        "INSERT INTO EDIADFRECORD (DICTIONARYNAME, RECORDNAME, RECIDINFONAME, DESCRIPT, RECORDID) " +
        Series(records) + "SELECT 'DF', 'R' || i, 'RID1', 'Record ' || i, 'B' || i FROM n");
    for (int field = 1; field <= kFieldsPerRecord; ++field) {
        const std::string name = "'F' || i || '_" + std::to_string(field) + "'";
        db.ExecuteSQL("INSERT INTO EDIADFRECMEM (DICTIONARYNAME, RECORDNAME, SEQNUM, MEMBERNAME, MEMBERTYPE, "
                      "MAXUSE) " +
                      Series(records) + "SELECT 'DF', 'R' || i, " + std::to_string(field) + ", " + name +
                      ", 'FIELD', 1 FROM n");
        db.ExecuteSQL("INSERT INTO EDIADFFIELD (DICTIONARYNAME, FIELDNAME, DATATYPE, FIELDLEN, SENDMAP, "
                      "RECEIVEMAP) " +
                      Series(records) + "SELECT 'DF', " + name + ", 'AN', " + std::to_string(field) +
                      ", 0, 0 FROM n");
    }
}

std::vector<TableCopy> ReadDictionary(CDatabase& db, const std::string& qualifier) {
    std::vector<TableCopy> copies;
    for (const char* table : kTables)
        copies.push_back(ReadTable(db, table, qualifier));
    return copies;
}

constexpr int kRounds = 3;

using TargetOf = std::function<BenchTarget(const std::string& name)>;

// One size on one driver, round after round, each round in systems of its own: the import of the file into
// an empty system and its export from there, against the baselines on another (INSERTs of the rows read
// from the source, then a read of them back), taken in turn so neither always meets the other's caches.
BenchRounds Measure(const char* driver, int records, const std::string& path, const std::string& folder,
                    const TargetOf& targetOf, std::vector<TableCopy>& copies) {
    std::printf("%s, %d records\n", driver, records);
    BenchRounds rounds;
    for (int round = 1; round <= kRounds; ++round) {
        const std::string suffix = std::to_string(records) + "R" + std::to_string(round);
        const BenchTarget imported = targetOf("IMPORTED" + suffix);
        const BenchTarget plain = targetOf("PLAIN" + suffix);
        double exportSeconds = 0;
        bool exported = false;
        double readSeconds = 0;
        long readRows = 0;
        const ImportRound figures = RunImportRound(
            round, kDictionary, path, imported, plain, targetOf("ARRAYS" + suffix), copies,
            [&](CEDILogicalDB& system) {
                const auto start = BenchClock::now();
                exported = ExportRootToFile(system, kDictionary, "DF", folder + "/again.eif");
                exportSeconds = SecondsSince(start);
            },
            [&](CDatabase& target) {
                const auto start = BenchClock::now();
                for (const TableCopy& copy : ReadDictionary(target, plain.qualifier))
                    readRows += long(copy.rows.size());
                readSeconds = SecondsSince(start);
            });
        const TimedImport& run = figures.import;
        if (!run.imported || !exported)
            std::printf("round %d: the %s FAILED\n", round, run.imported ? "export" : "import");
        if (round == 1)
            std::printf("%ld rows; the import sent %ld statements\n", readRows, run.statements);
        rounds.Add("import s", run.seconds);
        rounds.Add("plain prepared INSERTs s", figures.insertSeconds);
        rounds.Add("import / INSERTs", run.seconds / figures.insertSeconds);
        rounds.Add("plain INSERT arrays s", figures.arraysSeconds);
        rounds.Add("import / arrays", run.seconds / figures.arraysSeconds);
        rounds.Add("export s", exportSeconds);
        rounds.Add("plain read s", readSeconds);
        rounds.Add("export / read", exportSeconds / readSeconds);
        rounds.PrintRound(round);
    }
    rounds.PrintRanges();
    return rounds;
}

// Each figure's median at one size over its median at the size before.
void PrintGrowth(const char* driver, const std::vector<BenchRounds>& sizes) {
    const auto growth = [&](std::size_t i, const char* figure) {
        return sizes[i].MedianOf(figure) / sizes[i - 1].MedianOf(figure);
    };
    for (std::size_t i = 1; i < sizes.size(); ++i)
        std::printf("%s growth of the medians %d -> %d records: import x%.2f (arrays x%.2f), export x%.2f "
                    "(plain x%.2f)\n",
                    driver, kSizes[i - 1], kSizes[i], growth(i, "import s"),
                    growth(i, "plain INSERT arrays s"), growth(i, "export s"), growth(i, "plain read s"));
}

} // namespace

int main() {
    const BenchFolder bench("vlbench-dataformat");
    if (!bench.IsReady())
        return 1;
    const std::string& folder = bench.Path();
    ComposeClientParts();
    CancelEveryBox boxes;

    std::vector<std::string> paths;
    std::vector<std::vector<TableCopy>> copies;
    for (const int records : kSizes) {
        const std::string name = "SOURCE" + std::to_string(records);
        const BenchTarget source = SqliteTarget(folder, name);
        const std::string path = folder + "/dictionary" + std::to_string(records) + ".eif";
        CDatabase db;
        db.OpenEx(source.connect);
        FillDictionary(db, records);
        CEDILogicalDB system;
        if (!system.SetDefinition(source.dataSource, source.dataSource) ||
            !ExportRootToFile(system, kDictionary, "DF", path)) {
            std::fprintf(stderr, "the dictionary of %d records cannot be exported\n", records);
            return 1;
        }
        paths.push_back(path);
        copies.push_back(ReadDictionary(db, ""));
    }

    const auto measureAll = [&](const char* driver, const TargetOf& targetOf) {
        std::vector<BenchRounds> sizes;
        for (std::size_t i = 0; i < std::size(kSizes); ++i)
            sizes.push_back(Measure(driver, kSizes[i], paths[i], folder, targetOf, copies[i]));
        PrintGrowth(driver, sizes);
    };
    measureAll("SQLite", [&](const std::string& name) { return SqliteTarget(folder, name); });
    RunOnPostgres(folder, "PGSERVER", [&](const BenchTarget& server) {
        measureAll("PostgreSQL", [&](const std::string& name) {
            return PostgresTarget(folder, server.connect, "PG" + name);
        });
    });
    return 0;
}
