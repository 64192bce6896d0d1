/*
 * Covers ProfileStore, which picks an ini file below the configuration folder, and the private
 * profile functions, which take a file path directly. Both work on the same files, so the
 * functions are used to check what the store wrote. Reading must not create a file, writing
 * replaces it without leaving others beside it, and a failed write leaves the old content in
 * place.
 */
#include "platform/base/ProfileStore.h"
#include "platform/base/PrivateProfile.h"
#include "tests/support/TestEnvironment.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {
// Gives a path in a new temporary folder; the file itself is not created.
std::string FreshFile(const std::string& name) {
    return testenv::MakeTempDir("profile") + "/" + name;
}
} // namespace

TEST(ProfileStore, SwitchesFromTheProgramFileToTheRegistryFile) {
    ProfileStore profile("QRV", "VLClient");
    // The variable must be set before this runs, because a string cannot be built from a null
    // pointer.
    const std::string config = std::getenv("XDG_CONFIG_HOME");
    EXPECT_EQ(profile.GetFilePath(), config + "/QRV/VLClient.ini");
    EXPECT_FALSE(profile.UsesRegistry());
    ASSERT_TRUE(profile.WriteProfileString("Application", "Version.0", "Version 4.0"));

    profile.SetRegistryKey("QRV", "Veltrane Client");
    EXPECT_TRUE(profile.UsesRegistry());
    EXPECT_EQ(profile.GetFilePath(), config + "/QRV/Veltrane Client.ini");
    // The switch moves no values: what was written before stays in the first file and is not
    // visible in the second. The two direct reads at the end confirm that each file kept its own
    // entry.
    EXPECT_EQ(profile.GetProfileString("Application", "Version.0", "none"), "none");
    ASSERT_TRUE(profile.WriteProfileString("Config.4.1", "Config Name", "Config41"));
    EXPECT_EQ(GetPrivateProfileString("Application", "Version.0", "", config + "/QRV/VLClient.ini"),
              "Version 4.0");
    EXPECT_EQ(GetPrivateProfileString("Config.4.1", "Config Name", "", config + "/QRV/Veltrane Client.ini"),
              "Config41");
}

TEST(ProfileStore, MissingFileGivesDefaultsAndIsNotCreatedByReading) {
    std::string file = FreshFile("absent.ini");
    EXPECT_EQ(GetPrivateProfileString("Config.4.1", "Config DSN", "dflt", file), "dflt");
    EXPECT_EQ(GetPrivateProfileInt("Config.4.1", "Count", 42, file), 42);
    EXPECT_EQ(FindPrivateProfileString("Config.4.1", "Config DSN", file), std::nullopt);
    EXPECT_TRUE(GetPrivateProfileKeys("Config.4.1", file).empty());
    // Deleting from a file that does not exist succeeds, as the key is gone either way, and it
    // creates no file.
    EXPECT_TRUE(DeletePrivateProfileKey("Config.4.1", "Config DSN", file));
    EXPECT_FALSE(fs::exists(file));
}

TEST(ProfileStore, IntegersAreReadFromTheLeadingNumber) {
    std::string file = FreshFile("ints.ini");
    // Reading skips leading blanks and stops at the first character after the number, so " 7 px"
    // gives 7. Two signs, no digits or a number too large for an int give the default, 99.
    struct Case {
        const char* text;
        int value;
    } cases[] = {{"12", 12},   {"-4", -4},  {"+8", 8}, {"+-5", 99},
                 {" 7 px", 7}, {"abc", 99}, {"", 99},  {"99999999999", 99}};
    for (const Case& c : cases) {
        ASSERT_TRUE(WritePrivateProfileString("Numbers", "n", c.text, file));
        EXPECT_EQ(GetPrivateProfileInt("Numbers", "n", 99, file), c.value) << c.text;
    }
    ASSERT_TRUE(WritePrivateProfileInt("Numbers", "n", -17, file));
    EXPECT_EQ(GetPrivateProfileInt("Numbers", "n", 0, file), -17);
}

TEST(ProfileStore, WritesReplaceTheFileWholeAndLeaveNoTemporaryFiles) {
    std::string file = FreshFile("VLClient.mig");
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(WritePrivateProfileString("Release Migration", "Path." + std::to_string(i),
                                              "/mig/path " + std::to_string(i), file));
    ASSERT_TRUE(DeletePrivateProfileKey("Release Migration", "Path.1", file));
    EXPECT_EQ(GetPrivateProfileKeys("Release Migration", file),
              (std::vector<std::string>{"Path.0", "Path.2", "Path.3", "Path.4"}));
    ASSERT_TRUE(DeletePrivateProfileSection("release migration", file));
    EXPECT_TRUE(GetPrivateProfileKeys("Release Migration", file).empty());
    // Each of the writes and deletions above could have left a helper file in the folder. The
    // count must be exactly one, which also shows that the file outlives its last section.
    size_t entries = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(file).parent_path())) {
        ++entries;
        EXPECT_EQ(entry.path().filename(), "VLClient.mig");
    }
    EXPECT_EQ(entries, 1u);
}

TEST(ProfileStore, FailedWritesReturnFalseAndKeepTheFile) {
    std::string file = FreshFile("keep.ini");
    ASSERT_TRUE(WritePrivateProfileString("S", "k", "old", file));
    // A line break in the value and an equals sign in the key cannot be held by an ini line. Both
    // are refused and "old" stays readable.
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "two\nlines", file));
    EXPECT_FALSE(WritePrivateProfileString("S", "a=b", "v", file));
    EXPECT_EQ(GetPrivateProfileString("S", "k", "", file), "old");
    // A folder that cannot be created (its parent is a file).
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", file + "/below.ini"));
}
