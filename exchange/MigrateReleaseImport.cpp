// CMigrateRelease: the import side. Only a completely exported data set is imported, table file by table
// file in the data set's order, each file in one transaction of its own.
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/ObjectRegistry.h"
#include "exchange/ConfigDataSetTable.h"
#include "exchange/CusttimeDataSetTable.h"
#include "exchange/EIImport.h"
#include "exchange/MigrateRelease.h"
#include "exchange/MigrationEntryNumbers.h"
#include "exchange/MigrationSystems.h"
#include "exchange/RuntimeDataSetTable.h"
#include "services/MessageLog.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {
constexpr UINT kConfigNotExported = 10653;
constexpr UINT kDataSourceNotFound = 10654;
constexpr UINT kDataSourceNotMigrated = 10655;
constexpr UINT kPartNotMigrated = 10656;
constexpr UINT kLockedByOther = 11574;
constexpr const char* kStatusLineIndent = "        ";
constexpr int kMapHeader = 500;
} // namespace

// Anything short of a complete export is refused, a partial one (P) included.
BOOL CMigrateRelease::ImportConfiguration() {
    std::string status;
    std::string tables;
    if (!ReadControlString("Status Config", status, "N") ||
        !ReadControlString("Status Config Tables", tables, EmptyTableStatus()))
        return FALSE;
    if (status != "Y") {
        GetMessageLog().ReportMessage(kSourceName, __LINE__, kConfigNotExported, "Configuration",
                                      m_choice.path);
        return FALSE;
    }
    CEDILogicalDB* config = m_systems.GetConfigDatabase();
    if (!config)
        return FALSE;
    ShowProgress("Configuration", FALSE);
    const DataSetImport dataSet{"Config", kConfigDataSet, TableStatus(tables)};
    // The order matters: the lock check and the trial come before the real import, so a locked
    // object or a failing trial stops the run before its first write.
    return CheckLocks({dataSet}, config) && TryImport({dataSet}, config) &&
           ImportTables({dataSet}, config, FALSE);
}

BOOL CMigrateRelease::ImportSystem() {
    BOOL empty = FALSE;
    // The answer kept in empty decides further down whether the migrated tables are emptied and at
    // which point the trial runs.
    if (!ResolveUnendedImport(empty))
        return FALSE;
    SystemEntry entry;
    if (!ReadSystemEntry(entry))
        return FALSE;
    const std::string runtimeFolder = entry.path + "/Runtime";
    const std::string custtimeFolder = entry.path + "/Custtime";
    const std::string& receiving = m_choice.receivingSystem;
    CEDILogicalDB* system = AttachSystem(receiving);
    if (!system)
        return FALSE;
    ShowProgress(receiving, FALSE);
    // Holds references to the fields of entry and to the two folder strings, so a Part must not
    // outlive them.
    struct Part {
        int excludedBy; // the parts choice that leaves this part out
        const std::string& status;
        const std::string& folder;
        std::span<const MigrationDataSet> rows;
        const std::string& tables;
        const char* name;
    };
    // Each row names the choice that rules it out: with kRuntime chosen, only the second row is
    // skipped, and a choice of both parts matches neither. Runtime data stands first and is
    // therefore imported first.
    const Part parts[] = {
        {MigrationChoice::kCustomizationTime, entry.runtimeStatus, runtimeFolder, kRuntimeDataSet,
         entry.runtimeTables, "runtime data"},
        {MigrationChoice::kRuntime, entry.custtimeStatus, custtimeFolder, kCusttimeDataSet,
         entry.custtimeTables, "customization time data"},
    };
    std::vector<DataSetImport> dataSets;
    for (const Part& part : parts) {
        if (m_choice.parts == part.excludedBy)
            continue;
        // A part that was not completely exported is reported and left out, while the other one is
        // still imported.
        if (part.status == "Y")
            dataSets.push_back({part.folder, part.rows, part.tables});
        else
            GetMessageLog().ReportMessage(kSourceName, __LINE__, kPartNotMigrated, part.name, m_choice.path,
                                          receiving);
    }
    // The run is recorded before the first write (emptying included), so that a run stopped anywhere
    // after it is known to the next; what fails before it leaves the system as it was.
    m_run = {m_choice.dataSource, m_choice.parts, m_nTablesToPass};
    // The && chain fixes the order. Without emptying it is locks, trial, record the run. With
    // emptying it is locks, record the run, empty the tables, trial, because the trial has to meet
    // the tables in the state the real import will find.
    BOOL result = CheckLocks(dataSets, system) && (empty || TryImport(dataSets, system)) &&
                  WriteImportRun(receiving, m_run) && (!empty || EmptyMigratedTables(dataSets, system)) &&
                  (!empty || TryImport(dataSets, system));
    if (result) {
        // A name in this member is what makes ImportTables record its progress after each table;
        // the configuration import leaves it empty and records none. It is cleared again whether
        // or not the import succeeds.
        m_strRunSystem = receiving;
        m_importedMaps.clear();
        // EndImportRun comes last, so a failure in either earlier step leaves the run on record
        // together with the number of tables done.
        result =
            ImportTables(dataSets, system, FALSE) && MarkMapsToCompile(system) && EndImportRun(receiving);
        m_strRunSystem.clear();
    }
    DetachSystem(system);
    return result;
}

// Unlike FindSystemEntry on the export side, this stops at the first entry of that name and treats
// a missing one as a failure. On success entry.path is still the bare folder name;
// ForEachTableFile puts the migration path in front of it.
BOOL CMigrateRelease::ReadSystemEntry(SystemEntry& entry) {
    entry = SystemEntry();
    const int count = ReadControlInt("Count", 0);
    if (m_strControlFile.empty())
        return FALSE;
    const std::string& source = m_choice.dataSource;
    for (const int n : RecordedEntryNumbers(m_strControlFile, kSection, count)) {
        const std::string prefix = "LDB " + std::to_string(n) + " ";
        std::string name;
        if (!ReadControlString(prefix + "Name", name, ""))
            return FALSE;
        if (name != source)
            continue;
        if (!ReadControlString(prefix + "Status", entry.status, "N") ||
            !ReadControlString(prefix + "Path", entry.path, "") ||
            !ReadControlString(prefix + "Status Runtime", entry.runtimeStatus, "N") ||
            !ReadControlString(prefix + "Status Custtime", entry.custtimeStatus, "N") ||
            !ReadControlString(prefix + "Status Runtime Tables", entry.runtimeTables, EmptyTableStatus()) ||
            !ReadControlString(prefix + "Status Custtime Tables", entry.custtimeTables, EmptyTableStatus()))
            return FALSE;
        entry.runtimeTables = TableStatus(entry.runtimeTables);
        entry.custtimeTables = TableStatus(entry.custtimeTables);
        if (entry.status == "N") {
            GetMessageLog().ReportMessage(kSourceName, __LINE__, kDataSourceNotMigrated, source);
            return FALSE;
        }
        // Only a folder directly below the migration path is read.
        if (!IsSystemFolderName(entry.path))
            break;
        return TRUE;
    }
    GetMessageLog().ReportMessage(kSourceName, __LINE__, kDataSourceNotFound, source, m_choice.path);
    return FALSE;
}

// The trial and the real import share this walk, so both number the tables alike. The position
// runs on across the data sets, which lets a single number say how far a run has come.
BOOL CMigrateRelease::ImportTables(const std::vector<DataSetImport>& dataSets, CEDILogicalDB* database,
                                   BOOL trial) {
    // ForEachTableFile skips the types listed here. Types left over from a trial would make the
    // real pass skip those tables.
    m_importedTypes.clear();
    int position = 0;
    for (const DataSetImport& dataSet : dataSets) {
        const BOOL imported =
            ForEachTableFile(dataSet, database, [&](const MigrationDataSet& row, const std::string& path) {
                // Listed before the test below, so a table that is passed over also counts as
                // imported for the duplicate check and for the stamping of the headers.
                m_importedTypes.push_back(row.objectType);
                // Tables an earlier run finished are passed over but still counted: with
                // m_nTablesToPass at 3, the first three files are skipped and the fourth is
                // imported as position 4.
                if (++position <= m_nTablesToPass)
                    return TRUE;
                CEIImport importer;
                if (trial)
                    return importer.TryTableFile(row.objectType, path, database, row.checkExisting,
                                                 row.replaceExisting, row.updateInPlace);
                GetMessageLog().AddStatusLine(kStatusLineIndent + GetObjectDisplayName(row.objectType));
                if (row.objectType == kMapHeader)
                    importer.ObserveTableObjects([this](CEDIObRow* map) {
                        m_importedMaps.push_back(map->GetObject()->GetKeyText(map));
                    });
                if (!importer.ImportTableFile(row.objectType, path, database, row.checkExisting,
                                              row.replaceExisting, row.updateInPlace))
                    return FALSE;
                if (m_strRunSystem.empty())
                    return TRUE;
                // Recorded after the table's import has succeeded, so a run stopped in between has
                // a count one too low and never one too high.
                m_run.tablesDone = position;
                return WriteImportRun(m_strRunSystem, m_run);
            });
        if (!imported)
            return FALSE;
    }
    return StampControlStringHeaders(database, trial);
}

// Calls visit for each table that was exported, is known, takes part and has a file; the others
// are skipped without a message. The first FALSE from visit ends the walk, and dataSet.tables must
// hold a character for every row.
BOOL CMigrateRelease::ForEachTableFile(const DataSetImport& dataSet, CEDILogicalDB* database,
                                       const TableFileVisitor& visit) {
    std::string dataSetFolder = (fs::path(m_choice.path) / dataSet.folder).string();
    BOOL existed = TRUE;
    if (!EnterFolder(dataSetFolder, FALSE, existed))
        return FALSE;
    for (std::size_t i = 0; i < dataSet.rows.size(); ++i) {
        const MigrationDataSet& row = dataSet.rows[i];
        const ObjDesc* desc = FindObjDesc(row.objectType);
        if (dataSet.tables[i] != 'Y' || !desc || !desc->shortName || !TakesPart(row, database))
            continue;
        // A table standing twice in a data set names one file, which is read once.
        if (std::find(m_importedTypes.begin(), m_importedTypes.end(), row.objectType) !=
            m_importedTypes.end())
            continue;
        const std::string path = (fs::path(dataSetFolder) / (std::string(desc->shortName) + ".mig")).string();
        std::error_code ec;
        // A marked table without a file is no error, since the export writes none for a table that
        // takes no part.
        if (fs::is_regular_file(path, ec) && !visit(row, path))
            return FALSE;
    }
    return TRUE;
}

// Each table file is a transaction of its own, so a lock met half-way would leave the tables before it
// replaced: every object the import would replace is checked first, and any that is locked stops the
// import before anything is written.
BOOL CMigrateRelease::CheckLocks(const std::vector<DataSetImport>& dataSets, CEDILogicalDB* database) {
    struct Locked {
        int objectType;
        std::string key;
        std::string holder;
    };
    // Filled across all data sets before anything is reported, so one refused import shows every
    // lock found and not just the first.
    std::vector<Locked> locked;
    for (const DataSetImport& dataSet : dataSets) {
        const BOOL checked =
            ForEachTableFile(dataSet, database, [&](const MigrationDataSet& row, const std::string& path) {
                // Only the tables whose records meet the stored objects replace them.
                if (!row.checkExisting)
                    return TRUE;
                std::vector<std::pair<std::string, std::string>> found;
                CEIImport importer;
                if (!importer.FindLockedTableObjects(row.objectType, path, database, found))
                    return FALSE;
                for (auto& [lockedKey, holder] : found) {
                    const std::string& key = lockedKey;
                    // An object can turn up more than once, so type and key together decide
                    // whether it is already listed. Two types may share a key and are then listed
                    // separately.
                    const bool listed = std::any_of(locked.begin(), locked.end(), [&](const Locked& entry) {
                        return entry.objectType == row.objectType && entry.key == key;
                    });
                    // The strings are moved only here, after the search; key refers to lockedKey
                    // and must not be used beyond this point.
                    if (!listed)
                        locked.push_back({row.objectType, std::move(lockedKey), std::move(holder)});
                }
                return TRUE;
            });
        if (!checked)
            return FALSE;
    }
    if (locked.empty())
        return TRUE;
    CMessageLog& log = GetMessageLog();
    log.AddStatusLine("Locked objects that the import would replace; nothing was imported:");
    for (const Locked& entry : locked)
        log.AddStatusLine(kStatusLineIndent + GetObjectDisplayName(entry.objectType) + " " + entry.key +
                          ", locked by " + entry.holder);
    // The message has room for one object and takes the first; the status lines above carry the
    // full list.
    const Locked& first = locked.front();
    log.ReportMessage(kSourceName, __LINE__, kLockedByOther, first.holder, first.key,
                      GetObjectDisplayName(first.objectType), database->GetSystemName());
    return FALSE;
}
