// The path checks of the release-migration wizard's path pages: what makes a folder usable for an export
// or an import, and what the user is told when it is not.
#include "shell/MigrationPathCheck.h"

#include "platform/base/PrivateProfile.h"
#include "platform/base/Seams.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {
constexpr const char* kSection = "Release Migration";

using Keys = std::vector<std::pair<const char*, const char*>>;

struct PathCase {
    const char* name;
    bool exporting;
    bool configuration;              // import: configuration data, else system data
    std::optional<Keys> controlFile; // nullopt: no control file; the folder exists unless `missing`
    bool missing;                    // the folder does not exist yet
    int answer;                      // to the question 10911, when asked
    bool usable;
    const char* message; // what the first message the user sees begins with, "" for none
};

std::string FirstMessage(const ScriptedMessageBoxes& boxes, std::size_t length) {
    return boxes.shown.empty() ? "" : boxes.shown.front().text.substr(0, length);
}

class MigrationPathCheck : public ::testing::TestWithParam<PathCase> {};

TEST_P(MigrationPathCheck, TellsWhyAFolderCannotBeUsed) {
    const PathCase& c = GetParam();
    const std::string base = testenv::MakeTempDir("migpath");
    std::string path = base + "/mig/new";
    const std::string controlFile = path + "/VLClient.mig";
    if (!c.missing)
        fs::create_directories(path);
    if (c.controlFile)
        for (const auto& [key, value] : *c.controlFile)
            ASSERT_TRUE(WritePrivateProfileString(kSection, key, value, controlFile));

    ScriptedMessageBoxes boxes;
    boxes.Answer(c.answer);
    std::string found = "left over";
    const BOOL usable =
        c.exporting ? CheckExportPath(path, found) : CheckImportPath(path, c.configuration, found);
    EXPECT_EQ(usable != FALSE, c.usable);
    EXPECT_EQ(FirstMessage(boxes, std::string(c.message).size()), c.message);
    EXPECT_EQ(found, c.usable ? controlFile : "");
    if (c.exporting && c.missing) {
        // Only OK makes the folder, whose new control file holds the release alone.
        EXPECT_EQ(fs::exists(path), c.usable);
        if (c.usable) {
            EXPECT_EQ(GetPrivateProfileKeys(kSection, controlFile), std::vector<std::string>{"Version"});
            EXPECT_EQ(GetPrivateProfileString(kSection, "Version", "", controlFile), "040100");
        }
    }
}

const Keys kCurrent = {{"Version", "040100"}, {"Status Config", "Y"}, {"Count", "1"}, {"LDB 1 Status", "Y"}};
const Keys kOlder = {{"Version", "040000"}, {"Status Config", "Y"}, {"Count", "1"}, {"LDB 1 Status", "P"}};
const Keys kNewer = {{"Version", "040200"}, {"Status Config", "Y"}, {"Count", "1"}, {"LDB 1 Status", "Y"}};
const Keys kPartialConfig = {{"Version", "040100"},
                             {"Status Config", "P"},
                             {"Count", "2"},
                             {"LDB 1 Status", "N"},
                             {"LDB 2 Status", "P"}};
const Keys kNoSystem = {{"Version", "040100"}, {"Status Config", "Y"}, {"Count", "1"}, {"LDB 1 Status", "N"}};
// A damaged count far past the entries written: the check looks at the entries that are there, at once.
const Keys kCountAtTheLimit = {
    {"Version", "040100"}, {"Status Config", "Y"}, {"Count", "2147483647"}, {"LDB 1 Status", "N"}};

INSTANTIATE_TEST_SUITE_P(
    Cases, MigrationPathCheck,
    ::testing::Values(
        PathCase{"ExportMakesAMissingFolderOnOK", true, false, std::nullopt, true, IDOK, true,
                 "The path does not exist."},
        PathCase{"ExportLeavesAMissingFolderOnCancel", true, false, std::nullopt, true, IDCANCEL, false,
                 "The path does not exist."},
        PathCase{"ExportRefusesAFolderWithoutControlFile", true, false, std::nullopt, false, 0, false,
                 "10742"},
        PathCase{"ExportRefusesAnOlderControlFile", true, false, kOlder, false, 0, false, "10741"},
        PathCase{"ExportTakesAControlFileOfThisRelease", true, false, kCurrent, false, 0, true, ""},
        PathCase{"ImportTakesAnOlderControlFile", false, false, kOlder, false, 0, true, ""},
        PathCase{"ImportRefusesANewerControlFile", false, false, kNewer, false, 0, false, "10825"},
        PathCase{"ImportRefusesAPartialConfiguration", false, true, kPartialConfig, false, 0, false, "10823"},
        PathCase{"ImportTakesAPartlyExportedSystem", false, false, kPartialConfig, false, 0, true, ""},
        PathCase{"ImportRefusesAPathWithoutSystemData", false, false, kNoSystem, false, 0, false, "10824"},
        PathCase{"ImportLooksOnlyAtTheEntriesACountAtTheLimitLeaves", false, false, kCountAtTheLimit, false,
                 0, false, "10824"},
        PathCase{"ImportRefusesAFolderWithoutControlFile", false, false, std::nullopt, false, 0, false,
                 "10822"}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

TEST(MigrationPathCheckPaths, ARelativePathIsNeverTakenFromTheCurrentFolder) {
    for (const bool exporting : {true, false}) {
        ScriptedMessageBoxes boxes;
        std::string path = "vlmigrat";
        std::string found;
        EXPECT_FALSE(exporting ? CheckExportPath(path, found) : CheckImportPath(path, FALSE, found));
        EXPECT_EQ(FirstMessage(boxes, 5), "10914");
        EXPECT_FALSE(fs::exists(fs::current_path() / "vlmigrat"));
    }
}
} // namespace
