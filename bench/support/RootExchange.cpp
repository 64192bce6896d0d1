#include "bench/support/RootExchange.h"

#include "bench/support/BenchSystem.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "exchange/EIFile.h"
#include "exchange/EIImport.h"
#include "exchange/ExportLayout.h"
#include "objmgr/EDIObManager.h"

#include <vector>

namespace {
constexpr int kCodeList = 304;
}

bool ExportRoot(CEDILogicalDB& system, int kind, const std::string& key, const std::string& path) {
    CEIFile file;
    if (!file.OpenPath(path, TRUE) || !file.PrepareFile(nullptr, kLayoutTagged))
        return false;
    CEDIObManager manager;
    if (!manager.Init(&system, kind, nullptr))
        return false;
    CEDIObject& root = *manager.GetObject();
    const std::vector<const void*> values{&key};
    const std::vector<int> fields{0};
    const std::vector<int> types{tcText};
    if (!root.Open(&values, &fields, &types, nullptr, nullptr, nullptr, TRUE, TRUE, TRUE, TRUE))
        return false;
    ExportOptions options;
    root.AddExportType(1, kCodeList, options);
    ExportDonePairs done;
    ExportedKeys written;
    const bool exported =
        root.Export(kind, options, done, &written, &file, FALSE, FALSE) && file.WriteTrailer();
    root.CloseSet();
    for (CExportTypeItem* item : options)
        delete item;
    for (ExportDonePair* pair : done)
        delete pair;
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
