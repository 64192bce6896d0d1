// CMigrateRelease: the maps an import leaves needing a compile. A data transformation map compiles, beside
// its own control string, one for each of its definitions (a data format's, a standard transaction's),
// kept in a table of its own that no data set carries: in the receiving system those strings are missing,
// so the host would run the map without them. The import marks each data transformation map it brought
// compile-required and names them at the end.
#include "core/EDILogicalDB.h"
#include "core/EDIObSet.h"
#include "core/TypedValue.h"
#include "exchange/MigrateRelease.h"
#include "objmgr/EDIObManager.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

#include <algorithm>
#include <unordered_set>

namespace {
constexpr int kMapHeader = 500;
constexpr int kMapIdColumn = 0;
constexpr int kCompileRequiredColumn = 10;
// Send and receive maps have no definition strings; every other map type transforms data.
constexpr const char* kTransformationMaps = "(MAPTYPE IS NULL OR MAPTYPE NOT IN ('S', 'R'))";

// The keys of the system's data transformation maps, in one statement.
BOOL ReadTransformationMaps(CEDILogicalDB* database, std::unordered_set<std::string>& maps) {
    // The map kind's object formats the keys as the import named the maps it stored.
    CEDIObManager manager;
    manager.m_bAutoDelete = FALSE;
    if (!manager.Init(database, kMapHeader, nullptr))
        return FALSE;
    CEDIObSet* set = database->GetSet(kMapHeader);
    if (set == nullptr)
        return FALSE;
    const std::vector<int> columns = {kMapIdColumn};
    const std::vector<int> types = {set->GetColumnType(kMapIdColumn)};
    const BOOL read = RunWithRetry(CMigrateRelease::kSourceName, __LINE__, [&] {
        maps.clear();
        if (!set->SetSelectColumns(columns) || !set->SetFilterText("") || !set->SetSortOrder({}, {}, TRUE) ||
            !set->AddFilterText(kTransformationMaps, {}, TRUE) ||
            !set->Open(CRecordset::forwardOnly, CRecordset::readOnly))
            return FALSE;
        std::vector<const void*> values;
        for (; !set->IsEOF(); set->MoveNext()) {
            set->GetCurrentValues(columns, values);
            maps.insert(manager.GetObject()->FormatKeyValues(values, types));
        }
        return TRUE;
    });
    database->ReleaseSet(set);
    return read;
}

BOOL MarkCompileRequired(CEDILogicalDB* database, const std::string& map) {
    CEDIObSet* set = database->GetSet(kMapHeader);
    if (set == nullptr)
        return FALSE;
    const LONG required = 1;
    set->ResetSQL();
    const BOOL marked = set->SetFilter({kMapIdColumn}, {tcText}, TRUE) && set->SetParameterValues({&map}) &&
                        set->SetFieldValue(kCompileRequiredColumn, tcFlag, &required, nullptr, nullptr) &&
                        set->ExecuteUpdateAll();
    database->ReleaseSet(set);
    return marked;
}
} // namespace

BOOL CMigrateRelease::MarkMapsToCompile(CEDILogicalDB* database) {
    // A run that finishes an earlier one cannot tell which maps that one brought: it marks them all.
    const bool finishing = m_nTablesToPass > 0;
    if (m_importedMaps.empty() && !finishing)
        return TRUE;
    std::unordered_set<std::string> transformation;
    if (!ReadTransformationMaps(database, transformation))
        return FALSE;
    std::vector<std::string> toCompile;
    if (finishing)
        toCompile.assign(transformation.begin(), transformation.end());
    else
        for (const std::string& map : m_importedMaps)
            if (transformation.contains(map))
                toCompile.push_back(map);
    std::sort(toCompile.begin(), toCompile.end());
    toCompile.erase(std::unique(toCompile.begin(), toCompile.end()), toCompile.end());
    if (toCompile.empty())
        return TRUE;
    if (!database->BeginTrans())
        return FALSE;
    for (const std::string& map : toCompile)
        if (!MarkCompileRequired(database, map)) {
            database->Rollback();
            return FALSE;
        }
    if (!database->CommitTrans())
        return FALSE;
    CMessageLog& log = GetMessageLog();
    log.AddStatusLine(
        "Maps that need a compile (the control strings of their definitions are not migrated):");
    for (const std::string& map : toCompile)
        log.AddStatusLine("        " + map);
    return TRUE;
}
