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
#include "bench/support/PlainCopy.h"
#include "bench/support/StatementTable.h"
#include "copybook/CopybookParser.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObject.h"
#include "dataformat/ADFCopybookObjects.h"
#include "dataformat/ADFDictionaryObject.h"
#include "objmgr/EDIObManager.h"
#include "platform/odbc/Database.h"
#include "tests/support/DataFormatFixture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int kDictionaryKind = 400;
constexpr const char* kDictionary = "BENCHDICT";
constexpr const char* kRecordIds = "BENCHIDS";
constexpr int kRecords = 200;
constexpr int kFieldsPerRecord = 25;
constexpr int kCodeListEvery = 5;
// The rows the client sends in one execution of a batched INSERT.
constexpr int kBatchRows = 500;
// The tables the import writes, in the order the plain baseline inserts them.
constexpr const char* kWrittenTables[] = {"EDIADFHEADER", "EDIADFRECORD", "EDIADFFIELD", "EDIADFHDRMEM",
                                          "EDIADFRECMEM", "EDIPSTD",      "EDIPSTV"};

void WriteCopybook(const fs::path& path) {
    std::ofstream out(path);
    for (int r = 1; r <= kRecords; ++r) {
        char record[32];
        std::snprintf(record, sizeof record, "R%03d", r);
        out << "       01 " << record << "-REC.\n";
        for (int f = 1; f <= kFieldsPerRecord; ++f) {
            out << "          05 " << record << "-F" << f
                << (f % 2 ? " PIC X(8).\n" : " PIC S9(5)V99 COMP-3.\n");
            if (f % kCodeListEvery == 0)
                out << "             88 " << record << "-F" << f << "-ON VALUE 1.\n"
                    << "             88 " << record << "-F" << f << "-OFF VALUE 0.\n";
        }
    }
}

// The rows of the tables as they stand.
std::vector<TableCopy> ReadCopies(CDatabase& db, const std::string& qualifier,
                                  const std::vector<std::string>& tables) {
    std::vector<TableCopy> copies;
    for (const std::string& table : tables)
        copies.push_back(ReadTable(db, table, qualifier));
    return copies;
}

// The tables of the copies hold exactly their rows.
void Restore(CDatabase& db, const std::string& qualifier, const std::vector<TableCopy>& copies) {
    std::vector<std::string> tables;
    for (const TableCopy& copy : copies)
        tables.push_back(copy.table);
    DeleteRows(db, qualifier, tables);
    InsertPlainArrays(db, qualifier, copies, kBatchRows);
}

struct Import {
    bool saved = false;
    double parse = 0;
    double create = 0;
    double save = 0;
};

// The statements are counted from the save on.
Import RunImport(CEDILogicalDB& system, const fs::path& copybook, std::map<std::string, long>& statements,
                 long& total) {
    Import import;
    auto start = BenchClock::now();
    CCopybookParser parser;
    const int status = parser.Parse(copybook.c_str());
    import.parse = SecondsSince(start);
    std::vector<const CCopybookItem*> items;
    for (const auto& item : *parser.GetItems())
        items.push_back(item.get());

    auto manager = std::make_unique<CEDIObManager>();
    manager->m_bAutoDelete = FALSE;
    const std::string dictionary = kDictionary;
    if (status != kStatusOk || !manager->Init(&system, kDictionaryKind, nullptr) ||
        !manager->InitSelectionKeys(nullptr, nullptr, FALSE) || !manager->AddSelection({&dictionary}) ||
        !manager->LoadFirst(FALSE) || !manager->GetObject()->OpenForEdit()) {
        std::fprintf(stderr, "the copybook or the dictionary cannot be opened\n");
        return import;
    }
    auto& object = dynamic_cast<CADFDictionaryObject&>(*manager->GetObject());
    CADFCopybookObjects objects;
    if (!objects.Open(object, object.GetCurrentRow()))
        return import;
    objects.SetItems(items);
    start = BenchClock::now();
    const BOOL made =
        objects.CreateCopybookObjects({kDictionary, "BENCHFMT", kRecordIds, true, "BENCH", "1"});
    import.create = SecondsSince(start);
    statements.clear();
    total = 0;
    start = BenchClock::now();
    import.saved = made && manager->SaveObject(FALSE, FALSE);
    import.save = SecondsSince(start);
    objects.Close();
    return import;
}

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
    std::vector<std::string> restored(std::begin(kWrittenTables), std::end(kWrittenTables));
    restored.insert(restored.end(), {"EDIADFDICT", "EDIADFRECIDINFO"});
    const std::vector<TableCopy> before = ReadCopies(db, qualifier, restored);
    const fs::path folder = fs::temp_directory_path() / ("vl-copybook-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path copybook = folder / "BENCH.CBL";
    WriteCopybook(copybook);

    std::map<std::string, long> statements;
    long total = 0;
    std::printf("%s: copybook import of %d records, %d fields (%d code lists), %d rounds\n",
                bench.DriverName(), kRecords, kRecords * kFieldsPerRecord,
                kRecords * kFieldsPerRecord / kCodeListEvery, options.rounds);

    BenchRounds rounds;
    bool complete = true;
    for (int round = 1; round <= options.rounds; ++round) {
        Restore(db, qualifier, before);
        // Every round on a system of its own, as a user who starts the client for the import.
        CEDILogicalDB system;
        if (!bench.Open(system))
            return 1;
        system.GetDatabaseFor(kDictionaryKind)->SetStatementObserver([&](const std::string& sql) {
            ++statements[StatementTable(sql)];
            ++total;
        });
        const Import import = RunImport(system, copybook, statements, total);
        system.Disconnect();
        const std::map<std::string, long> saveStatements = statements;
        const long saveTotal = total;

        // The baseline writes the very rows the import stored, after they are read back and cleared.
        const std::vector<TableCopy> stored =
            ReadCopies(db, qualifier, {std::begin(kWrittenTables), std::end(kWrittenTables)});
        DeleteRows(db, qualifier, {std::begin(kWrittenTables), std::end(kWrittenTables)});
        const auto start = BenchClock::now();
        const long plainRows = InsertPlainArrays(db, qualifier, stored, kBatchRows);
        const double plain = SecondsSince(start);
        long rows = 0;
        for (const TableCopy& copy : stored)
            rows += long(copy.rows.size());
        complete = complete && import.saved && plainRows == rows;

        const double whole = import.parse + import.create + import.save;
        rounds.Add("parse s", import.parse);
        rounds.Add("rows made s", import.create);
        rounds.Add("save s", import.save);
        rounds.Add("plain parameter arrays s", plain);
        rounds.Add("ratio save / plain", import.save / plain);
        rounds.Add("ratio import / plain", whole / plain);
        rounds.Add("rows stored", double(rows));
        rounds.Add("save statements", double(saveTotal));
        rounds.PrintRound(round);
        if (round == 1) {
            for (const auto& [table, count] : saveStatements)
                std::printf("    %-16s %ld\n", table.c_str(), count);
            std::printf("    all              %ld statements for %ld rows\n", saveTotal, rows);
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
