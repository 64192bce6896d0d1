// One round of the copybook import benchmark: a generated copybook of 200 records with 25 fields each (5,000
// fields, every fifth with two level-88 values that become a code list) imported into the dictionary as its
// page does it (the parse, the rows made from the items, the dictionary's save), on a system opened for the
// round, against plain ODBC that inserts the very rows the import stored, one prepared INSERT per table
// sending parameter arrays of as many rows as the client's batches, in one transaction.
#pragma once

#include "bench/support/BenchSystem.h"
#include "bench/support/PlainCopy.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

class CDatabase;

namespace copybookbench {

// The dictionary and record-ID information the import goes into; the benchmark writes them first.
inline constexpr const char* kDictionary = "BENCHDICT";
inline constexpr const char* kRecordIds = "BENCHIDS";
inline constexpr int kRecords = 200;
inline constexpr int kFieldsPerRecord = 25;
inline constexpr int kCodeListEvery = 5;

void WriteCopybook(const std::filesystem::path& path);

// The tables the import writes and marks: a round starts from their rows as they were before the first.
std::vector<TableCopy> ReadTouchedTables(CDatabase& db, const std::string& qualifier);

struct Round {
    bool complete = false;
    double parse = 0;
    double create = 0;
    double save = 0;
    double plain = 0; // the parameter-array INSERTs of the stored rows
    long rows = 0;
    long saveStatements = 0;
    std::map<std::string, long> saveStatementsByTable;
    long oursRoundTrips = 0; // the objects' creation and their save
    long plainRoundTrips = 0;
};

// Puts the touched tables back as `before`, imports the copybook on a system of its own (as a user who
// starts the client for the import) and times the baseline on the rows it stored.
Round RunRound(const BenchSystem& bench, CDatabase& db, const std::filesystem::path& copybook,
               const std::vector<TableCopy>& before);

} // namespace copybookbench
