/*
 * Runs StagedOutputs against real temporary folders, where text goes through the descriptors that
 * Create returns and reaches the target names only at Commit. The tests then compare the whole
 * folder with an expected map, so a leftover temporary file fails them just as a wrong text does.
 * Successful, abandoned and failed commits are covered.
 */
#include "schemaloom/StagedOutputs.h"
#include "tests/schemaloom/LoomTestSupport.h"
#include "tests/support/TestEnvironment.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <unistd.h>

namespace {

using loomtest::ReadFile;
using loomtest::WriteFile;
using Contents = std::map<std::string, std::string>;

// A subfolder appears as "<folder>" because it has no text to read; this lets a test expect a
// folder under a file's name.
Contents FolderContents(const std::string& folder) {
    Contents contents;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        contents[entry.path().filename().string()] =
            entry.is_directory() ? "<folder>" : ReadFile(entry.path().string());
    return contents;
}

// Closes the descriptor itself, so the text is complete before Commit. A failed ASSERT leaves only
// this helper, and the calling test goes on.
void Stage(StagedOutputs& outputs, const std::string& path, const std::string& text) {
    const int fd = outputs.Create(path);
    ASSERT_GE(fd, 0) << path;
    ASSERT_EQ(ssize_t(text.size()), ::write(fd, text.data(), text.size()));
    ::close(fd);
}

TEST(StagedOutputsTest, FilesTakeTheirNamesOnlyWhenCommitted) {
    const std::string folder = testenv::MakeTempDir("staged") + "/";
    WriteFile(folder + "S.EIF", "earlier standard");
    {
        StagedOutputs outputs;
        Stage(outputs, folder + "S.EIF", "new standard");
        Stage(outputs, folder + "S.DIC", "new dictionary");
        // Written beside: the names keep what they held until the commit.
        EXPECT_EQ("earlier standard", ReadFile(folder + "S.EIF"));
        EXPECT_FALSE(loomtest::FileExists(folder + "S.DIC"));
        ASSERT_TRUE(outputs.Commit());
        EXPECT_EQ((Contents{{"S.EIF", "new standard"}, {"S.DIC", "new dictionary"}}), FolderContents(folder));
    }
    EXPECT_EQ((Contents{{"S.EIF", "new standard"}, {"S.DIC", "new dictionary"}}), FolderContents(folder));

    {
        // Leaving the scope without Commit must drop the staged text and its temporary file.
        StagedOutputs abandoned;
        Stage(abandoned, folder + "S.EIF", "abandoned standard");
    }
    EXPECT_EQ((Contents{{"S.EIF", "new standard"}, {"S.DIC", "new dictionary"}}), FolderContents(folder));
}

// A name taken by a folder between the writing and the commit: the file placed before it is put back, the
// earlier one where it was, the new one where nothing was.
TEST(StagedOutputsTest, AFileThatCannotBePlacedPutsBackThoseBeforeIt) {
    for (const bool earlierStandard : {true, false}) {
        SCOPED_TRACE(earlierStandard ? "over an earlier standard" : "a first standard");
        const std::string folder = testenv::MakeTempDir("putback") + "/";
        if (earlierStandard)
            WriteFile(folder + "S.EIF", "earlier standard");
        {
            StagedOutputs outputs;
            Stage(outputs, folder + "S.EIF", "new standard");
            Stage(outputs, folder + "S.DIC", "new dictionary");
            // Made after staging, so that Create succeeds and the failure comes at Commit: a file
            // cannot replace a folder.
            std::filesystem::create_directory(folder + "S.DIC");
            EXPECT_FALSE(outputs.Commit());
            EXPECT_EQ(folder + "S.DIC", outputs.FailedPath());
        }
        Contents expected{{"S.DIC", "<folder>"}};
        if (earlierStandard)
            expected["S.EIF"] = "earlier standard";
        EXPECT_EQ(expected, FolderContents(folder));
    }
}

} // namespace
