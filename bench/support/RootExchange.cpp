#include "bench/support/RootExchange.h"

#include "bench/support/BenchSystem.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "exchange/EIFile.h"
#include "exchange/EIImport.h"
#include "exchange/ExportLayout.h"
#include "tests/support/RootObjects.h"

namespace {
constexpr int kCodeList = 304;
}

bool ExportRootToFile(CEDILogicalDB& system, int kind, const std::string& key, const std::string& path) {
    CEIFile file;
    if (!file.OpenPath(path, TRUE) || !file.PrepareFile(nullptr, kLayoutTagged))
        return false;
    const bool exported = ExportRoot(system, kind, key, {kCodeList}, file);
    file.Close();
    return exported;
}

TimedImport ImportTimed(CEDILogicalDB& system, int kind, const std::string& path) {
    TimedImport run;
    CEIFile file;
    if (!file.OpenImport(path))
        return run;
    run.opened = true;
    CEDIDatabase& database = *system.GetDatabaseFor(kind);
    database.SetStatementObserver([&](const std::string&) { ++run.statements; });
    const auto start = BenchClock::now();
    CEIImport importer;
    run.imported = importer.ImportObject(&file, &system, -1) != FALSE;
    run.seconds = SecondsSince(start);
    database.SetStatementObserver({});
    file.Close();
    return run;
}
