// Import speed of a whole standard: a 20,000-record dictionary (transactions, segments, elements with
// their details and notes, code lists with their entries) written by the export walk, imported through
// CEIImport::ImportObject into an empty system, against plain prepared INSERTs of the same rows in one
// transaction (a row per execution, and as parameter arrays of the client's batch size), over three rounds.
// On SQLite always, on PostgreSQL when the cluster script of tests/support can start a server. Prints each
// round's times and ratios, their lowest, median and highest, and the statements the import sent (the row
// by row baseline sends one per row).
//   bench_import_standard
#include "bench/support/BenchSystem.h"
#include "bench/support/BenchTargets.h"
#include "bench/support/CancelEveryBox.h"
#include "bench/support/PlainCopy.h"
#include "bench/support/RootExchange.h"
#include "core/EDILogicalDB.h"
#include "platform/odbc/Database.h"
#include "shell/CompositionRoot.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kDictionary = 300;
constexpr int kTransactions = 200;
constexpr int kTransactionRows = 20;
constexpr int kSegments = 400;
constexpr int kSegmentRows = 12;
constexpr int kElements = 2000;
constexpr int kCodeLists = 100;
constexpr int kCodeListEntries = 80;
// The tables the standard fills, parents before members.
constexpr const char* kTables[] = {"EDISTDSTH", "EDISTDTXH", "EDISTDSGH", "EDISTDDEH", "EDIPSTD",
                                   "EDIPSTV",   "EDISTDTXD", "EDISTDSGD", "EDISTDTXN"};

void Execute(CDatabase& db, const std::string& sql) {
    db.ExecuteSQL(sql);
}

// The standard's rows in the source, set by set.
void FillStandard(CDatabase& db) {
    const auto series = [](int count) {
        return "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
               std::to_string(count) + ") ";
    };
    const auto padded = [](const char* prefix) {
        return std::string("'") + prefix + "' || substr('0000' || i, -4)";
    };
    Execute(db,
            "INSERT INTO EDISTDSTH (STDID, STDAC, STDVER, ENVNAME, DESCRIPT) VALUES ('BIG', 'X', '004010', "
            "'X', 'Twenty thousand records')");
    Execute(db, "INSERT INTO EDISTDTXH (STDID, TRNID, FNGRPID, DESCRIPT) " + series(kTransactions) +
                    "SELECT 'BIG', " + padded("T") + ", 'PO', 'Transaction ' || i FROM n");
    Execute(db, "INSERT INTO EDISTDSGH (STDID, SEGID, DESCRIPT) " + series(kSegments) + "SELECT 'BIG', " +
                    padded("S") + ", 'Segment ' || i FROM n");
    Execute(db, "INSERT INTO EDISTDDEH (STDID, DEID, DATATYPE, MINLEN, MAXLEN, CODELIST, DESCRIPT) " +
                    series(kElements) + "SELECT 'BIG', " + padded("E") + ", 'AN', 1, 35, CASE WHEN i <= " +
                    std::to_string(kCodeLists) + " THEN " + padded("C") + " END, 'Element ' || i FROM n");
    Execute(db, "INSERT INTO EDIPSTD (TBLID, TBLDSC, TBLTYPE, FLAGS, KEYLN, RECLN, NUMFLDS) " +
                    series(kCodeLists) + "SELECT " + padded("C") +
                    ", 'Codes ' || i, 'V', X'00', 5, 68, 2 FROM n");
    Execute(db, "INSERT INTO EDIPSTV (TBLID, ENTRY, FIELD) " + series(kCodeLists * kCodeListEntries) +
                    "SELECT 'C' || substr('0000' || ((i - 1) / " + std::to_string(kCodeListEntries) +
                    " + 1), -4), 'V' || i, 'Value ' || i FROM n");
    Execute(db, "INSERT INTO EDISTDTXD (STDID, TRNID, TABLENO, POSNO, SEGID, REQUIRED, MAXUSE, UNLIMMAXUSE, "
                "LOOPREP, UNLIMLOOPREP, LOOPLVL) " +
                    series(kTransactions * kTransactionRows) +
                    "SELECT 'BIG', 'T' || substr('0000' || ((i - 1) / " + std::to_string(kTransactionRows) +
                    " + 1), -4), 1, i, 'S' || substr('0000' || ((i - 1) % " + std::to_string(kSegments) +
                    " + 1), -4), 'M', 1, 0, 0, 0, 0 FROM n");
    Execute(db, "INSERT INTO EDISTDSGD (STDID, SEGID, POSNO, DEID, REQUIRED, MAXUSE) " +
                    series(kSegments * kSegmentRows) + "SELECT 'BIG', 'S' || substr('0000' || ((i - 1) / " +
                    std::to_string(kSegmentRows) + " + 1), -4), i, 'E' || substr('0000' || ((i - 1) % " +
                    std::to_string(kElements) + " + 1), -4), 'M', 1 FROM n");
    Execute(db, "INSERT INTO EDISTDTXN (STDID, TRNID, TABLENO, POSNO, NOTETYPE, PARAGRAPHNO, RELN01, RELN02, "
                "RELN03, RELN04, RELN05, NOTEDESC) " +
                    series(kTransactions) + "SELECT 'BIG', " + padded("T") +
                    ", 1, 1, 'N', 1, 0, 0, 0, 0, 0, 'Note' FROM n");
}

long CountRecords(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    long records = 0;
    for (std::string line; std::getline(in, line);)
        records += line.rfind("0C", 0) != 0 && line.rfind("000", 0) != 0 ? 1 : 0;
    return records;
}

std::vector<TableCopy> ReadStandard(CDatabase& source) {
    std::vector<TableCopy> copies;
    for (const char* table : kTables)
        copies.push_back(ReadTable(source, table));
    return copies;
}

constexpr int kRounds = 3;

using TargetOf = std::function<BenchTarget(const std::string& name)>;

// Round after round, each in empty systems of its own: the import of the file against plain prepared
// INSERTs of the same rows.
void Compare(const char* driver, const std::string& path, long records, const TargetOf& targetOf,
             std::vector<TableCopy>& copies) {
    std::printf("%s, %ld records\n", driver, records);
    BenchRounds rounds;
    for (int round = 1; round <= kRounds; ++round) {
        const std::string suffix = "R" + std::to_string(round);
        const ImportRound figures =
            RunImportRound(round, kDictionary, path, targetOf("IMPORTED" + suffix),
                           targetOf("PLAIN" + suffix), targetOf("ARRAYS" + suffix), copies);
        const TimedImport& run = figures.import;
        if (!run.imported)
            std::printf("round %d: the import FAILED\n", round);
        if (round == 1)
            std::printf("the import sent %ld statements\n", run.statements);
        rounds.Add("import s", run.seconds);
        rounds.Add("import records/s", double(records) / run.seconds);
        rounds.Add("plain prepared INSERTs s", figures.insertSeconds);
        rounds.Add("import / INSERTs", run.seconds / figures.insertSeconds);
        rounds.Add("plain INSERT arrays s", figures.arraysSeconds);
        rounds.Add("import / arrays", run.seconds / figures.arraysSeconds);
        rounds.PrintRound(round);
    }
    rounds.PrintRanges();
}

} // namespace

int main() {
    const BenchFolder bench("vlbench-import");
    if (!bench.IsReady())
        return 1;
    const std::string& folder = bench.Path();
    // What the program installs: strings, classes, the column exits and the import record reader.
    ComposeClientParts();
    CancelEveryBox boxes;

    // The source and its export file.
    const BenchTarget source = SqliteTarget(folder, "SOURCE");
    const std::string path = folder + "/standard.eif";
    {
        CDatabase db;
        db.OpenEx(source.connect);
        FillStandard(db);
        CEDILogicalDB system;
        if (!system.SetDefinition(source.dataSource, source.dataSource) ||
            !ExportRootToFile(system, kDictionary, "BIG", path)) {
            std::fprintf(stderr, "the standard cannot be exported\n");
            return 1;
        }
    }
    const long records = CountRecords(path);
    std::vector<TableCopy> copies;
    {
        CDatabase db;
        db.OpenEx(source.connect);
        copies = ReadStandard(db);
    }

    Compare(
        "SQLite", path, records, [&](const std::string& name) { return SqliteTarget(folder, name); }, copies);
    RunOnPostgres(folder, "PGSERVER", [&](const BenchTarget& server) {
        Compare(
            "PostgreSQL", path, records,
            [&](const std::string& name) { return PostgresTarget(folder, server.connect, "PG" + name); },
            copies);
    });
    return 0;
}
