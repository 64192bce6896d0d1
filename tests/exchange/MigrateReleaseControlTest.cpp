// The release-migration control file: found only as "VLClient.mig" in a migration path given in full,
// values read to their 199th character, missing keys read as the caller's default.
#include "exchange/MigrateRelease.h"
#include "exchange/MigrationSystems.h"
#include "platform/base/PrivateProfile.h"
#include "tests/exchange/MessageRecorder.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <limits>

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

// The entries are those the file holds keys of, up to "Count": a count far beyond them (an edited or
// damaged file) neither costs a read per number nor runs past the integer limit. Entry 150000 is found, an
// entry past the count is not, and an export finds no number left for a new entry.
struct CountCase {
    const char* name;
    const char* count;
    bool import;
    const char* dataSource;
    UINT message;
};

class EntryCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(EntryCount, EnumeratesTheEntriesPresent) {
    const CountCase& c = GetParam();
    MessageRecorder messages;
    const std::string folder = testenv::MakeTempDir("count");
    const std::string file = folder + "/" + CMigrateRelease::kControlFileName;
    for (const auto& [key, value] :
         std::vector<std::pair<std::string, std::string>>{{"Version", "040100"},
                                                          {"Count", c.count},
                                                          {"LDB 1 Name", "FIRST"},
                                                          {"LDB 1 Path", "LDB1"},
                                                          {"LDB 150000 Name", "LATE"},
                                                          {"LDB 150000 Path", "LDB150000"},
                                                          {"LDB 200001 Name", "BEYOND"},
                                                          {"LDB 200001 Status", "Y"},
                                                          {"LDB 200001 Path", "LDB200001"}})
        ASSERT_TRUE(WritePrivateProfileString(CMigrateRelease::kSection, key, value, file));
    NoSystems systems;
    CMigrateRelease migration(systems);
    MigrationChoice choice;
    choice.import = c.import;
    choice.parts = MigrationChoice::kBothParts;
    choice.path = folder;
    choice.dataSource = c.dataSource;
    choice.systems = {c.dataSource};
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(migration.Run(choice));
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(messages.ids, std::vector<UINT>{c.message}) << ::testing::PrintToString(messages.texts);
    // A read of each number up to the count took seconds for 200000.
    EXPECT_LT(elapsed, std::chrono::milliseconds(500));
    // Nothing made for a new entry.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

INSTANTIATE_TEST_SUITE_P(Counts, EntryCount,
                         ::testing::Values(
                             // Found, not exported: its missing status stops the import.
                             CountCase{"LateEntryFound", "200000", true, "LATE", 10655},
                             CountCase{"EntryPastTheCountNotFound", "200000", true, "BEYOND", 10654},
                             CountCase{"IntegerLimitImport", "2147483647", true, "LATE", 10655},
                             CountCase{"IntegerLimitLeavesNoNumberForANewEntry", "2147483647", false, "NEW",
                                       10654}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
