// Release-migration speed of a large table: a system whose code-list entry table holds 100,000 rows is
// exported into a migration folder (runtime data) and imported into an empty system, against a plain ODBC
// copy of the same table (fetch, prepared INSERT, one transaction). The source is SQLite; the receiving
// system is SQLite always and PostgreSQL when the cluster script of tests/support can start a server.
// Prints both times and the ratio.
//   bench_migrate_release
#include "bench/support/BenchSystem.h"
#include "bench/support/BenchTargets.h"
#include "bench/support/CancelEveryBox.h"
#include "bench/support/PlainCopy.h"
#include "core/EDILogicalDB.h"
#include "exchange/MigrateRelease.h"
#include "exchange/MigrationSystems.h"
#include "platform/base/PrivateProfile.h"
#include "platform/base/StrUtil.h"
#include "platform/odbc/Database.h"
#include "shell/CompositionRoot.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

// List ids keep the last four digits of the list number, so this count can go up to 10,000 before
// ids repeat.
constexpr int kCodeLists = 100;
constexpr int kEntriesPerList = 1000;
constexpr const char* kEntryTable = "EDIPSTV";

// Hands the migration two systems that are already open, looked up by name. It neither opens nor
// closes a connection; Compare does both.
class BenchSystems : public IMigrationSystems {
public:
    // Pointers are borrowed: Compare's local systems must outlive the runs that look them up here.
    std::map<std::string, CEDILogicalDB*> systems;
    CEDILogicalDB* GetConfigDatabase() override { return nullptr; }
    // An unknown name gives null. connectedHere is set to FALSE in either case, since this call
    // opens no connection that would have to be closed again.
    CEDILogicalDB* AttachSystem(const std::string& name, BOOL& connectedHere) override {
        connectedHere = FALSE;
        const auto found = systems.find(name);
        return found == systems.end() ? nullptr : found->second;
    }
    void ReleaseSystem(CEDILogicalDB*) override {}
};

// Fills the lists and their entries by set-based INSERTs, outside the timed part.
void FillCodeLists(CDatabase& db) {
    // The recursive query yields the numbers 1 to count as n(i); the SELECT appended after it
    // turns each number into a row.
    const auto series = [](int count) {
        return "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
               std::to_string(count) + ") ";
    };
    db.ExecuteSQL("INSERT INTO EDIPSTD (TBLID, TBLDSC, TBLTYPE, FLAGS, KEYLN, RECLN, NUMFLDS) " +
                  series(kCodeLists) +
                  "SELECT 'C' || substr('0000' || i, -4), 'Codes ' || i, 'V', X'00', 5, 68, 2 FROM n");
    // Integer division spreads the numbers over the lists: with 1,000 entries per list, i = 1000
    // gives (999 / 1000) + 1 = 1, so C0001, and i = 1001 gives C0002. The entry names run on from
    // list to list, V1 to V100000, so none occurs twice.
    db.ExecuteSQL("INSERT INTO EDIPSTV (TBLID, ENTRY, FIELD) " + series(kCodeLists * kEntriesPerList) +
                  "SELECT 'C' || substr('0000' || ((i - 1) / " + std::to_string(kEntriesPerList) +
                  " + 1), -4), 'V' || i, 'Value ' || i FROM n");
}

// The rows the receiving table holds after the run.
long CountRows(const BenchTarget& target) {
    // A connection of its own, because Compare has disconnected both systems by the time it
    // counts.
    CDatabase db;
    db.OpenEx(target.connect);
    std::string sql =
        "SELECT COUNT(*) FROM " + (target.qualifier.empty() ? "" : target.qualifier + ".") + kEntryTable;
    HSTMT statement = SQL_NULL_HSTMT;
    SQLAllocHandle(SQL_HANDLE_STMT, db.m_hdbc, &statement);
    // Stays -1 when the query or the fetch fails, which tells a failed count from an empty table.
    SQLINTEGER count = -1;
    SQLLEN indicator = 0;
    if (SQL_SUCCEEDED(SQLExecDirect(statement, reinterpret_cast<SQLCHAR*>(sql.data()), SQL_NTS)) &&
        SQL_SUCCEEDED(SQLFetch(statement)))
        SQLGetData(statement, 1, SQL_C_SLONG, &count, 0, &indicator);
    // The statement is freed before db leaves scope, since it belongs to that connection.
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    return count;
}

// A fresh migration folder, as the wizard leaves it.
std::string NewMigrationPath(const std::string& folder, const std::string& name) {
    const std::string path = folder + "/" + name;
    // The folder has to exist before the control file can be written into it.
    std::filesystem::create_directories(path);
    WritePrivateProfileString(CMigrateRelease::kSection, "Version", "040100",
                              path + "/" + CMigrateRelease::kControlFileName);
    return path;
}

// Times the export, the import and the plain copy in turn. The import reads what the export wrote,
// and the plain copy goes to a target of its own, so it does not meet the rows the migration has
// stored.
void Compare(const char* driver, const std::string& folder, const BenchTarget& source,
             const BenchTarget& imported, const BenchTarget& plain) {
    CEDILogicalDB sourceSystem;
    CEDILogicalDB targetSystem;
    // The target is opened after the source has succeeded; a failure of either ends the comparison
    // before anything is timed.
    if (!sourceSystem.SetDefinition(source.dataSource, source.dataSource) ||
        !targetSystem.SetDefinition(imported.dataSource, imported.dataSource,
                                    str::Lower(imported.qualifier))) {
        std::fprintf(stderr, "%s: the systems cannot be opened\n", driver);
        return;
    }
    BenchSystems systems;
    // These names must match the ones set in choice, as AttachSystem finds the systems by them.
    systems.systems = {{"SOURCE", &sourceSystem}, {"TARGET", &targetSystem}};
    MigrationChoice choice;
    choice.parts = MigrationChoice::kRuntime;
    // The driver is part of the folder name, so the PostgreSQL run does not reuse the folder of
    // the SQLite run.
    choice.path = NewMigrationPath(folder, std::string("mig-") + driver);
    choice.systems = {"SOURCE"};

    auto start = BenchClock::now();
    const bool exported = CMigrateRelease(systems).Run(choice) != FALSE;
    const double exportSeconds = SecondsSince(start);
    // The same choice goes on to the import: its parts and path are kept, so the import reads the
    // folder just exported.
    choice.import = true;
    choice.dataSource = "SOURCE";
    choice.receivingSystem = "TARGET";
    start = BenchClock::now();
    // Runs even after a failed export; the printed line is then marked as failed.
    const bool importedOk = CMigrateRelease(systems).Run(choice) != FALSE;
    const double importSeconds = SecondsSince(start);
    // Both systems let go of their connections before the plain copy and the row count open
    // theirs.
    targetSystem.Disconnect();
    sourceSystem.Disconnect();

    // This time covers opening both connections, reading the rows into memory and inserting them.
    start = BenchClock::now();
    std::vector<TableCopy> copies;
    {
        // The block ends the reading connection before the target is opened; the rows live on in
        // copies.
        CDatabase db;
        db.OpenEx(source.connect);
        copies.push_back(ReadTable(db, kEntryTable));
    }
    CDatabase target;
    target.OpenEx(plain.connect);
    const long plainRows = InsertPlain(target, plain.qualifier, copies);
    const double plainSeconds = SecondsSince(start);

    // Both halves are added because the plain copy also reads and writes the rows.
    const double migrateSeconds = exportSeconds + importSeconds;
    std::printf("%s\n", driver);
    std::printf("  migration of %d code-list entries: export %.3f s, import %.3f s, together %.3f s%s\n",
                kCodeLists * kEntriesPerList, exportSeconds, importSeconds, migrateSeconds,
                exported && importedOk ? "" : " (FAILED)");
    std::printf("  rows in the receiving table: %ld\n", CountRows(imported));
    std::printf("  plain ODBC copy: %ld rows in %.3f s\n", plainRows, plainSeconds);
    std::printf("  ratio migration / plain: %.2f\n", migrateSeconds / plainSeconds);
}

} // namespace

int main() {
    const BenchFolder bench("vlbench-migrate");
    if (!bench.IsReady())
        return 1;
    const std::string& folder = bench.Path();
    // Composed before any system is opened, and boxes stays in place until main ends.
    ComposeClientParts();
    CancelEveryBox boxes;

    const BenchTarget source = SqliteTarget(folder, "SOURCE");
    {
        CDatabase db;
        db.OpenEx(source.connect);
        FillCodeLists(db);
    }
    Compare("SQLite", folder, source, SqliteTarget(folder, "IMPORTED"), SqliteTarget(folder, "PLAIN"));
    // The source stays the SQLite one filled above, so both comparisons move the same rows. The
    // plain copy's target is made from the connection of the server that the callback receives.
    RunOnPostgres(folder, "PGIMPORTED", [&](const BenchTarget& imported) {
        Compare("PostgreSQL", folder, source, imported, PostgresTarget(folder, imported.connect, "PGPLAIN"));
    });
    return 0;
}
