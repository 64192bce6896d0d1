// Importing a generated copybook of 200 records with 25 fields each (5,000 fields, every fifth with two
// level-88 values that become a code list) into a dictionary as its page does: the parse, the rows made
// from the items, and the dictionary's save (the old rows cleared, the new ones written in one transaction);
// against the same rows written by one prepared INSERT per table in one transaction. Prints the times of
// the three steps, the statements the save sent (by table) and the ratio.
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
            out << "          05 " << record << "-F" << f << (f % 2 ? " PIC X(8).\n" : " PIC S9(5)V99 COMP-3.\n");
            if (f % kCodeListEvery == 0)
                out << "             88 " << record << "-F" << f << "-ON VALUE 1.\n"
                    << "             88 " << record << "-F" << f << "-OFF VALUE 0.\n";
        }
    }
}

} // namespace

int main() {
    BenchSystem bench;
    if (!bench.IsReady())
        return 1;
    {
        CDatabase db;
        db.Open(BenchSystem::DataSource());
        DataFormatFixture fixture(db, "");
        fixture.Dictionary(kDictionary);
        fixture.RecordIdInfo(kRecordIds, true);
    }
    const fs::path folder = fs::temp_directory_path() / ("vl-copybook-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path copybook = folder / "BENCH.CBL";
    WriteCopybook(copybook);

    CEDILogicalDB system;
    if (!OpenBenchSystem(system))
        return 1;
    std::map<std::string, long> statements;
    long total = 0;
    system.GetDatabaseFor(kDictionaryKind)->SetStatementObserver([&](const std::string& sql) {
        ++statements[StatementTable(sql)];
        ++total;
    });

    auto start = BenchClock::now();
    CCopybookParser parser;
    const int status = parser.Parse(copybook.c_str());
    const double parse = SecondsSince(start);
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
        return 1;
    }
    auto& object = dynamic_cast<CADFDictionaryObject&>(*manager->GetObject());
    CADFCopybookObjects objects;
    if (!objects.Open(object, object.GetCurrentRow()))
        return 1;
    objects.SetItems(items);
    statements.clear();
    total = 0;
    start = BenchClock::now();
    const BOOL made =
        objects.CreateCopybookObjects({kDictionary, "BENCHFMT", kRecordIds, true, "BENCH", "1"});
    const double create = SecondsSince(start);
    start = BenchClock::now();
    const BOOL saved = made && manager->SaveObject(FALSE, FALSE);
    const double save = SecondsSince(start);
    objects.Close();
    manager.reset();
    system.Disconnect();
    fs::remove_all(folder);

    // The baseline writes the very rows the import stored, after they are read back and cleared.
    CDatabase db;
    db.Open(BenchSystem::DataSource());
    std::vector<TableCopy> copies;
    for (const char* table : kWrittenTables) {
        copies.push_back(ReadTable(db, table));
        db.ExecuteSQL(std::string("DELETE FROM ") + table);
    }
    start = BenchClock::now();
    const long plainRows = InsertPlain(db, "", copies);
    const double plain = SecondsSince(start);
    db.Close();

    const double ours = parse + create + save;
    std::printf("copybook import: %d records, %d fields (%d code lists)\n", kRecords, kRecords * kFieldsPerRecord,
                kRecords * kFieldsPerRecord / kCodeListEvery);
    std::printf("    parse %.3f s, rows made %.3f s, save %.3f s: %.3f s, %ld statements in the save:\n", parse,
                create, save, ours, total);
    for (const auto& [table, count] : statements)
        std::printf("        %-16s %ld\n", table.c_str(), count);
    std::printf("plain prepared INSERTs of the same %ld rows in one transaction: %.3f s, %zu statements\n",
                plainRows, plain, copies.size());
    std::printf("ratio import / plain inserts: %.2f (save alone %.2f)\n", ours / plain, save / plain);
    return saved ? 0 : 1;
}
