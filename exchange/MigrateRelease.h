// CMigrateRelease: carries a client's configuration database and its systems' tables from one client
// release to another through a migration folder. The export writes one tagged table file per table into
// the folder's data-set folders and records in the control file "VLClient.mig" how far it got, so that a
// later run resumes with the missing tables; the import reads the table files of a completely exported
// data set back into the configuration database or a receiving system.
#pragma once

#include "exchange/MigrationChoice.h"
#include "exchange/MigrationDataSet.h"
#include "platform/base/Object.h"
#include "platform/base/Types.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

class CEDILogicalDB;
class IMigrationSystems;

class CMigrateRelease : public CObject {
public:
    static constexpr const char* kSourceName = "Migrate";
    static constexpr const char* kControlFileName = "VLClient.mig";
    static constexpr const char* kSection = "Release Migration";
    // The section of the control file where an import into a system records its run.
    static constexpr const char* kImportRunSection = "Release Migration Imports";
    static constexpr std::size_t kTableStatusLength = 60;
    // Values longer than this are cut to it.
    static constexpr std::size_t kValueLength = 199;

    explicit CMigrateRelease(IMigrationSystems& systems);

    // Carries out the chosen migration and writes the result line; TRUE when everything succeeded.
    BOOL Run(const MigrationChoice& choice);

    // ---- export ----
    BOOL ExportConfiguration();
    BOOL ExportSystem(const std::string& systemName);

    // ---- import ----
    BOOL ImportConfiguration();
    BOOL ImportSystem();

    // ---- the control file ----
    BOOL LocateControlFile();
    // FALSE (value empty) when the control file cannot be located.
    BOOL ReadControlString(const std::string& key, std::string& value, const std::string& defaultValue);
    int ReadControlInt(const std::string& key, int defaultValue);
    BOOL WriteControlString(const std::string& key, const std::string& value);

    static std::string EmptyTableStatus() { return std::string(kTableStatusLength, 'N'); }

private:
    struct SystemEntry {
        std::string path; // the recorded folder name, made a full path by WriteSystemEntry
        std::string status = "N";
        std::string runtimeStatus = "N";
        std::string custtimeStatus = "N";
        std::string runtimeTables = EmptyTableStatus();
        std::string custtimeTables = EmptyTableStatus();
    };

    // The entry recorded for the system (the last one of that name); an empty path when there is none.
    BOOL FindSystemEntry(const std::string& systemName, SystemEntry& entry);
    // A new entry and its folder, or the recorded folder entered; entry.path becomes its full path.
    BOOL WriteSystemEntry(const std::string& systemName, SystemEntry& entry);
    BOOL ResolvePreviousExport(const std::string& systemName, SystemEntry& entry);
    BOOL VerifyDataSet(std::span<const MigrationDataSet> rows, const std::string& folder,
                       const char* subFolder, std::string& status, const std::string& statusKey,
                       std::string& tables, const std::string& tablesKey);
    BOOL VerifyTableFile(char& tableStatus, const std::string& folder, const char* shortName);
    BOOL ExportDataSet(std::span<const MigrationDataSet> rows, CEDILogicalDB* database,
                       const std::string& folder, const char* subFolder, std::string& status,
                       const std::string& statusKey, std::string& tables, const std::string& tablesKey);
    BOOL ExportTable(const MigrationDataSet& row, CEDILogicalDB* database, const std::string& folder);
    // The data source's entry, read for the import; the path is checked to name a system folder.
    BOOL ReadSystemEntry(SystemEntry& entry);
    // One data set to import: its folder below the migration path, its rows, and their table letters.
    struct DataSetImport {
        std::string folder;
        std::span<const MigrationDataSet> rows;
        std::string tables;
    };
    using TableFileVisitor = std::function<BOOL(const MigrationDataSet& row, const std::string& path)>;
    // Imports the table files of the data sets in order, each in a transaction of its own, passing over
    // the tables an earlier run that did not end had imported already; a trial imports them all inside the
    // transaction the caller holds open, without status lines. The control-string headers brought are
    // completed from their rows at the end.
    BOOL ImportTables(const std::vector<DataSetImport>& dataSets, CEDILogicalDB* database, BOOL trial);
    // Imports the data sets in one transaction that is rolled back: FALSE, after saying so, when the import
    // would fail on what the system holds, before anything is written.
    BOOL TryImport(const std::vector<DataSetImport>& dataSets, CEDILogicalDB* database);
    // The table files the import of the data set reads, in its order (rows exported, taking part for the
    // database, not read already, with a file).
    BOOL ForEachTableFile(const DataSetImport& dataSet, CEDILogicalDB* database,
                          const TableFileVisitor& visit);
    // FALSE, naming them, when objects the data sets would replace are locked.
    BOOL CheckLocks(const std::vector<DataSetImport>& dataSets, CEDILogicalDB* database);
    // Enters a folder below the migration path (creating what is missing when asked); a symbolic link
    // standing for any folder below the migration path is refused, so that no table file is written
    // through it or read from elsewhere. On success folder holds its absolute form.
    BOOL EnterFolder(std::string& folder, BOOL create, BOOL& existed);
    // ---- the record of an import run into a system ----
    // An import into a system records, apart from the export's keys, that it began and how many table
    // files it has imported, and removes the record when it ends; a run that did not end leaves it behind.
    struct ImportRun {
        std::string dataSource;
        int parts = MigrationChoice::kBothParts;
        int tablesDone = 0;
    };
    // The run recorded for the system; nullopt when there is none.
    std::optional<ImportRun> FindImportRun(const std::string& systemName) const;
    BOOL WriteImportRun(const std::string& systemName, const ImportRun& run);
    BOOL EndImportRun(const std::string& systemName);
    // An earlier import into the receiving system that did not end is finished (its data source and parts
    // replace the chosen ones, its tables done are passed over) or started again on emptied tables (empty
    // set), as the user answers; Cancel fails.
    BOOL ResolveUnendedImport(BOOL& empty);
    // Deletes every row of the tables the import of the data sets brings, in one transaction.
    BOOL EmptyMigratedTables(const std::vector<DataSetImport>& dataSets, CEDILogicalDB* database);

    // Gives every control-string header of the kinds imported the generation date and time of its first
    // row, one UPDATE per header table; a trial runs inside the caller's transaction, otherwise the headers
    // are committed together.
    BOOL StampControlStringHeaders(CEDILogicalDB* database, BOOL trial);

    // Data transformation maps compile the control strings of their definitions into a table no data set
    // carries: every such map the import brought is marked compile-required, and the status window lists
    // them at the end.
    BOOL MarkMapsToCompile(CEDILogicalDB* database);

    CEDILogicalDB* AttachSystem(const std::string& systemName);
    void DetachSystem(CEDILogicalDB* system);
    BOOL AskReplaceExport(std::string& status, const std::string& name);
    BOOL AskPartialExport(std::string& status, const std::string& systemName);
    void ShowProgress(const std::string& name, BOOL exporting);
    void ShowResult(BOOL success);

    // Whether the table takes part for a database of that host release.
    static bool TakesPart(const MigrationDataSet& row, CEDILogicalDB* database);
    // A table-status string of exactly the table-status length.
    static std::string TableStatus(std::string text);
    // "N" when both letters are "N", "Y" when both are "Y", else "P".
    static std::string CombinedStatus(const std::string& first, const std::string& second);
    // The letter of a verified data set: "Y" when every row's character is 'Y', "N" when none is.
    static std::string DataSetStatus(const std::string& tables, std::size_t rows);
    // TRUE for a recorded system folder: one name directly below the migration path.
    static bool IsSystemFolderName(const std::string& name);

    IMigrationSystems& m_systems;
    MigrationChoice m_choice;
    int m_nEntryCount = 0;
    BOOL m_bOutputBegun = FALSE;
    BOOL m_bConnectedHere = FALSE;
    std::string m_strControlFile;
    std::string m_strEntryNumber;
    // Object types whose table file this run imported already (a table standing twice is read once).
    std::vector<int> m_importedTypes;
    // The import run into a system recorded as it goes; its system name is empty for the configuration.
    std::string m_strRunSystem;
    ImportRun m_run;
    // The keys of the maps this run imported.
    std::vector<std::string> m_importedMaps;
    // Table files an earlier run of the same import had imported: passed over.
    int m_nTablesToPass = 0;
};
