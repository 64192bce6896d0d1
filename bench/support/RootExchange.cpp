/*
 * Exports an object to a file and times its import against two plain ways of inserting the same
 * rows. An import round runs the client's import and the plain inserts as two halves handed to a
 * shared helper together with the round number. The plain half inserts row by row and then in
 * arrays, each over its own connection. Callbacks for the caller run outside the timed spans.
 */
#include "bench/support/RootExchange.h"

#include "bench/support/BenchSystem.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "exchange/EIFile.h"
#include "exchange/EIImport.h"
#include "exchange/ExportLayout.h"
#include "platform/base/StrUtil.h"
#include "platform/odbc/Database.h"
#include "tests/support/RootObjects.h"

namespace {
constexpr int kCodeList = 304;
// Rows per execution of the client's batched INSERTs.
constexpr int kBatchRows = 500;
} // namespace

bool ExportRootToFile(CEDILogicalDB& system, int kind, const std::string& key, const std::string& path) {
    CEIFile file;
    if (!file.OpenPath(path, TRUE) || !file.PrepareFile(nullptr, kLayoutTagged))
        return false;
    const bool exported = ExportRoot(system, kind, key, {kCodeList}, file);
    file.Close();
    return exported;
}

TimedImport ImportTimed(CEDILogicalDB& system, int kind, const std::string& path, int rootType) {
    TimedImport run;
    CEIFile file;
    if (!file.OpenImport(path))
        return run;
    // Set before the search, so a file that opens but lacks the wanted root differs from one that
    // cannot be opened.
    run.opened = true;
    int sequence = -1;
    // The first object of the wanted type wins. With a negative root type nothing is searched and
    // the importer gets -1.
    for (const CEIFileKeyItem& item : file.GetObjectList())
        if (rootType >= 0 && sequence < 0 && item.objectType == rootType)
            sequence = item.position;
    if (rootType >= 0 && sequence < 0)
        return run;
    CEDIDatabase& database = *system.GetDatabaseFor(kind);
    // The observer refers to the local result, so it is removed below before the function returns.
    database.SetStatementObserver([&](const std::string&) { ++run.statements; });
    // Opening the file and finding the root are done by now and are not timed.
    const auto start = BenchClock::now();
    CEIImport importer;
    run.imported = importer.ImportObject(&file, &system, sequence) != FALSE;
    run.seconds = SecondsSince(start);
    database.SetStatementObserver({});
    file.Close();
    return run;
}

ImportRound RunImportRound(int round, int kind, const std::string& path, const BenchTarget& imported,
                           const BenchTarget& plain, const BenchTarget& arrays,
                           std::vector<TableCopy>& copies,
                           const std::function<void(CEDILogicalDB&)>& afterImport,
                           const std::function<void(CDatabase&)>& afterInsert) {
    ImportRound figures;
    RunInTurn(
        round,
        [&] {
            CDatabase target;
            target.OpenEx(plain.connect);
            const auto start = BenchClock::now();
            // Connecting is left out of the time. This call may mark texts in the shared copies as
            // zero-terminated, which the array insert accepts.
            InsertPlain(target, plain.qualifier, copies);
            figures.insertSeconds = SecondsSince(start);
            // Called for the row-by-row target only, before the array insert starts.
            if (afterInsert)
                afterInsert(target);
            CDatabase arraysTarget;
            arraysTarget.OpenEx(arrays.connect);
            const auto arraysStart = BenchClock::now();
            InsertPlainArrays(arraysTarget, arrays.qualifier, copies, kBatchRows);
            figures.arraysSeconds = SecondsSince(arraysStart);
        },
        [&] {
            CEDILogicalDB system;
            // On failure the import figures keep their defaults, while the plain half is still
            // measured.
            if (!system.SetDefinition(imported.dataSource, imported.dataSource,
                                      str::Lower(imported.qualifier)))
                return;
            figures.import = ImportTimed(system, kind, path);
            if (afterImport)
                afterImport(system);
        });
    return figures;
}
