// Import and export speed of a data format dictionary of 1,250, 2,500 and 5,000 records with ten fields
// each: the export walk writing it from a system, CEIImport::ImportObject storing it into an empty system,
// against plain prepared INSERTs of the same rows in one transaction and a plain read of them. On SQLite
// always, on PostgreSQL when the cluster script of tests/support can start a server. Prints each time, the
// statements the import sent, the ratios to the baselines and the growth from one size to the next.
//   bench_dataformat_exchange
#include "bench/support/BenchSystem.h"
#include "bench/support/BenchTargets.h"
#include "bench/support/CancelEveryBox.h"
#include "bench/support/PlainCopy.h"
#include "bench/support/RootExchange.h"
#include "core/EDILogicalDB.h"
#include "platform/base/StrUtil.h"
#include "platform/odbc/Database.h"
#include "shell/CompositionRoot.h"

#include <cstdio>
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

struct Figures {
    double import = 0;
    double plainInsert = 0;
    double exportWalk = 0;
    double plainRead = 0;
};

// One size on one driver: the import of the file into `imported`, its export from there, and the baselines
// on `plain` (INSERTs of the rows read from the source, then a read of them back).
Figures Measure(const char* driver, int records, const std::string& path, const std::string& folder,
                const BenchTarget& imported, const BenchTarget& plain, std::vector<TableCopy> copies) {
    Figures figures;
    CEDILogicalDB system;
    if (!system.SetDefinition(imported.dataSource, imported.dataSource, str::Lower(imported.qualifier))) {
        std::fprintf(stderr, "%s: the target system cannot be opened\n", driver);
        return figures;
    }
    const TimedImport run = ImportTimed(system, kDictionary, path);
    if (!run.opened)
        return figures;
    figures.import = run.seconds;
    auto start = BenchClock::now();
    const bool exportedOk = ExportRootToFile(system, kDictionary, "DF", folder + "/again.eif");
    figures.exportWalk = SecondsSince(start);
    system.Disconnect();

    CDatabase target;
    target.OpenEx(plain.connect);
    start = BenchClock::now();
    const long plainRows = InsertPlain(target, plain.qualifier, copies);
    figures.plainInsert = SecondsSince(start);
    start = BenchClock::now();
    long readRows = 0;
    for (const TableCopy& copy : ReadDictionary(target, plain.qualifier))
        readRows += long(copy.rows.size());
    figures.plainRead = SecondsSince(start);

    std::printf("%s, %d records (%ld rows)\n", driver, records, plainRows);
    std::printf("  import: %.3f s, %ld statements%s; plain prepared INSERTs: %.3f s; ratio %.2f\n",
                figures.import, run.statements, run.imported ? "" : " (FAILED)", figures.plainInsert,
                figures.import / figures.plainInsert);
    std::printf("  export: %.3f s%s; plain read of %ld rows: %.3f s; ratio %.2f\n", figures.exportWalk,
                exportedOk ? "" : " (FAILED)", readRows, figures.plainRead,
                figures.exportWalk / figures.plainRead);
    return figures;
}

void PrintGrowth(const char* driver, const std::vector<Figures>& runs) {
    for (std::size_t i = 1; i < runs.size(); ++i)
        std::printf("%s growth %d -> %d records: import x%.2f (plain x%.2f), export x%.2f (plain x%.2f)\n",
                    driver, kSizes[i - 1], kSizes[i], runs[i].import / runs[i - 1].import,
                    runs[i].plainInsert / runs[i - 1].plainInsert,
                    runs[i].exportWalk / runs[i - 1].exportWalk, runs[i].plainRead / runs[i - 1].plainRead);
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

    std::vector<Figures> sqlite;
    for (std::size_t i = 0; i < std::size(kSizes); ++i) {
        const std::string size = std::to_string(kSizes[i]);
        sqlite.push_back(Measure("SQLite", kSizes[i], paths[i], folder,
                                 SqliteTarget(folder, "IMPORTED" + size),
                                 SqliteTarget(folder, "PLAIN" + size), copies[i]));
    }
    PrintGrowth("SQLite", sqlite);
    RunOnPostgres(folder, "PGIMPORTED1250", [&](const BenchTarget& first) {
        std::vector<Figures> postgres;
        for (std::size_t i = 0; i < std::size(kSizes); ++i) {
            const std::string size = std::to_string(kSizes[i]);
            const BenchTarget imported =
                i == 0 ? first : PostgresTarget(folder, first.connect, "PGIMPORTED" + size);
            postgres.push_back(Measure("PostgreSQL", kSizes[i], paths[i], folder, imported,
                                       PostgresTarget(folder, first.connect, "PGPLAIN" + size), copies[i]));
        }
        PrintGrowth("PostgreSQL", postgres);
    });
    return 0;
}
