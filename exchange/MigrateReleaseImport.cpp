// CMigrateRelease: the import side. Only a completely exported data set is imported, table file by table
// file in the data set's order, each file in one transaction of its own.
#include "core/EDILogicalDB.h"
#include "core/ObjectRegistry.h"
#include "core/WorkDirectory.h"
#include "exchange/ConfigDataSetTable.h"
#include "exchange/CusttimeDataSetTable.h"
#include "exchange/EIImport.h"
#include "exchange/MigrateRelease.h"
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
constexpr const char* kStatusLineIndent = "        ";
} // namespace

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
    return ImportDataSet("Config", kConfigDataSet, TableStatus(tables), config);
}

BOOL CMigrateRelease::ImportSystem() {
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
    struct Part {
        int excludedBy; // the parts choice that leaves this part out
        const std::string& status;
        const std::string& folder;
        std::span<const MigrationDataSet> rows;
        const std::string& tables;
        const char* name;
    };
    const Part parts[] = {
        {MigrationChoice::kCustomizationTime, entry.runtimeStatus, runtimeFolder, kRuntimeDataSet,
         entry.runtimeTables, "runtime data"},
        {MigrationChoice::kRuntime, entry.custtimeStatus, custtimeFolder, kCusttimeDataSet,
         entry.custtimeTables, "customization time data"},
    };
    BOOL result = TRUE;
    for (const Part& part : parts) {
        if (!result || m_choice.parts == part.excludedBy)
            continue;
        if (part.status == "Y")
            result = ImportDataSet(part.folder, part.rows, part.tables, system);
        else
            GetMessageLog().ReportMessage(kSourceName, __LINE__, kPartNotMigrated, part.name, m_choice.path,
                                          receiving);
    }
    DetachSystem(system);
    return result;
}

BOOL CMigrateRelease::ReadSystemEntry(SystemEntry& entry) {
    entry = SystemEntry();
    const int count = ReadControlInt("Count", 0);
    if (m_strControlFile.empty())
        return FALSE;
    const std::string& source = m_choice.dataSource;
    for (int n = 1; n <= count; ++n) {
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

BOOL CMigrateRelease::ImportDataSet(const std::string& folder, std::span<const MigrationDataSet> rows,
                                    const std::string& tables, CEDILogicalDB* database) {
    std::string dataSetFolder = (fs::path(m_choice.path) / folder).string();
    BOOL existed = TRUE;
    if (!ValidatePathName(dataSetFolder, FALSE, FALSE, existed))
        return FALSE;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (tables[i] == 'Y' && !ImportTable(rows[i], dataSetFolder, database))
            return FALSE;
    return TRUE;
}

BOOL CMigrateRelease::ImportTable(const MigrationDataSet& row, const std::string& folder,
                                  CEDILogicalDB* database) {
    const ObjDesc* desc = FindObjDesc(row.objectType);
    if (!desc || !desc->shortName || !TakesPart(row, database))
        return TRUE;
    // A table standing twice in a data set names one file, which is read once.
    if (std::find(m_importedTypes.begin(), m_importedTypes.end(), row.objectType) != m_importedTypes.end())
        return TRUE;
    const std::string path = (fs::path(folder) / (std::string(desc->shortName) + ".mig")).string();
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return TRUE;
    GetMessageLog().AddStatusLine(kStatusLineIndent + GetObjectDisplayName(row.objectType));
    CEIImport importer;
    if (!importer.ImportTableFile(row.objectType, path, database, row.checkExisting, row.replaceExisting,
                                  row.updateInPlace))
        return FALSE;
    m_importedTypes.push_back(row.objectType);
    return TRUE;
}
