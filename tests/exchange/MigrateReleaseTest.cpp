// Release migration without the wizard: the choices it would make are given, a system is exported into a
// migration folder and imported into another system; earlier, partial and damaged exports are resumed or
// replaced as the control file and the folder say, and a recorded path never leads out of the folder.
#include "exchange/MigrateRelease.h"
#include "exchange/MigRelDlgPartialExport.h"
#include "exchange/MigrationSystems.h"
#include "platform/base/PrivateProfile.h"
#include "platform/ui/DialogScripts.h"
#include "services/MessageLog.h"
#include "tests/exchange/ImportFixture.h"
#include "tests/services/MessageLogFakes.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace {

constexpr UINT kAskReplaceExport = 10657;
constexpr UINT kSystemEntryUnusable = 10654;
constexpr const char* kSection = "Release Migration";

// The systems of the test by name; none is connected for the migration alone.
class TestSystems : public IMigrationSystems {
public:
    std::map<std::string, CEDILogicalDB*> systems;
    CEDILogicalDB* GetConfigDatabase() override { return nullptr; }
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
    const SystemSnapshot target = m_target->Snapshot();
    // Control-string headers are never imported: the receiving system generates its control strings anew.
    const std::set<std::string> notImported = {"EDIMAPCSTHDR"};
    for (const auto& [table, rows] : source)
        if (!notImported.contains(table))
            EXPECT_EQ(target.at(table), rows) << table;
}

} // namespace
