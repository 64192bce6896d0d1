// The release-migration control file: found only as "VLClient.mig" in a migration path given in full,
// values read to their 199th character, missing keys read as the caller's default.
#include "exchange/MigrateRelease.h"
#include "exchange/MigrationSystems.h"
#include "platform/base/PrivateProfile.h"
#include "tests/exchange/MessageRecorder.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class NoSystems : public IMigrationSystems {
public:
    CEDILogicalDB* GetConfigDatabase() override { return nullptr; }
    CEDILogicalDB* AttachSystem(const std::string&, BOOL& connectedHere) override {
        connectedHere = FALSE;
        return nullptr;
    }
    void ReleaseSystem(CEDILogicalDB*) override {}
};

// A configuration import from the path: it stops at the control file or, found, at the configuration
// not exported there.
struct ControlCase {
    const char* name;
    const char* path;
    bool inFolder; // the path lies in a fresh folder holding the control file, else it stands as given
    UINT message;
};

class ControlFileLocation : public ::testing::TestWithParam<ControlCase> {};

TEST_P(ControlFileLocation, IsTheFileOfAFullMigrationPath) {
    const ControlCase& c = GetParam();
    MessageRecorder messages;
    const std::string folder = testenv::MakeTempDir("control");
    std::filesystem::create_directories(folder + "/empty");
    ASSERT_TRUE(WritePrivateProfileString(CMigrateRelease::kSection, "Version", "040100",
                                          folder + "/" + CMigrateRelease::kControlFileName));
    NoSystems systems;
    CMigrateRelease migration(systems);
    MigrationChoice choice;
    choice.import = true;
    choice.what = MigrationChoice::kConfigurationData;
    choice.path = c.inFolder ? folder + "/" + c.path : std::string(c.path);
    EXPECT_FALSE(migration.Run(choice));
    EXPECT_EQ(messages.ids, std::vector<UINT>{c.message}) << ::testing::PrintToString(messages.texts);
}

INSTANTIATE_TEST_SUITE_P(Paths, ControlFileLocation,
                         ::testing::Values(
                             // Found: the configuration was not exported there.
                             ControlCase{"Found", ".", true, 10653},
                             ControlCase{"Missing", "empty", true, 10652},
                             // The current folder is never searched.
                             ControlCase{"Relative", "mig", false, 10914},
                             ControlCase{"Empty", "", false, 10914}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MigrateReleaseControl, ValuesAreCutTo199CharactersAndMissingKeysGiveTheDefault) {
    MessageRecorder messages;
    const std::string folder = testenv::MakeTempDir("control");
    const std::string file = folder + "/" + CMigrateRelease::kControlFileName;
    ASSERT_TRUE(
        WritePrivateProfileString(CMigrateRelease::kSection, "LDB 1 Name", std::string(250, 'x'), file));
    ASSERT_TRUE(WritePrivateProfileString(CMigrateRelease::kSection, "Count", "12", file));
    NoSystems systems;
    CMigrateRelease migration(systems);
    MigrationChoice choice;
    choice.import = true;
    choice.path = folder;
    choice.dataSource = std::string(199, 'x');
    // The entry's name is read cut to 199 characters, so a data source of those 199 characters is found;
    // its missing status then stops the import.
    EXPECT_FALSE(migration.Run(choice));
    EXPECT_EQ(messages.ids, std::vector<UINT>{10655}) << ::testing::PrintToString(messages.texts);
    std::string value;
    ASSERT_TRUE(migration.ReadControlString("LDB 1 Name", value, ""));
    EXPECT_EQ(value, std::string(199, 'x'));
    EXPECT_EQ(migration.ReadControlInt("Count", 0), 12);
    ASSERT_TRUE(migration.ReadControlString("LDB 1 Status", value, "N"));
    EXPECT_EQ(value, "N");
}

} // namespace
