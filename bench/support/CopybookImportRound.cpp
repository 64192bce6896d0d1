/*
 * Measures a copybook import against plain array INSERTs of the rows it stored. RunRound puts the
 * touched tables back, imports on a newly opened system, reads the stored rows, clears them and
 * times their plain insertion. The table copies passed in must have been read before the first
 * import, since each round starts from them. Times and counts gather in one Round, whose
 * `complete` stays false when a step of the import fails.
 */
#include "bench/support/CopybookImportRound.h"

#include "bench/support/RoundTrips.h"

#include "bench/support/StatementTable.h"
#include "copybook/CopybookParser.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObject.h"
#include "dataformat/ADFCopybookObjects.h"
#include "dataformat/ADFDictionaryObject.h"
#include "objmgr/EDIObManager.h"
#include "platform/odbc/Database.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>

namespace copybookbench {
namespace {

namespace fs = std::filesystem;

// Used both to load the dictionary and to pick the database whose statements are counted, so the
// two uses must stay in step.
constexpr int kDictionaryKind = 400;
// The rows the client sends in one execution of a batched INSERT.
constexpr int kBatchRows = 500;
// The tables the import writes, in the order the plain baseline inserts them.
constexpr const char* kWrittenTables[] = {"EDIADFHEADER", "EDIADFRECORD", "EDIADFFIELD", "EDIADFHDRMEM",
                                          "EDIADFRECMEM", "EDIPSTD",      "EDIPSTV"};
// The import also marks these.
constexpr const char* kMarkedTables[] = {"EDIADFDICT", "EDIADFRECIDINFO"};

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
    // Every table in the copies is cleared, even one whose copy has no rows. Without this the rows
    // of the last import would still be there when the old ones are inserted.
    DeleteRows(db, qualifier, tables);
    InsertPlainArrays(db, qualifier, copies, kBatchRows);
}

// The statements are counted from the save on.
void Import(CEDILogicalDB& system, const fs::path& copybook, Round& round, long& total) {
    auto start = BenchClock::now();
    CCopybookParser parser;
    const int status = parser.Parse(copybook.c_str());
    round.parse = SecondsSince(start);
    // These are plain pointers to items the parser owns, so the parser must outlive the objects
    // that use them.
    std::vector<const CCopybookItem*> items;
    for (const auto& item : *parser.GetItems())
        items.push_back(item.get());

    auto manager = std::make_unique<CEDIObManager>();
    // The unique_ptr already deletes the manager, so its automatic deletion has to stay off.
    manager->m_bAutoDelete = FALSE;
    const std::string dictionary = kDictionary;
    // The calls depend on their order, and the first that fails skips the rest: set up, select the
    // dictionary by its key, load it, open it for editing. On failure the round is left
    // incomplete.
    if (status != kStatusOk || !manager->Init(&system, kDictionaryKind, nullptr) ||
        !manager->InitSelectionKeys(nullptr, nullptr, FALSE) || !manager->AddSelection({&dictionary}) ||
        !manager->LoadFirst(FALSE) || !manager->GetObject()->OpenForEdit()) {
        std::fprintf(stderr, "the copybook or the dictionary cannot be opened\n");
        return;
    }
    // A reference cast throws std::bad_cast if the loaded object is of another type.
    auto& object = dynamic_cast<CADFDictionaryObject&>(*manager->GetObject());
    CADFCopybookObjects objects;
    if (!objects.Open(object, object.GetCurrentRow()))
        return;
    objects.SetItems(items);
    // Drops the round trips spent on loading the dictionary, so that the figure taken after the
    // save covers creation and save only.
    roundtrips::Take();
    start = BenchClock::now();
    const BOOL made =
        objects.CreateCopybookObjects({kDictionary, "BENCHFMT", kRecordIds, true, "BENCH", "1"});
    round.create = SecondsSince(start);
    // The observer has been counting since the system was opened. Clearing here limits the
    // statement counts to the save, while the round trips also include the creation.
    round.saveStatementsByTable.clear();
    total = 0;
    start = BenchClock::now();
    // When the creation failed, the save is skipped and the round stays incomplete.
    round.complete = made && manager->SaveObject(FALSE, FALSE);
    round.save = SecondsSince(start);
    round.oursRoundTrips = roundtrips::Take();
    objects.Close();
}

} // namespace

void WriteCopybook(const fs::path& path) {
    std::ofstream out(path);
    for (int r = 1; r <= kRecords; ++r) {
        char record[32];
        std::snprintf(record, sizeof record, "R%03d", r);
        out << "       01 " << record << "-REC.\n";
        // Odd fields are text and even ones packed decimals. Field 5 is thus X(8) and field 10
        // COMP-3, both followed by an ON and an OFF value; a level 88 entry belongs to the item
        // before it, so it must come right after its field.
        for (int f = 1; f <= kFieldsPerRecord; ++f) {
            out << "          05 " << record << "-F" << f
                << (f % 2 ? " PIC X(8).\n" : " PIC S9(5)V99 COMP-3.\n");
            if (f % kCodeListEvery == 0)
                out << "             88 " << record << "-F" << f << "-ON VALUE 1.\n"
                    << "             88 " << record << "-F" << f << "-OFF VALUE 0.\n";
        }
    }
}

std::vector<TableCopy> ReadTouchedTables(CDatabase& db, const std::string& qualifier) {
    std::vector<std::string> tables(std::begin(kWrittenTables), std::end(kWrittenTables));
    // The marked tables are included because a restore has to undo the marks as well; the baseline
    // inserts only the written ones.
    tables.insert(tables.end(), std::begin(kMarkedTables), std::end(kMarkedTables));
    return ReadCopies(db, qualifier, tables);
}

Round RunRound(const BenchSystem& bench, CDatabase& db, const fs::path& copybook,
               const std::vector<TableCopy>& before) {
    Round round;
    const std::string& qualifier = bench.Qualifier();
    Restore(db, qualifier, before);
    {
        // The block closes the import's system before the stored rows are read back, so the
        // baseline does not run beside it.
        CEDILogicalDB system;
        if (!bench.Open(system))
            return round;
        long total = 0;
        system.GetDatabaseFor(kDictionaryKind)->SetStatementObserver([&](const std::string& sql) {
            ++round.saveStatementsByTable[StatementTable(sql)];
            ++total;
            roundtrips::CountStatement();
        });
        Import(system, copybook, round, total);
        // The observer refers to `total` and `round`, so the disconnect comes while both still
        // exist.
        system.Disconnect();
        round.saveStatements = total;
    }

    // The baseline writes the very rows the import stored, after they are read back and cleared.
    const std::vector<std::string> written(std::begin(kWrittenTables), std::end(kWrittenTables));
    const std::vector<TableCopy> stored = ReadCopies(db, qualifier, written);
    // The baseline needs the tables cleared, or it would insert rows that are already there.
    DeleteRows(db, qualifier, written);
    // Drops the trips of the reading and clearing above, which are not part of the baseline.
    roundtrips::Take();
    const auto start = BenchClock::now();
    const long plainRows = InsertPlainArrays(db, qualifier, stored, kBatchRows);
    round.plain = SecondsSince(start);
    round.plainRoundTrips = roundtrips::Take();
    for (const TableCopy& copy : stored)
        round.rows += long(copy.rows.size());
    // The comparison holds only for equal work: if the import stored 6,000 rows and the baseline
    // reports 5,999, the round counts as incomplete.
    round.complete = round.complete && plainRows == round.rows;
    return round;
}

} // namespace copybookbench
