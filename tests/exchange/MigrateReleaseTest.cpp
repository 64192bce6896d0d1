// Release migration without the wizard: the choices it would make are given, a system is exported into a
// migration folder and imported into another system; earlier, partial and damaged exports are resumed or
// replaced as the control file and the folder say, and a recorded path never leads out of the folder.
#include "exchange/MigrateRelease.h"
#include "core/EDIDatabase.h"
#include "core/ObjectRegistry.h"
#include "core/TableRegistry.h"
#include "exchange/ConfigDataSetTable.h"
#include "exchange/CusttimeDataSetTable.h"
#include "exchange/MigRelDlgPartialExport.h"
#include "exchange/MigrationSystems.h"
#include "exchange/RuntimeDataSetTable.h"
#include "platform/base/PrivateProfile.h"
#include "platform/ui/DialogScripts.h"
#include "services/MessageLog.h"
#include "tests/exchange/ImportFixture.h"
#include "tests/services/MessageLogFakes.h"
#include "tests/support/RegistryRows.h"
#include "tests/support/TestEnvironment.h"
#include "tools/schema/DatabaseSetup.h"
#include "tools/schema/SchemaDdl.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <span>
#include <string_view>

namespace fs = std::filesystem;

namespace {

constexpr UINT kSystemEntryUnusable = 10654;
constexpr UINT kSymbolicLink = 12164;
constexpr const char* kSection = "Release Migration";

// The systems of the test by name; none is connected for the migration alone.
class TestSystems : public IMigrationSystems {
public:
    std::map<std::string, CEDILogicalDB*> systems;
    CEDILogicalDB* config = nullptr;
    CEDILogicalDB* GetConfigDatabase() override { return config; }
    CEDILogicalDB* AttachSystem(const std::string& name, BOOL& connectedHere) override {
        connectedHere = FALSE;
        const auto found = systems.find(name);
        return found == systems.end() ? nullptr : found->second;
    }
    void ReleaseSystem(CEDILogicalDB*) override {}
};

std::set<std::string> FilesIn(const std::string& folder) {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        names.insert(entry.path().filename().string());
    return names;
}

std::string Statuses(std::size_t done, char rest = 'N') {
    return std::string(done, 'Y') + std::string(CMigrateRelease::kTableStatusLength - done, rest);
}

class MigrationScenario : public StatusWindowSystemsTest {
protected:
    void SetUp() override {
        StatusWindowSystemsTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        std::string whyNot;
        m_second = ImportSystem::Create("SECOND", whyNot);
        ASSERT_NE(m_second, nullptr) << whyNot;
        m_source->AddStandard();
        m_source->AddDataFormat();
        m_source->AddPartners();
        m_source->AddMap();
        // The values the map editor stores; an export writes defaults where a row holds none.
        m_source->Execute("UPDATE " + m_source->Db().Qualified("EDIMAPHEAD") +
                          " SET COMPREQD = 'N', CMPCHK = 'N', MAPBASE = 'S'");
        m_second->AddPartners();
        m_systems.systems = {{"SOURCE", &m_source->Logical()},
                             {"SECOND", &m_second->Logical()},
                             {"TARGET", &m_target->Logical()}};
        m_path = testenv::MakeTempDir("migration") + "/mig";
        fs::create_directories(m_path);
        // What the wizard writes into a migration path it has just made.
        ASSERT_TRUE(WritePrivateProfileString(kSection, "Version", "040100", ControlFile()));
    }

    // A new configuration database, made as the schema tool makes it.
    std::unique_ptr<ImportSystem> NewConfiguration(const std::string& name) {
        std::string whyNot;
        std::unique_ptr<ImportSystem> config = ImportSystem::Create(name, whyNot);
        EXPECT_NE(config, nullptr) << whyNot;
        if (!config)
            return nullptr;
        const bool postgres = TestDriver() == ScratchDatabase::Driver::PostgreSQL;
        DatabaseSetup::Install(
            config->Db().Direct(),
            SchemaDdl(postgres ? SqlDialect::PostgreSQL : SqlDialect::SQLite, config->Db().Qualifier()),
            SchemaPart::Configuration);
        return config;
    }

    std::string ControlFile() const { return m_path + "/VLClient.mig"; }
    std::string Key(const std::string& key) const {
        return GetPrivateProfileString(kSection, key, "<missing>", ControlFile());
    }

    BOOL Export(std::vector<std::string> systems, int parts = MigrationChoice::kBothParts) {
        MigrationChoice choice;
        choice.what = MigrationChoice::kSystemData;
        choice.parts = parts;
        choice.path = m_path;
        choice.systems = std::move(systems);
        CMigrateRelease migration(m_systems);
        return migration.Run(choice);
    }

    BOOL Import(const std::string& source, const std::string& receiving) {
        MigrationChoice choice;
        choice.import = true;
        choice.what = MigrationChoice::kSystemData;
        choice.parts = MigrationChoice::kBothParts;
        choice.path = m_path;
        choice.dataSource = source;
        choice.receivingSystem = receiving;
        CMigrateRelease migration(m_systems);
        return migration.Run(choice);
    }

    std::string Why() const {
        std::string why = m_messages->AllTexts();
        for (const std::string& line : m_statusWindow->lines)
            why += line + "\n";
        return why;
    }

    std::unique_ptr<ImportSystem> m_second;
    TestSystems m_systems;
    std::string m_path;
};

TEST_F(MigrationScenario, TwoSystemsExportedAreImportedTableForTable) {
    m_log->BeginStatusOutput();
    ASSERT_TRUE(Export({"SOURCE", "SECOND"})) << Why();

    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Version", "040100"},
        {"LDB 1 Name", "SOURCE"},
        {"LDB 1 Path", "LDB1"},
        {"Count", "2"},
        {"LDB 1 Status Runtime", "Y"},
        {"LDB 1 Status Runtime Tables", Statuses(36)},
        {"LDB 1 Status Custtime", "Y"},
        {"LDB 1 Status Custtime Tables", Statuses(35)},
        {"LDB 1 Status", "Y"},
        {"LDB 2 Name", "SECOND"},
        {"LDB 2 Path", "LDB2"},
        {"LDB 2 Status Runtime", "Y"},
        {"LDB 2 Status Runtime Tables", Statuses(36)},
        {"LDB 2 Status Custtime", "Y"},
        {"LDB 2 Status Custtime Tables", Statuses(35)},
        {"LDB 2 Status", "Y"},
    };
    std::set<std::string> keys;
    for (const std::string& key : GetPrivateProfileKeys(kSection, ControlFile()))
        keys.insert(key);
    std::set<std::string> expectedKeys;
    for (const auto& [key, value] : expected) {
        expectedKeys.insert(key);
        EXPECT_EQ(Key(key), value) << key;
    }
    EXPECT_EQ(keys, expectedKeys);
    EXPECT_EQ(FilesIn(m_path), (std::set<std::string>{"VLClient.mig", "LDB1", "LDB2"}));
    for (const char* system : {"LDB1", "LDB2"}) {
        EXPECT_EQ(FilesIn(m_path + "/" + system), (std::set<std::string>{"Runtime", "Custtime"}));
        // Control numbers stand twice in the runtime tables but make one file.
        EXPECT_EQ(FilesIn(m_path + "/" + system + "/Runtime").size(), 35u);
        EXPECT_EQ(FilesIn(m_path + "/" + system + "/Custtime").size(), 35u);
        EXPECT_TRUE(FilesIn(m_path + "/" + system + "/Runtime").contains("TPPROF.mig"));
        EXPECT_TRUE(FilesIn(m_path + "/" + system + "/Custtime").contains("MAPHEAD.mig"));
    }
    EXPECT_EQ(m_statusWindow->lines.back(), "Release migration completed");

    ASSERT_TRUE(Import("SOURCE", "TARGET")) << Why();
    const SystemSnapshot source = m_source->Snapshot();
    for (const auto& [table, rows] : m_target->Snapshot())
        EXPECT_EQ(rows, source.at(table)) << table;
}

// A control-string header's table-file record carries its key alone; once the header and row tables are
// in, every header of every kind takes the generation date and time its rows carry, through one UPDATE per
// header table in the import's trial and one in the import, however many control strings there are.
TEST_F(MigrationScenario, ControlStringHeadersKeepTheirGenerationTime) {
    const std::string rowColumns = "MAPID, GENDATE, GENTIME, CSBYTES, CSLINUM, CSCONT, CSTYPE, STRINGS";
    m_source->Insert("EDIMAPCSTHDR", "MAPID, GENDATE, GENTIME", "'M7', '20261218', '0311'");
    for (const char* row : {"1, '1'", "2, '0'"})
        m_source->Insert("EDIMAPCSTDET", rowColumns,
                         std::string("'M7', '20261218', '0311', 45, ") + row + ", 'MP', NULL");
    // An envelope's control strings are named by its one-letter family.
    for (const char* envelope : {"'E', '20250704', '2359'", "'X', '20261218', '0311'"}) {
        m_source->Insert("EDIENVCSTHDR", "MAPID, GENDATE, GENTIME", envelope);
        m_source->Insert("EDIENVCSTDET", rowColumns, std::string(envelope) + ", 45, 1, '0', 'EV', NULL");
    }
    ASSERT_TRUE(Export({"SOURCE"})) << Why();

    std::map<std::string, int> stamps;
    std::set<CEDIDatabase*> links;
    for (const int headerKind : {701, 704})
        links.insert(m_target->Logical().GetDatabaseFor(headerKind));
    for (CEDIDatabase* link : links)
        link->SetStatementObserver([&stamps](const std::string& sql) {
            for (const char* table : {"EDIMAPCSTHDR", "EDIENVCSTHDR"})
                if (sql.rfind("UPDATE ", 0) == 0 &&
                    sql.find(std::string(table) + " SET") != std::string::npos)
                    ++stamps[table];
        });
    const BOOL imported = Import("SOURCE", "TARGET");
    for (CEDIDatabase* link : links)
        link->SetStatementObserver(nullptr);

    ASSERT_TRUE(imported) << Why();
    EXPECT_EQ(stamps, (std::map<std::string, int>{{"EDIMAPCSTHDR", 2}, {"EDIENVCSTHDR", 2}}));
    for (const char* table : {"EDIMAPCSTHDR", "EDIENVCSTHDR"})
        EXPECT_EQ(m_target->Rows(table), m_source->Rows(table)) << table;
    EXPECT_EQ(m_target->Value(701, "M7", "GENDATE"), "20261218");
    EXPECT_EQ(m_target->Value(704, "E", "GENTIME"), "2359");
}

// A table file the run must leave alone gets a time of writing no export writes (its header's, after the
// layout code and the user ID): a rewrite would replace it, however fast the run (a file's time may not
// tell).
std::string MarkLeftAlone(const std::string& path) {
    std::string text;
    {
        std::ifstream in(path, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    constexpr std::size_t kTimeAt = 11;
    constexpr std::string_view kNoExportsTime = "990101000000";
    if (text.size() >= kTimeAt + kNoExportsTime.size())
        text.replace(kTimeAt, kNoExportsTime.size(), kNoExportsTime);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    return text;
}

std::string Content(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A runtime table file deleted by hand after a complete export: the next export asks what to do with the
// earlier export (dialog 340 when only runtime data is chosen, whose runtime letter is now "P"; 10657 when
// both parts are, whose stored overall status is still "Y") and, going on, writes only the missing file.
struct ResumeCase {
    const char* name;
    int parts;
    bool dialog; // else the question
};

class ResumedExport : public MigrationScenario, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(ResumedExport, WritesOnlyTheMissingTable) {
    const ResumeCase& c = GetParam();
    m_log->BeginStatusOutput();
    ASSERT_TRUE(Export({"SOURCE"})) << Why();
    const std::string runtime = m_path + "/LDB1/Runtime/";
    fs::remove(runtime + "TPPROF.mig");
    const std::string untouched = MarkLeftAlone(runtime + "REQPROF.mig");

    ScriptedDialogs scripts;
    std::string asked;
    if (c.dialog)
        scripts.On(CMigRelDlgPartialExport::kTemplateId, [&asked](CWnd& dialog) {
            asked = dialog.GetDlgItem(CMigRelDlgPartialExport::kText)->GetWindowText();
            dialog.SendMessage(WM_COMMAND, CMigRelDlgPartialExport::kFinish);
        });
    else
        m_messages->Answer(IDNO);
    ASSERT_TRUE(Export({"SOURCE"}, c.parts)) << Why();
    EXPECT_EQ(scripts.opened,
              c.dialog ? std::vector<UINT>{CMigRelDlgPartialExport::kTemplateId} : std::vector<UINT>{});
    // The question names the system that was exported in part.
    EXPECT_EQ(asked.rfind("The database \"SOURCE\" was partially exported previously.", 0) == 0, c.dialog)
        << asked;
    const std::vector<std::string> boxes = m_messages->BoxTexts();
    EXPECT_EQ(std::count_if(boxes.begin(), boxes.end(),
                            [](const std::string& text) {
                                return text.rfind("The \"SOURCE\" data was previously exported.", 0) == 0;
                            }),
              c.dialog ? 0 : 1)
        << Why();
    EXPECT_TRUE(fs::exists(runtime + "TPPROF.mig"));
    EXPECT_EQ(Content(runtime + "REQPROF.mig"), untouched);
    EXPECT_EQ(Key("LDB 1 Status Runtime"), "Y");
    EXPECT_EQ(Key("LDB 1 Status Runtime Tables"), Statuses(36));
    EXPECT_EQ(Key("LDB 1 Status"), "Y");
}

INSTANTIATE_TEST_SUITE_P(Parts, ResumedExport,
                         ::testing::Values(ResumeCase{"Runtime", MigrationChoice::kRuntime, true},
                                           ResumeCase{"Both", MigrationChoice::kBothParts, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A map stored without its compile flags and base (as rows written before the map editor set them) travels
// with the values every reader takes an empty one for: not required, no full check, source based. Table
// files keep the one format every release reads.
// A system whose export fails stops the run: the systems after it are not exported and the run ends failed.
TEST_F(MigrationScenario, AFailingSystemStopsTheExportBeforeTheNext) {
    std::string whyNot;
    const std::unique_ptr<ImportSystem> third = ImportSystem::Create("THIRD", whyNot);
    ASSERT_NE(third, nullptr) << whyNot;
    third->AddPartners();
    m_systems.systems["THIRD"] = &third->Logical();
    m_second->Execute("DROP TABLE " + m_second->Db().Qualified("EDIPSTP"));
    m_log->BeginStatusOutput();
    EXPECT_FALSE(Export({"SOURCE", "SECOND", "THIRD"}));
    EXPECT_EQ(Key("LDB 1 Status"), "Y");
    EXPECT_NE(Key("LDB 2 Status"), "Y");
    EXPECT_EQ(Key("LDB 3 Name"), "<missing>");
    EXPECT_FALSE(fs::exists(m_path + "/LDB3"));
    EXPECT_EQ(m_statusWindow->lines.back(), "Release migration failed");
}

// A data source whose runtime data was exported in part: its import says so (10656) and still brings the
// customization-time data.
TEST_F(MigrationScenario, APartlyExportedRuntimeDataSetIsReportedAndTheRestImported) {
    m_log->BeginStatusOutput();
    ASSERT_TRUE(Export({"SOURCE"})) << Why();
    ASSERT_TRUE(WritePrivateProfileString(kSection, "LDB 1 Status Runtime", "P", ControlFile()));
    Import("SOURCE", "TARGET");
    // The message goes to the status window the run writes to.
    const std::string said = Why();
    EXPECT_NE(said.find("10656 - The runtime data is has not been migrated to path \"" + m_path +
                        "\".  Unable to import some data into system \"TARGET\"."),
              std::string::npos)
        << said;
    EXPECT_EQ(m_target->Snapshot().at("EDIMAPHEAD"), m_source->Snapshot().at("EDIMAPHEAD"));
    EXPECT_TRUE(m_target->Snapshot().at("EDIPSTP").empty());
}

TEST_F(MigrationScenario, EmptyMapFlagsTravelAsTheValuesTheyStandFor) {
    m_source->Execute("UPDATE " + m_source->Db().Qualified("EDIMAPHEAD") +
                      " SET COMPREQD = NULL, CMPCHK = NULL, MAPBASE = NULL");
    ASSERT_TRUE(Export({"SOURCE"}, MigrationChoice::kCustomizationTime)) << Why();
    std::ifstream file(m_path + "/LDB1/Custtime/MAPHEAD.mig");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    for (const char* written : {"GENREQD(N)", "CMPCHK(N)", "BASE(S)"})
        EXPECT_NE(text.find(written), std::string::npos) << written << " in\n" << text;

    ASSERT_TRUE(Import("SOURCE", "TARGET")) << Why();
    const std::vector<std::pair<const char*, const char*>> stored = {
        {"COMPREQD", "N"}, {"CMPCHK", "N"}, {"MAPBASE", "S"}};
    for (const auto& [column, value] : stored)
        EXPECT_EQ(m_target->Value(500, "M1", column), value) << column;
}

TEST_F(MigrationScenario, VerificationDeletesALeftoverFileOfATableNotDone) {
    ASSERT_TRUE(Export({"SOURCE"}, MigrationChoice::kRuntime)) << Why();
    const std::string leftover = m_path + "/LDB1/Custtime/ADFDICT.mig";
    std::ofstream(leftover) << "left by an export that failed\n";
    m_messages->Answer(IDNO);
    ASSERT_TRUE(Export({"SOURCE"}, MigrationChoice::kRuntime)) << Why();
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_EQ(Key("LDB 1 Status Custtime"), "N");
    EXPECT_EQ(Key("LDB 1 Status"), "P");
}

TEST_F(MigrationScenario, TablesOfALaterReleaseCountAsDoneWithoutFilesForAnOlderSystem) {
    m_source->Execute("UPDATE " + m_source->Db().Qualified("EDIPSVL") +
                      " SET SYSDATA = '0301004.1   NN' WHERE SYSKEY = 'V'");
    // The release is read when the system connects: read again as a new connection would.
    ASSERT_TRUE(m_source->Logical().GetDatabaseFor(200)->ReadVersion());
    ASSERT_TRUE(Export({"SOURCE"}, MigrationChoice::kCustomizationTime)) << Why();
    EXPECT_EQ(Key("LDB 1 Status Custtime"), "Y");
    EXPECT_EQ(Key("LDB 1 Status Custtime Tables"), Statuses(35));
    const std::set<std::string> files = FilesIn(m_path + "/LDB1/Custtime");
    EXPECT_EQ(files.size(), 27u);
    for (const char* later : {"MAPSYNTX.mig", "MAPCMDS.mig", "XMLDICT.mig", "DTDHDR.mig", "DTDDET.mig"})
        EXPECT_FALSE(files.contains(later)) << later;
}

// A locked object among those an import would replace stops the import before any table is touched, and
// the status window names every locked object; an import table by table used to write the tables before
// the first lock it met (partners and data formats come before the standards).
TEST_F(MigrationScenario, LockedObjectsStopTheImportBeforeAnythingIsReplaced) {
    ASSERT_TRUE(Export({"SOURCE"})) << Why();
    // The receiving system holds the standard the import replaces, open in an editor.
    m_target->AddStandard();
    m_target->Execute("UPDATE " + m_target->Db().Qualified("EDISTDSTH") + " SET LOGLOCK = 'EDITOR'");
    const SystemSnapshot before = m_target->Snapshot();

    m_log->BeginStatusOutput();
    EXPECT_FALSE(Import("SOURCE", "TARGET"));
    EXPECT_EQ(m_target->Snapshot(), before);
    const std::string why = Why();
    EXPECT_NE(why.find("EDI Standard Dictionary D1, locked by EDITOR"), std::string::npos) << why;
    EXPECT_NE(why.find("locked by \"EDITOR\""), std::string::npos) << why;
}

// TAppState is written but not compared: its object kind keeps every imported row out, so window states
// of the old installation are never taken over.
const std::vector<std::string> kConfigTables = {"TQuery", "TReport", "TLogicalDB", "EDISCRN", "TListDoc"};

TEST_F(MigrationScenario, TheConfigurationIsImportedTableForTable) {
    const std::unique_ptr<ImportSystem> config = NewConfiguration("CONFIG");
    const std::unique_ptr<ImportSystem> fresh = NewConfiguration("FRESH");
    ASSERT_TRUE(config && fresh);
    config->Insert("TQuery", "QryType, QryName, DESCRIPT, StrTables, StrSelect, QryFlags",
                   "1, 'Q1', 'Partners', 'EDIPSTP', 'TPNICKN, DESCRIPT', 0");
    config->Insert("TReport", "RptType, RptName, LayoutName, LayoutFile, QryName, WinTitle, RptFlags",
                   "1, 'R1', 'Partner list', 'partners.rpt', 'Q1', 'Partners', 0");
    config->Insert("TLogicalDB", "DBName, RunDSN, RunLoc", "'SOURCE', 'SRCDSN', 'SRC'");
    config->Insert("TAppState", "UserID, ObType, ObName", "'TESTER', 0, 'SOURCE'");
    config->Insert("EDISCRN", "KEYNAME, DATA, SCREEN", "'TPNICKN', 'Partner', 'TP'");
    config->Insert("TListDoc", "DocName, TabID, TabCaption, QryType, QryName",
                   "'Partners', 1, 'All', 1, 'Q1'");
    m_systems.config = &config->Logical();
    MigrationChoice choice;
    choice.what = MigrationChoice::kConfigurationData;
    choice.path = m_path;
    m_log->BeginStatusOutput();
    ASSERT_TRUE(CMigrateRelease(m_systems).Run(choice)) << Why();
    EXPECT_EQ(Key("Status Config Tables"), Statuses(6));

    m_systems.config = &fresh->Logical();
    choice.import = true;
    ASSERT_TRUE(CMigrateRelease(m_systems).Run(choice)) << Why();
    for (const std::string& table : kConfigTables) {
        EXPECT_FALSE(config->Rows(table).empty()) << table;
        EXPECT_EQ(fresh->Rows(table), config->Rows(table)) << table;
    }
}

// What a migration of the data sets does not bring back, in one place: a whole table (no column) or one
// column of it.
struct NotCarried {
    int objectType;
    const char* column; // nullptr: the whole table
};
const NotCarried kNotCarried[] = {
    // Application states: the kind's import refuses every row, window states are not taken over.
    {5, nullptr},
    // Network commands: the runtime data set writes their file with the header alone.
    {107, nullptr},
    // The ten spare user-exit flags: no field of the user-exit profile holds them, so no export writes them.
    {108, "ADUE01"},
    {108, "ADUE02"},
    {108, "ADUE03"},
    {108, "ADUE04"},
    {108, "ADUE05"},
    {108, "ADUE06"},
    {108, "ADUE07"},
    {108, "ADUE08"},
    {108, "ADUE09"},
    {108, "ADUE10"},
};

bool IsCarried(int objectType, const char* column) {
    return std::none_of(std::begin(kNotCarried), std::end(kNotCarried), [&](const NotCarried& left) {
        return left.objectType == objectType &&
               (!left.column || (column && std::string(left.column) == column));
    });
}

void FillEveryTable(ImportSystem& system, std::span<const MigrationDataSet> rows) {
    const bool postgres = TestDriver() == ScratchDatabase::Driver::PostgreSQL;
    std::set<int> filled;
    for (const MigrationDataSet& row : rows)
        if (filled.insert(row.objectType).second) {
            const RegistryRow generated = MakeRegistryRow(row.objectType, postgres);
            ASSERT_FALSE(generated.table.empty()) << row.objectType;
            system.Execute("INSERT INTO " + system.Db().Qualified(generated.table) + " (" +
                           generated.columns + ") VALUES " + generated.values);
        }
}

// Every table of the data sets, each compared once, with the rows it must hold.
void ExpectEveryTableEqual(ImportSystem& source, ImportSystem& receiving,
                           std::span<const MigrationDataSet> rows) {
    std::set<std::string> compared;
    for (const MigrationDataSet& row : rows) {
        const std::string table = FindTableDesc(row.objectType)->tableName;
        if (!IsCarried(row.objectType, nullptr) || !compared.insert(table).second)
            continue;
        const TableRows sent = source.Rows(table);
        const TableRows received = receiving.Rows(table);
        EXPECT_FALSE(sent.empty()) << table;
        EXPECT_EQ(received.size(), sent.size()) << table;
        const std::vector<std::string> columns = ImportSystem::Columns(table);
        for (std::size_t r = 0; r < std::min(sent.size(), received.size()); ++r)
            for (std::size_t c = 0; c < columns.size(); ++c) {
                if (IsCarried(row.objectType, columns[c].c_str())) {
                    EXPECT_EQ(received[r][c], sent[r][c]) << table << "." << columns[c] << ", row " << r + 1;
                }
            }
    }
}

// A configuration database and two systems with a row in every table of the three data sets, the rows
// made from the registry's columns: the export writes the control file and the folders exactly, and the
// import into a fresh configuration database and a fresh system brings every column of every row back.
TEST_F(MigrationScenario, EveryTableOfTheDataSetsArrivesColumnForColumn) {
    const std::unique_ptr<ImportSystem> config = NewConfiguration("CONFIG");
    const std::unique_ptr<ImportSystem> freshConfig = NewConfiguration("FRESH");
    std::string whyNot;
    const std::unique_ptr<ImportSystem> first = ImportSystem::Create("FULL1", whyNot);
    const std::unique_ptr<ImportSystem> second = ImportSystem::Create("FULL2", whyNot);
    const std::unique_ptr<ImportSystem> receiving = ImportSystem::Create("RECEIVING", whyNot);
    ASSERT_TRUE(config && freshConfig && first && second && receiving) << whyNot;
    FillEveryTable(*config, kConfigDataSet);
    for (ImportSystem* system : {first.get(), second.get()}) {
        FillEveryTable(*system, kRuntimeDataSet);
        FillEveryTable(*system, kCusttimeDataSet);
    }
    m_systems.config = &config->Logical();
    m_systems.systems = {
        {"FULL1", &first->Logical()}, {"FULL2", &second->Logical()}, {"RECEIVING", &receiving->Logical()}};
    MigrationChoice choice;
    choice.what = MigrationChoice::kBoth;
    choice.path = m_path;
    choice.systems = {"FULL1", "FULL2"};
    m_log->BeginStatusOutput();
    ASSERT_TRUE(CMigrateRelease(m_systems).Run(choice)) << Why();

    std::map<std::string, std::string> expected = {
        {"Version", "040100"},
        {"Status Config", "Y"},
        {"Status Config Tables", Statuses(6)},
        {"Count", "2"},
    };
    for (const char* n : {"1", "2"}) {
        const std::string ldb = std::string("LDB ") + n;
        expected[ldb + " Name"] = std::string("FULL") + n;
        expected[ldb + " Path"] = std::string("LDB") + n;
        expected[ldb + " Status Runtime"] = "Y";
        expected[ldb + " Status Runtime Tables"] = Statuses(36);
        expected[ldb + " Status Custtime"] = "Y";
        expected[ldb + " Status Custtime Tables"] = Statuses(35);
        expected[ldb + " Status"] = "Y";
    }
    std::map<std::string, std::string> written;
    for (const std::string& key : GetPrivateProfileKeys(kSection, ControlFile()))
        written[key] = Key(key);
    EXPECT_EQ(written, expected);
    EXPECT_EQ(FilesIn(m_path), (std::set<std::string>{"VLClient.mig", "Config", "LDB1", "LDB2"}));
    const auto fileNames = [](std::span<const MigrationDataSet> rows) {
        std::set<std::string> names;
        for (const MigrationDataSet& row : rows)
            names.insert(std::string(FindObjDesc(row.objectType)->shortName) + ".mig");
        return names;
    };
    EXPECT_EQ(FilesIn(m_path + "/Config"), fileNames(kConfigDataSet));
    for (const char* system : {"/LDB1", "/LDB2"}) {
        EXPECT_EQ(FilesIn(m_path + system + "/Runtime"), fileNames(kRuntimeDataSet)) << system;
        EXPECT_EQ(FilesIn(m_path + system + "/Custtime"), fileNames(kCusttimeDataSet)) << system;
    }

    m_systems.config = &freshConfig->Logical();
    MigrationChoice configImport;
    configImport.import = true;
    configImport.what = MigrationChoice::kConfigurationData;
    configImport.path = m_path;
    ASSERT_TRUE(CMigrateRelease(m_systems).Run(configImport)) << Why();
    ExpectEveryTableEqual(*config, *freshConfig, kConfigDataSet);

    ASSERT_TRUE(Import("FULL1", "RECEIVING")) << Why();
    ExpectEveryTableEqual(*first, *receiving, kRuntimeDataSet);
    ExpectEveryTableEqual(*first, *receiving, kCusttimeDataSet);
}

// The configuration export stops at a table it cannot write (a folder stands in its file's place); the
// next run verifies the tables written and writes only the others, without asking.
TEST_F(MigrationScenario, AnInterruptedConfigurationExportIsCompletedWithoutAQuestion) {
    const std::unique_ptr<ImportSystem> config = NewConfiguration("CONFIG");
    ASSERT_NE(config, nullptr);
    m_systems.config = &config->Logical();
    const std::string folder = m_path + "/Config/";
    fs::create_directories(folder + "APPSTATE.mig/in the way");
    MigrationChoice choice;
    choice.what = MigrationChoice::kConfigurationData;
    choice.path = m_path;
    m_log->BeginStatusOutput();
    EXPECT_FALSE(CMigrateRelease(m_systems).Run(choice));
    EXPECT_EQ(Key("Status Config"), "P");
    EXPECT_EQ(Key("Status Config Tables"), Statuses(3));
    const std::vector<std::string> written = {"QUERY.mig", "REPORT.mig", "LOGDB.mig"};
    std::vector<std::string> marks;
    for (const std::string& file : written)
        marks.push_back(MarkLeftAlone(folder + file));

    fs::remove_all(folder + "APPSTATE.mig");
    const std::size_t boxes = m_messages->BoxTexts().size();
    ASSERT_TRUE(CMigrateRelease(m_systems).Run(choice)) << Why();
    EXPECT_EQ(m_messages->BoxTexts().size(), boxes) << Why();
    EXPECT_EQ(Key("Status Config"), "Y");
    EXPECT_EQ(Key("Status Config Tables"), Statuses(6));
    EXPECT_EQ(FilesIn(folder), (std::set<std::string>{"QUERY.mig", "REPORT.mig", "LOGDB.mig", "APPSTATE.mig",
                                                      "EDISCRN.mig", "LISTDOC.mig"}));
    for (std::size_t i = 0; i < written.size(); ++i)
        EXPECT_EQ(Content(folder + written[i]), marks[i]) << written[i];
}

// A recorded system folder that is not one name directly below the migration path is refused on export
// and on import: nothing outside the folder is created, deleted or read.
class RecordedPath : public MigrationScenario, public ::testing::WithParamInterface<const char*> {};

TEST_P(RecordedPath, OutsideTheMigrationFolderIsNeverUsed) {
    const std::string outside = testenv::MakeTempDir("outside") + "/x";
    const std::string recorded = std::string(GetParam()) == "absolute" ? outside : "../x";
    const std::string escaped =
        recorded == outside ? outside : fs::path(m_path).parent_path().string() + "/x";
    for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
             {"Count", "1"}, {"LDB 1 Name", "SOURCE"}, {"LDB 1 Path", recorded}, {"LDB 1 Status", "Y"}})
        ASSERT_TRUE(WritePrivateProfileString(kSection, key, value, ControlFile()));
    EXPECT_FALSE(Export({"SOURCE"}));
    EXPECT_FALSE(Import("SOURCE", "TARGET"));
    const std::vector<UINT> ids = m_messages->Ids();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), kSystemEntryUnusable), 2) << Why();
    EXPECT_FALSE(fs::exists(escaped));
    EXPECT_EQ(FilesIn(m_path), std::set<std::string>{"VLClient.mig"});
    EXPECT_EQ(m_target->Keys(200), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Paths, RecordedPath, ::testing::Values("relative", "absolute"),
                         [](const auto& info) { return std::string(info.param); });

// Every file below the folder with its content, each marked first so that a rewrite shows.
std::map<std::string, std::string> MarkedContents(const std::string& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            contents[entry.path().string()] = MarkLeftAlone(entry.path().string());
    return contents;
}

std::map<std::string, std::string> Contents(const std::string& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            contents[entry.path().string()] = Content(entry.path().string());
    return contents;
}

// A folder of the migration path replaced by a symbolic link to a folder elsewhere is refused both ways:
// the import brings nothing from there, and an export (told to replace the earlier one) writes nothing
// into it.
class LinkedFolder : public MigrationScenario, public ::testing::WithParamInterface<const char*> {};

TEST_P(LinkedFolder, IsRefusedOnImportAndOnExport) {
    ASSERT_TRUE(Export({"SOURCE"})) << Why();
    const std::string linked = m_path + "/" + GetParam();
    const std::string elsewhere = testenv::MakeTempDir("elsewhere") + "/data";
    fs::rename(linked, elsewhere);
    fs::create_directory_symlink(elsewhere, linked);
    const std::map<std::string, std::string> before = MarkedContents(elsewhere);

    EXPECT_FALSE(Import("SOURCE", "TARGET"));
    EXPECT_EQ(m_target->Keys(200), std::vector<std::string>{});
    m_messages->Answer(IDYES);
    EXPECT_FALSE(Export({"SOURCE"}));
    EXPECT_EQ(Contents(elsewhere), before);
    const std::vector<UINT> ids = m_messages->Ids();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), kSymbolicLink), 2) << Why();
    EXPECT_NE(m_messages->TextOf(kSymbolicLink).find(linked + " is a symbolic link"), std::string::npos)
        << Why();
}

INSTANTIATE_TEST_SUITE_P(Folders, LinkedFolder, ::testing::Values("LDB1", "LDB1/Custtime"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '/', '_');
                             return name;
                         });

// The same migration imported a second time fails on what the system holds (data formats inserted
// again): the import says so before it writes anything, and every row stays as it was (a replaced
// control string used to mark its map compile-required before the import failed).
TEST_F(MigrationScenario, AnImportThatWouldFailOnTheSystemWritesNothing) {
    ASSERT_TRUE(Export({"SOURCE"})) << Why();
    ASSERT_TRUE(Import("SOURCE", "TARGET")) << Why();
    // The target refuses every data format record written to it: what it holds, not what the path brings.
    const std::string records = m_target->Db().Qualified("EDIADFRECORD");
    if (TestDriver() == ScratchDatabase::Driver::PostgreSQL) {
        m_target->Execute(
            "CREATE OR REPLACE FUNCTION refuse_row() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION "
            "'refused'; END $$ LANGUAGE plpgsql");
        m_target->Execute("CREATE TRIGGER refuse BEFORE INSERT OR UPDATE ON " + records +
                          " FOR EACH ROW EXECUTE FUNCTION refuse_row()");
    } else {
        for (const char* write : {"INSERT", "UPDATE"})
            m_target->Execute(std::string("CREATE TRIGGER refuse_") + write + " BEFORE " + write + " ON " +
                              records + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
    const SystemSnapshot before = m_target->Snapshot();
    m_log->BeginStatusOutput();
    EXPECT_FALSE(Import("SOURCE", "TARGET"));
    EXPECT_EQ(m_target->Snapshot(), before);
    const std::string said = Why();
    // The refused record is named: the batch it went in names it in the database's message.
    EXPECT_NE(said.find("ADFRECORDNAME(R0)"), std::string::npos) << said;
    EXPECT_NE(said.find("The import into system \"TARGET\" would fail on what the system holds"),
              std::string::npos)
        << said;
    EXPECT_EQ(m_statusWindow->lines.back(), "Release migration failed");
}

// A data transformation map's definitions have control strings of their own, in a table no data set
// carries: the imported map is marked compile-required and named at the end; a send map is left as it is.
TEST_F(MigrationScenario, TransformationMapsAreLeftNeedingACompile) {
    m_source->Insert("EDIMAPHEAD",
                     "MAPID, DESCRIPT, DICTIONARYNAME, ADFID, MAPTYPE, COMPREQD, CMPCHK, MAPBASE",
                     "'M2', 'Format to format', 'DF1', 'F1', 'A', 'N', 'N', 'S'");
    m_source->Insert("EDICSTX", "MAPID, GENDATE, GENTIME, CSBYTES, CSLINUM, CSCONT, CSTYPE, STRINGS",
                     "'F1', '20240131', '1015', 1, 1, '0', 'DF', " + std::string("NULL"));
    ASSERT_TRUE(Export({"SOURCE"})) << Why();
    m_log->BeginStatusOutput();
    ASSERT_TRUE(Import("SOURCE", "TARGET")) << Why();
    EXPECT_EQ(m_target->Value(500, "M2", "COMPREQD"), "Y");
    EXPECT_EQ(m_target->Value(500, "M1", "COMPREQD"), "N");
    const std::vector<std::string>& lines = m_statusWindow->lines;
    const auto said = std::find(lines.begin(), lines.end(),
                                "Maps that need a compile (the control strings of their definitions are not "
                                "migrated):");
    ASSERT_NE(said, lines.end()) << Why();
    EXPECT_EQ(std::vector<std::string>(said + 1, lines.end()),
              (std::vector<std::string>{"        M2", "Release migration completed"}));
}

// An import stopped at a table boundary (the process killed as the table's line is written) leaves the
// system part new, part old, part emptied. The next import says that the last one did not end and, as
// answered, finishes it or starts again on emptied tables: either way the system ends as an import that
// was never stopped leaves it, and the record of the run is gone.
struct StopCase {
    const char* name;
    const char* stoppedAt; // the table's status line
    int answer;
};

// The status window of the stopped process: it dies as the line is written.
struct DyingStatusWindow : FakeStatusWindow {
    std::string deathLine;
    void AddLine(const std::string& text) override {
        if (text == deathLine)
            ::raise(SIGKILL);
        FakeStatusWindow::AddLine(text);
    }
};

class StoppedImport : public MigrationScenario, public ::testing::WithParamInterface<StopCase> {
protected:
    // Imports in a child process of its own connection, killed as the table's line is written.
    void ImportStoppedAt(const std::string& line) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            CEDILogicalDB target;
            target.SetDefinition("TARGET", m_target->Db().DataSource(), "");
            m_systems.systems["TARGET"] = &target;
            CMessageLog log;
            log.SetStore(m_messages.get());
            log.SetStatusWindowFactory([&line]() -> std::unique_ptr<IExecStatusWindow> {
                auto window = std::make_unique<DyingStatusWindow>();
                window->deathLine = line;
                return window;
            });
            log.Open();
            SetMessageLog(&log);
            Import("SOURCE", "TARGET");
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the import did not reach " << line;
    }
};

TEST_P(StoppedImport, IsFinishedOrStartedAgainWhenAsked) {
    const StopCase& c = GetParam();
    ASSERT_TRUE(Export({"SOURCE"})) << Why();
    // What an import that is never stopped brings.
    std::string whyNot;
    const std::unique_ptr<ImportSystem> uninterrupted = ImportSystem::Create("UNINTERRUPTED", whyNot);
    ASSERT_NE(uninterrupted, nullptr) << whyNot;
    m_systems.systems["UNINTERRUPTED"] = &uninterrupted->Logical();
    ASSERT_TRUE(Import("SOURCE", "UNINTERRUPTED")) << Why();
    const SystemSnapshot complete = uninterrupted->Snapshot();

    ImportStoppedAt(std::string("        ") + c.stoppedAt);
    ASSERT_NE(m_target->Snapshot(), complete);
    m_messages->Answer(c.answer);
    m_log->BeginStatusOutput();
    EXPECT_TRUE(Import("SOURCE", "TARGET")) << Why();
    const std::vector<std::string> boxes = m_messages->BoxTexts();
    EXPECT_EQ(std::count_if(boxes.begin(), boxes.end(),
                            [](const std::string& text) {
                                return text.rfind(
                                           "The last release migration import of data source \"SOURCE\" "
                                           "into system \"TARGET\" did not end",
                                           0) == 0;
                            }),
              1)
        << Why();
    EXPECT_EQ(m_target->Snapshot(), complete);
    EXPECT_EQ(GetPrivateProfileKeys(CMigrateRelease::kImportRunSection, ControlFile()),
              std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Stops, StoppedImport,
    ::testing::Values(StopCase{"BeforeCodeListEntriesFinished", "Code List Entry", IDYES},
                      StopCase{"BeforeStandardDetailsFinished", "EDI Standard Transaction Detail", IDYES},
                      StopCase{"BeforeStandardDetailsStartedAgain", "EDI Standard Transaction Detail", IDNO}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
