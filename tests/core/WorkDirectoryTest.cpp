/*
 * Checks path validation and the making of work directories against a real temporary directory,
 * with scripted message boxes giving the user's answers. Both functions change the strings passed
 * to them, so the tests compare those afterwards as well as the disk and the messages shown.
 */
#include "core/WorkDirectory.h"

#include "platform/base/Seams.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class WorkDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = testenv::MakeTempDir("workdir");
        cwd = fs::current_path();
    }
    // Neither function may leave the process in another current directory, whatever the outcome of
    // the test.
    void TearDown() override { EXPECT_EQ(fs::current_path(), cwd); }

    std::string root;
    fs::path cwd;
    ScriptedMessageBoxes boxes;
};

TEST_F(WorkDirectoryTest, ExistingPathsPassAsTheyAre) {
    std::string path = root + "/";
    BOOL existed = FALSE;
    ASSERT_TRUE(ValidatePathName(path, FALSE, FALSE, existed));
    EXPECT_TRUE(existed);
    EXPECT_EQ(path, root + "/");
    EXPECT_TRUE(boxes.shown.empty());

    std::string relative = fs::relative(root, cwd).string();
    ASSERT_TRUE(ValidatePathName(relative, FALSE, FALSE, existed));
    // A relative path is replaced by its absolute form, while an absolute one keeps even its
    // trailing slash.
    EXPECT_EQ(fs::path(relative), fs::absolute(fs::relative(root, cwd)));
}

TEST_F(WorkDirectoryTest, RefusedPaths) {
    const struct {
        std::string path;
        BOOL allowCreate;
        const char* message;
    } cases[] = {
        {"", TRUE, "An invalid path has been specified.  Path Name: ."},
        {root + "/missing/deeper", FALSE, "An invalid path has been specified."},
        {root + "//x", TRUE, "An invalid path has been specified."},
        {root + "/file/below", TRUE, "Unable to create the directory."},
    };
    // A plain file stands where a parent directory would be needed, so creating "/file/below" has
    // to fail although creation is allowed.
    std::ofstream(root + "/file") << "x";
    for (const auto& c : cases) {
        boxes.shown.clear();
        std::string path = c.path;
        BOOL existed = FALSE;
        // Asking is switched off, so the one box expected below is the error and not a question.
        EXPECT_FALSE(ValidatePathName(path, c.allowCreate, TRUE, existed)) << c.path;
        EXPECT_EQ(path, c.path);
        ASSERT_EQ(boxes.shown.size(), 1u) << c.path;
        EXPECT_NE(boxes.shown[0].text.find(c.message), std::string::npos) << boxes.shown[0].text;
    }
    EXPECT_FALSE(fs::exists(root + "/missing"));
}

TEST_F(WorkDirectoryTest, MissingDirectoriesAreCreatedAfterOneQuestion) {
    const struct {
        BOOL withoutAsking;
        int answer;
        bool created;
        std::size_t questions;
    } cases[] = {{FALSE, IDOK, true, 1}, {FALSE, IDCANCEL, false, 1}, {TRUE, IDOK, true, 0}};
    int n = 0;
    for (const auto& c : cases) {
        boxes.shown.clear();
        boxes.Answer(c.answer);
        // A new top directory for each case keeps one case from finding what another made; three
        // levels are missing, yet at most one question is asked.
        const std::string target = root + "/new" + std::to_string(n++) + "/a/b";
        std::string path = target;
        // Starts as TRUE, so that the FALSE checked below must have been written by the call.
        BOOL existed = TRUE;
        EXPECT_EQ(ValidatePathName(path, TRUE, c.withoutAsking, existed), c.created ? TRUE : FALSE);
        EXPECT_EQ(fs::is_directory(target), c.created);
        EXPECT_EQ(boxes.shown.size(), c.questions);
        if (c.questions) {
            EXPECT_EQ(boxes.shown[0].style, MB_OKCANCEL | MB_ICONQUESTION);
        }
        if (c.created) {
            EXPECT_FALSE(existed);
        }
    }
}

TEST_F(WorkDirectoryTest, WorkDirectoryNamesCountUpWhenTaken) {
    // A free name is used as it is; a taken one is filled up with a counter to eight characters.
    const char* expected[] = {"MIG", "MIG00000", "MIG00001"};
    for (const char* name : expected) {
        // Set again in each round, because the call extends it with the directory it made.
        std::string base = root;
        std::string work = "MIG";
        ASSERT_TRUE(MakeWorkDirectory(base, work));
        EXPECT_EQ(work, name);
        EXPECT_EQ(base, root + "/" + name);
        EXPECT_TRUE(fs::is_directory(base));
    }
    // A file under a candidate name is not overwritten by the search either.
    std::ofstream(root + "/MIG00002") << "x";
    std::string base = root;
    std::string work = "MIG";
    ASSERT_TRUE(MakeWorkDirectory(base, work));
    EXPECT_EQ(work, "MIG00003");
}

TEST_F(WorkDirectoryTest, LongSearchCarriesIntoEarlierPositions) {
    fs::create_directory(root + "/AB");
    // With "AB" and all 36 endings from 0 to Z taken, the last position starts over at 0 and
    // carries one to its left: after AB00000Z comes AB000010.
    for (char c : std::string("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"))
        fs::create_directory(root + "/AB00000" + c);
    std::string base = root;
    std::string work = "AB";
    ASSERT_TRUE(MakeWorkDirectory(base, work));
    EXPECT_EQ(work, "AB000010");
}

TEST_F(WorkDirectoryTest, MissingBaseIsReported) {
    std::string base = root + "/absent";
    std::string work = "MIG";
    EXPECT_FALSE(MakeWorkDirectory(base, work));
    ASSERT_EQ(boxes.shown.size(), 1u);
    // The missing base is named in the message and is not created.
    EXPECT_EQ(boxes.shown[0].text,
              "10921 - Unable to change to an expected path.  Path is\"" + root + "/absent\".");
}

} // namespace
