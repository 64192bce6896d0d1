// CMigrateRelease: what keeps an import into a system from ending half done without anyone knowing. The
// import commits table file by table file, so a run stopped part-way leaves some tables new, some old and
// some emptied by the replacement of their owners. The run therefore records in the control file, beside
// the export's keys, that it began and how far it got, and removes the record when it ends; the next import
// into that system finds the record and finishes the run or starts again on emptied tables. Before it
// writes anything, every import is tried whole in a transaction that is rolled back, so that one that
// would fail on what the system holds says so and leaves the system as it was.
#include "core/EDILogicalDB.h"
#include "core/EDIObSet.h"
#include "exchange/MigrateRelease.h"
#include "platform/base/PrivateProfile.h"
#include "services/MessageLog.h"

#include <charconv>
#include <set>

namespace {
constexpr UINT kUnendedImport = 10658;
constexpr UINT kImportWouldFail = 10659;
constexpr UINT kProfileWriteFailed = 12001;

// "parts,tables done,data source": the data source last, since it is the one free text.
std::string RunText(int parts, int tablesDone, const std::string& dataSource) {
    return std::to_string(parts) + "," + std::to_string(tablesDone) + "," + dataSource;
}

bool ReadNumber(std::string_view& text, int& number) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (ec != std::errc() || end == text.data() + text.size() || *end != ',')
        return false;
    text.remove_prefix(std::size_t(end - text.data()) + 1);
    return true;
}
} // namespace

std::optional<CMigrateRelease::ImportRun>
CMigrateRelease::FindImportRun(const std::string& systemName) const {
    const std::optional<std::string> value =
        FindPrivateProfileString(kImportRunSection, systemName, m_strControlFile);
    if (!value)
        return std::nullopt;
    // A record changed by hand still tells that a run did not end; finishing it then imports everything
    // that was chosen.
    ImportRun run{m_choice.dataSource, m_choice.parts, 0};
    std::string_view text = *value;
    int parts = 0;
    int tablesDone = 0;
    if (ReadNumber(text, parts) && ReadNumber(text, tablesDone) &&
        parts >= MigrationChoice::kCustomizationTime && parts <= MigrationChoice::kBothParts &&
        tablesDone >= 0 && !text.empty())
        run = {std::string(text), parts, tablesDone};
    return run;
}

BOOL CMigrateRelease::WriteImportRun(const std::string& systemName, const ImportRun& run) {
    if (WritePrivateProfileString(kImportRunSection, systemName,
                                  RunText(run.parts, run.tablesDone, run.dataSource), m_strControlFile))
        return TRUE;
    GetMessageLog().ReportMessage(kSourceName, __LINE__, kProfileWriteFailed);
    return FALSE;
}

BOOL CMigrateRelease::EndImportRun(const std::string& systemName) {
    if (DeletePrivateProfileKey(kImportRunSection, systemName, m_strControlFile))
        return TRUE;
    GetMessageLog().ReportMessage(kSourceName, __LINE__, kProfileWriteFailed);
    return FALSE;
}

BOOL CMigrateRelease::ResolveUnendedImport(BOOL& empty) {
    empty = FALSE;
    m_nTablesToPass = 0;
    if (m_strControlFile.empty() && !LocateControlFile())
        return FALSE;
    const std::optional<ImportRun> run = FindImportRun(m_choice.receivingSystem);
    if (!run)
        return TRUE;
    const int answer = GetMessageLog().ReportMessage(kSourceName, __LINE__, kUnendedImport, run->dataSource,
                                                     m_choice.receivingSystem, run->tablesDone);
    if (answer == IDYES) {
        m_choice.dataSource = run->dataSource;
        m_choice.parts = run->parts;
        m_nTablesToPass = run->tablesDone;
        return TRUE;
    }
    if (answer == IDNO) {
        empty = TRUE;
        return TRUE;
    }
    GetMessageLog().CancelStatus();
    return FALSE;
}

BOOL CMigrateRelease::EmptyMigratedTables(const std::vector<DataSetImport>& dataSets,
                                          CEDILogicalDB* database) {
    // Only the tables the import brings back: a table written without records (network commands, runtime
    // comments) or passed over for the system's release keeps what it holds.
    std::set<int> types;
    for (const DataSetImport& dataSet : dataSets)
        if (!ForEachTableFile(dataSet, database, [&types](const MigrationDataSet& row, const std::string&) {
                if (!row.noRecords)
                    types.insert(row.objectType);
                return TRUE;
            }))
            return FALSE;
    if (!database->BeginTrans())
        return FALSE;
    for (const int type : types) {
        CEDIObSet* set = database->GetSet(type);
        if (set == nullptr) {
            database->Rollback();
            return FALSE;
        }
        // No filter: every row of the type, its table's own condition still applied.
        set->ResetSQL();
        const BOOL deleted = set->ExecuteDelete();
        database->ReleaseSet(set);
        if (!deleted) {
            database->Rollback();
            return FALSE;
        }
    }
    return database->CommitTrans();
}

BOOL CMigrateRelease::TryImport(const std::vector<DataSetImport>& dataSets, CEDILogicalDB* database) {
    if (!database->BeginTrans())
        return FALSE;
    const BOOL wouldImport = ImportTables(dataSets, database, TRUE);
    database->Rollback();
    CMessageLog& log = GetMessageLog();
    if (!wouldImport && !log.PumpStatusMessages())
        log.ReportMessage(kSourceName, __LINE__, kImportWouldFail, database->GetSystemName());
    return wouldImport;
}
