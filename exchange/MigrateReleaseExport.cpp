// CMigrateRelease: the export side. Every table file of a data set is verified before the export, the
// missing ones are written, and the control file records each one as soon as it is done.
#include "core/EDILogicalDB.h"
#include "core/ObjectRegistry.h"
#include "core/WorkDirectory.h"
#include "exchange/ConfigDataSetTable.h"
#include "exchange/CusttimeDataSetTable.h"
#include "exchange/EIFile.h"
#include "exchange/ExportLayout.h"
#include "exchange/MigRelDlgPartialExport.h"
#include "exchange/MigrateRelease.h"
#include "exchange/MigrationEntryNumbers.h"
#include "exchange/MigrationSystems.h"
#include "exchange/RuntimeDataSetTable.h"
#include "objmgr/EDIObManager.h"
#include "platform/base/StringTable.h"
#include "services/MessageArg.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

#include <filesystem>
#include <limits>

namespace fs = std::filesystem;

namespace {
constexpr UINT kSystemEntryUnusable = 10654;
constexpr UINT kAskReplace = 10657;
constexpr UINT kPartiallyExported = 10691;
constexpr const char* kConfigFolder = "Config";
constexpr const char* kRuntimeFolder = "Runtime";
constexpr const char* kCusttimeFolder = "Custtime";
constexpr const char* kStatusConfig = "Status Config";
constexpr const char* kStatusConfigTables = "Status Config Tables";

// A type without a descriptor or short name yields just ".mig"; the import passes over such a type
// altogether.
std::string TableFileName(const MigrationDataSet& row) {
    const ObjDesc* desc = FindObjDesc(row.objectType);
    return std::string(desc && desc->shortName ? desc->shortName : "") + ".mig";
}

// Looks at the entry itself and does not follow links, so a link to a folder is no directory here.
// A path that cannot be examined gives false.
bool IsDirectory(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(fs::symlink_status(path, ec));
}

// A link whose target is gone still counts as existing, which lets RemoveTableFile clear it away.
bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// Removes a table file; a folder standing in its place is left alone (and makes the export of that table
// fail when it is written).
void RemoveTableFile(const std::string& path) {
    // A failed removal is not reported from here; the error code only keeps the call from
    // throwing.
    std::error_code ec;
    if (Exists(path) && !IsDirectory(path))
        fs::remove(path, ec);
}
} // namespace

// The recorded status is checked against the files on disk before anyone is asked about it, so the
// question about replacing appears only when the verified data set is still complete.
BOOL CMigrateRelease::ExportConfiguration() {
    std::string status;
    std::string tables;
    if (!ReadControlString(kStatusConfig, status, "N") ||
        !ReadControlString(kStatusConfigTables, tables, EmptyTableStatus()))
        return FALSE;
    tables = TableStatus(tables);
    if (!VerifyDataSet(kConfigDataSet, m_choice.path, kConfigFolder, status, kStatusConfig, tables,
                       kStatusConfigTables))
        return FALSE;
    if (status == "Y") {
        if (!AskReplaceExport(status, "Configuration"))
            return FALSE;
        // Only a confirmed replacement gets here. The reset reaches the control file before the
        // first table is written, so after a stopped run the next verification finds the old files
        // marked N and removes them.
        if (status == "N") {
            tables = EmptyTableStatus();
            if (!WriteControlString(kStatusConfig, status) ||
                !WriteControlString(kStatusConfigTables, tables))
                return FALSE;
        }
    }
    // The complete export was kept, so the configuration database is not needed at all.
    if (status == "Y")
        return TRUE;
    CEDILogicalDB* config = m_systems.GetConfigDatabase();
    if (!config)
        return FALSE;
    ShowProgress("Configuration", TRUE);
    return ExportDataSet(kConfigDataSet, config, m_choice.path, kConfigFolder, status, kStatusConfig, tables,
                         kStatusConfigTables);
}

// Both parts are verified even when only one is to be exported, because the overall status is
// combined from the two. FindSystemEntry and WriteSystemEntry have to come first: they set
// m_strEntryNumber, from which the control file keys are built, and turn entry.path into a full
// path.
BOOL CMigrateRelease::ExportSystem(const std::string& systemName) {
    SystemEntry entry;
    if (!FindSystemEntry(systemName, entry) || !WriteSystemEntry(systemName, entry))
        return FALSE;
    const std::string prefix = "LDB " + m_strEntryNumber + " ";
    const std::string statusKey = prefix + "Status";
    const std::string runtimeKey = prefix + "Status Runtime";
    const std::string custtimeKey = prefix + "Status Custtime";
    const std::string runtimeTablesKey = prefix + "Status Runtime Tables";
    const std::string custtimeTablesKey = prefix + "Status Custtime Tables";

    // The lambda turns each early return into a value, so that control still reaches the status
    // write after it.
    const BOOL exported = [&]() -> BOOL {
        if (!VerifyDataSet(kRuntimeDataSet, entry.path, kRuntimeFolder, entry.runtimeStatus, runtimeKey,
                           entry.runtimeTables, runtimeTablesKey) ||
            !VerifyDataSet(kCusttimeDataSet, entry.path, kCusttimeFolder, entry.custtimeStatus, custtimeKey,
                           entry.custtimeTables, custtimeTablesKey) ||
            !ResolvePreviousExport(systemName, entry))
            return FALSE;
        CEDILogicalDB* system = nullptr;
        // Attaches at the first part that has something to export and hands the same system to the
        // second. When both parts are kept as complete, no system is attached.
        auto attach = [&] {
            if (!system && (system = AttachSystem(systemName)) != nullptr)
                ShowProgress(system->GetSystemName(), TRUE);
            return system != nullptr;
        };
        BOOL result = TRUE;
        const int parts = m_choice.parts;
        if (parts != MigrationChoice::kCustomizationTime && entry.runtimeStatus != "Y")
            result = attach() &&
                     ExportDataSet(kRuntimeDataSet, system, entry.path, kRuntimeFolder, entry.runtimeStatus,
                                   runtimeKey, entry.runtimeTables, runtimeTablesKey);
        // The second part starts only if the first one succeeded; a first part that was left out
        // or already complete counts as success, since result starts as TRUE.
        if (result && parts != MigrationChoice::kRuntime && entry.custtimeStatus != "Y")
            result = attach() && ExportDataSet(kCusttimeDataSet, system, entry.path, kCusttimeFolder,
                                               entry.custtimeStatus, custtimeKey, entry.custtimeTables,
                                               custtimeTablesKey);
        // Also runs after a failed export, because result carries the outcome here instead of an
        // early return.
        DetachSystem(system);
        return result;
    }();
    // The entry's overall status is recorded also after a failure part-way.
    entry.status = CombinedStatus(entry.runtimeStatus, entry.custtimeStatus);
    // The write stands to the left of the && so that it happens even when exported is FALSE.
    return WriteControlString(statusKey, entry.status) && exported;
}

// TRUE does not mean that the system was found: without a match, entry.path and m_strEntryNumber
// stay empty, and WriteSystemEntry then creates the entry. If a name is recorded twice, the later
// entry wins, as the loop goes on and overwrites every field.
BOOL CMigrateRelease::FindSystemEntry(const std::string& systemName, SystemEntry& entry) {
    entry = SystemEntry();
    m_strEntryNumber.clear();
    m_nEntryCount = ReadControlInt("Count", 0);
    if (m_strControlFile.empty())
        return FALSE;
    for (const int n : RecordedEntryNumbers(m_strControlFile, kSection, m_nEntryCount)) {
        const std::string prefix = "LDB " + std::to_string(n) + " ";
        std::string name;
        if (!ReadControlString(prefix + "Name", name, ""))
            return FALSE;
        if (name != systemName)
            continue;
        m_strEntryNumber = std::to_string(n);
        // The default is deliberately not empty, since an empty path would make WriteSystemEntry
        // take the recorded system for a new one.
        if (!ReadControlString(prefix + "Path", entry.path, "N") ||
            !ReadControlString(prefix + "Status", entry.status, "N") ||
            !ReadControlString(prefix + "Status Runtime", entry.runtimeStatus, "N") ||
            !ReadControlString(prefix + "Status Custtime", entry.custtimeStatus, "N") ||
            !ReadControlString(prefix + "Status Runtime Tables", entry.runtimeTables, EmptyTableStatus()) ||
            !ReadControlString(prefix + "Status Custtime Tables", entry.custtimeTables, EmptyTableStatus()))
            return FALSE;
        entry.runtimeTables = TableStatus(entry.runtimeTables);
        entry.custtimeTables = TableStatus(entry.custtimeTables);
    }
    return TRUE;
}

// On success entry.path holds the full folder path in both branches, while the control file keeps
// the folder name alone. That keeps the recorded entries valid when the migration path is moved as
// a whole.
BOOL CMigrateRelease::WriteSystemEntry(const std::string& systemName, SystemEntry& entry) {
    if (entry.path.empty()) {
        // A count no export writes leaves no number for a new entry.
        if (m_nEntryCount < 0 || m_nEntryCount == std::numeric_limits<int>::max()) {
            GetMessageLog().ReportMessage(kSourceName, __LINE__, kSystemEntryUnusable, systemName,
                                          m_choice.path);
            return FALSE;
        }
        // The guard above keeps this addition from overflowing. With a count of 2, the new keys
        // begin with "LDB 3 " and the folder name asked for is LDB3.
        const int n = m_nEntryCount + 1;
        std::string folder = m_choice.path;
        std::string name = "LDB" + std::to_string(n);
        if (!MakeWorkDirectory(folder, name))
            return FALSE;
        const std::string prefix = "LDB " + std::to_string(n) + " ";
        // The count is raised last, so a failure in one of the earlier writes leaves the old count
        // in the control file.
        if (!WriteControlString(prefix + "Name", systemName) || !WriteControlString(prefix + "Path", name) ||
            !WriteControlString("Count", std::to_string(n)))
            return FALSE;
        m_nEntryCount = n;
        m_strEntryNumber = std::to_string(n);
        entry.path = folder;
        return TRUE;
    }
    // A recorded folder is used only when it lies directly below the migration path.
    if (!IsSystemFolderName(entry.path)) {
        GetMessageLog().ReportMessage(kSourceName, __LINE__, kSystemEntryUnusable, systemName, m_choice.path);
        return FALSE;
    }
    entry.path = (fs::path(m_choice.path) / entry.path).string();
    BOOL existed = TRUE;
    return EnterFolder(entry.path, TRUE, existed);
}

// Settles what happens to an earlier export before any table is written. The changes are made in
// entry only; the control file follows when the tables are exported and the overall status is
// recorded.
BOOL CMigrateRelease::ResolvePreviousExport(const std::string& systemName, SystemEntry& entry) {
    const int parts = m_choice.parts;
    // A reference into entry, so an answer given below changes the very status that was examined:
    // that of the single chosen part, or the overall one when both parts are exported.
    std::string& examined = parts == MigrationChoice::kRuntime             ? entry.runtimeStatus
                            : parts == MigrationChoice::kCustomizationTime ? entry.custtimeStatus
                                                                           : entry.status;
    if (examined == "Y" && !AskReplaceExport(examined, systemName))
        return FALSE;
    if (examined == "P" && !AskPartialExport(examined, systemName))
        return FALSE;
    // Reached after a confirmed replacement and also when nothing had been exported before.
    // Clearing the table marks makes ExportDataSet write each table of the chosen parts again; the
    // marks of a part not chosen stay.
    if (examined == "N") {
        if (parts != MigrationChoice::kCustomizationTime)
            entry.runtimeTables = EmptyTableStatus();
        if (parts != MigrationChoice::kRuntime)
            entry.custtimeTables = EmptyTableStatus();
        // For a single part, examined already is that part's status. For both it is the overall
        // status, so the two parts have to be reset here, or ExportSystem would skip a part still
        // marked Y.
        if (parts == MigrationChoice::kBothParts)
            entry.runtimeStatus = entry.custtimeStatus = "N";
    }
    // Replacing a single part changes only that part's status, so the overall one has to be worked
    // out again.
    entry.status = CombinedStatus(entry.runtimeStatus, entry.custtimeStatus);
    return TRUE;
}

// Yes sets the status to N, cancel gives FALSE, and any other answer returns TRUE with the status
// untouched, which the callers take as keeping the export.
BOOL CMigrateRelease::AskReplaceExport(std::string& status, const std::string& name) {
    const int answer = GetMessageLog().ReportMessage(kSourceName, __LINE__, kAskReplace, name);
    if (answer == IDCANCEL) {
        GetMessageLog().CancelStatus();
        return FALSE;
    }
    if (answer == IDYES)
        status = "N";
    return TRUE;
}

// Finishing leaves the status at P and the table marks as they are, so ExportDataSet writes only
// the tables still missing. Replacing sets N, and any other way out of the dialog stops the
// export.
BOOL CMigrateRelease::AskPartialExport(std::string& status, const std::string& systemName) {
    const MessageArg name(systemName);
    CMigRelDlgPartialExport dialog(FormatMessageText(LoadString(kPartiallyExported), {&name, 1}));
    const INT_PTR answer = dialog.DoModal();
    if (answer == CMigRelDlgPartialExport::kReplace) {
        status = "N";
        return TRUE;
    }
    if (answer == CMigRelDlgPartialExport::kFinish)
        return TRUE;
    GetMessageLog().CancelStatus();
    return FALSE;
}

// The character tables[i] belongs to rows[i], so tables must hold at least one character per row.
// The incoming status is not consulted: it is worked out anew from the verified marks, and both
// values are written back so that the control file agrees with the folder.
BOOL CMigrateRelease::VerifyDataSet(std::span<const MigrationDataSet> rows, const std::string& folder,
                                    const char* subFolder, std::string& status, const std::string& statusKey,
                                    std::string& tables, const std::string& tablesKey) {
    const std::string dataSetFolder = (fs::path(folder) / subFolder).string();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (!VerifyTableFile(tables[i], dataSetFolder, TableFileName(rows[i]).c_str()))
            return FALSE;
    status = DataSetStatus(tables, rows.size());
    return WriteControlString(statusKey, status) && WriteControlString(tablesKey, tables);
}

// Brings one table mark into line with the folder. A missing file is no failure; it only sets the
// mark to N, and FALSE is left for a folder that cannot be entered or a check that fails for good.
BOOL CMigrateRelease::VerifyTableFile(char& tableStatus, const std::string& folder, const char* fileName) {
    std::string path = folder;
    BOOL existed = TRUE;
    if (!EnterFolder(path, TRUE, existed))
        return FALSE;
    const std::string file = (fs::path(path) / fileName).string();
    if (!existed || !Exists(file)) {
        tableStatus = 'N';
        return TRUE;
    }
    return RunWithRetry(kSourceName, __LINE__, [&]() -> BOOL {
        // A mark of Y survives only if the file can still be probed. A file whose mark is N is
        // removed without a look inside, because ExportDataSet sets the mark only after a table is
        // finished.
        if (tableStatus == 'Y' && !IsDirectory(file)) {
            CEIFile probe;
            if (probe.ProbeFile(kLayoutTagged, path, fileName))
                return TRUE;
        }
        // A file left by a failed or replaced export, or one that is no longer a table file.
        RemoveTableFile(file);
        tableStatus = 'N';
        return TRUE;
    });
}

// Resumes where an earlier export stopped. With marks "YNN", row 0 is skipped, row 1 is written
// and "YYN" recorded with status P, then row 2 gives "YYY", and the status becomes Y after the
// loop.
BOOL CMigrateRelease::ExportDataSet(std::span<const MigrationDataSet> rows, CEDILogicalDB* database,
                                    const std::string& folder, const char* subFolder, std::string& status,
                                    const std::string& statusKey, std::string& tables,
                                    const std::string& tablesKey) {
    std::string dataSetFolder = (fs::path(folder) / subFolder).string();
    BOOL existed = TRUE;
    if (!EnterFolder(dataSetFolder, TRUE, existed))
        return FALSE;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (tables[i] == 'Y')
            continue;
        if (!ExportTable(rows[i], database, dataSetFolder))
            return FALSE;
        // Marked only once the table is complete. If the run stops before the mark is recorded,
        // the next verification finds a file marked N, removes it, and the table is exported
        // again.
        tables[i] = 'Y';
        status = "P";
        if (!WriteControlString(statusKey, status) || !WriteControlString(tablesKey, tables))
            return FALSE;
    }
    // Also reached when no table was left to write.
    status = "Y";
    return WriteControlString(statusKey, status);
}

BOOL CMigrateRelease::ExportTable(const MigrationDataSet& row, CEDILogicalDB* database,
                                  const std::string& folder) {
    const std::string fileName = TableFileName(row);
    const std::string path = (fs::path(folder) / fileName).string();
    return RunWithRetry(kSourceName, __LINE__, [&]() -> BOOL {
        // Each attempt starts by removing the file, so a retry does not build on what the failed
        // attempt left behind.
        RemoveTableFile(path);
        // A table that takes no part counts as exported although it has no file; the import passes
        // over a marked table whose file is absent.
        if (!TakesPart(row, database))
            return TRUE;
        BOOL written = FALSE;
        {
            CEIFile file;
            written = file.OpenInFolder(folder, fileName, TRUE) && file.PrepareFile(database, kLayoutTagged);
            // A row flagged noRecords ends up with a file that is prepared but has no objects
            // exported into it.
            if (written && !row.noRecords) {
                CEDIObManager manager;
                manager.m_bAutoDelete = FALSE;
                written = manager.Init(database, row.objectType, nullptr) &&
                          manager.ExportToFile(CEDIObManager::exportWholeTable, &file);
            }
            // Closed before the removal below, since Windows normally refuses to delete a file
            // that is still open.
            file.Close();
        }
        if (!written)
            RemoveTableFile(path);
        return written;
    });
}
