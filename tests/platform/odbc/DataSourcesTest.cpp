/*
 * Exercises data source handling against a real odbc.ini: listing the sources, reading their keys,
 * adding one, and opening databases by name. The fixture rewrites the file that ODBCINI names
 * before each of its tests, so the library's own reading and writing and the driver manager's
 * lookup meet in the same file.
 */
#include "platform/odbc/DataSources.h"

#include "platform/odbc/Database.h"
#include "tests/support/TestEnvironment.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

namespace {

// The test main points ODBCINI at the test folder, so this is the user's odbc.ini for this program.
class DataSourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string database = testenv::MakeTempDir("dsn") + "/config.db";
        // ODBCINI must be set, as a null path is not valid here. Opening truncates the file, which
        // drops sources added by an earlier test, and the stream's destructor flushes it before
        // the test body runs.
        std::ofstream ini(std::getenv("ODBCINI"));
        ini << "[Config41]\nDriver=SQLite3\nDescription=Configuration\nDatabase=" << database
            << "\nUID=alice\nPWD=s3cret\n\n[Other]\nDriver=SQLite3\nDatabase=" << database << "\n";
    }
};

TEST_F(DataSourcesTest, UserDataSourcesAreListed) {
    std::vector<std::string> names;
    for (const DataSourceInfo& source : EnumDataSources(SQL_FETCH_FIRST_USER))
        names.push_back(source.name);
    EXPECT_NE(std::find(names.begin(), names.end(), "Config41"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "Other"), names.end());
}

TEST_F(DataSourcesTest, SectionValuesAreReadFromOdbcIni) {
    EXPECT_EQ(GetOdbcIniString("Config41", "UID"), "alice");
    EXPECT_EQ(GetOdbcIniString("Config41", "PWD"), "s3cret");
    // A missing key and a missing section both read as an empty string.
    EXPECT_EQ(GetOdbcIniString("Other", "UID"), "");
    EXPECT_EQ(GetOdbcIniString("Missing", "UID"), "");
}

TEST_F(DataSourcesTest, DatabaseOpensByDataSourceName) {
    CDatabase db;
    ASSERT_TRUE(db.Open("Config41"));
    EXPECT_NE(db.GetConnect().find("DSN=Config41"), std::string::npos) << db.GetConnect();
    // Running a statement shows that the connection works, beyond Open having returned true.
    db.ExecuteSQL("CREATE TABLE t (a INTEGER)");
}

// The driver manager reads the user's data sources from the account's home directory, not from $HOME:
// a setup that wrote to $HOME registered data sources nobody read.
TEST(UserDataSourceFile, IsTheFileTheDriverManagerReads) {
    const std::string elsewhere = testenv::MakeTempDir("home");
    const std::string own = testenv::MakeTempDir("own") + "/odbc.ini";
    const passwd* account = getpwuid(getuid());
    ASSERT_NE(account, nullptr);
    {
        // With ODBCINI unset the path comes from the account's pw_dir, even though HOME points to
        // another folder.
        const testenv::ScopedEnv home("HOME", elsewhere);
        const testenv::ScopedEnv noIni("ODBCINI", std::nullopt);
        EXPECT_EQ(UserDataSourceFile(), std::string(account->pw_dir) + "/.odbc.ini");
    }
    const testenv::ScopedEnv home("HOME", elsewhere);
    // Once ODBCINI is set it takes precedence over the home directory, and its value is used
    // unchanged.
    const testenv::ScopedEnv ini("ODBCINI", own);
    EXPECT_EQ(UserDataSourceFile(), own);
}

TEST_F(DataSourcesTest, WrittenDataSourceIsFoundByTheDriverManager) {
    const std::string database = testenv::MakeTempDir("written") + "/written.db";
    EXPECT_TRUE(WriteUserDataSource("Written", {{"Driver", "SQLite3"}, {"Database", database}}));
    // A name already in the file is refused with false, even when the values are identical.
    EXPECT_FALSE(WriteUserDataSource("Written", {{"Driver", "SQLite3"}, {"Database", database}}));
    EXPECT_EQ(GetUserDataSourceValue("Written", "Database"), database);
    // An absent key gives nullopt here, where GetOdbcIniString gives an empty string.
    EXPECT_EQ(GetUserDataSourceValue("Written", "UID"), std::nullopt);
    // The data sources already there keep their keys.
    EXPECT_EQ(GetUserDataSourceValue("Config41", "UID"), "alice");
    CDatabase db;
    // Opening by name goes through the driver manager, so it proves the entry landed in the file
    // that is really read.
    EXPECT_TRUE(db.Open("Written"));
}

TEST_F(DataSourcesTest, MissingDataSourceNamesItselfAndTheFilesRead) {
    CDatabase db;
    try {
        db.Open("NoSuchSource");
        FAIL() << "opened a data source that does not exist";
    } catch (const CDBException& e) {
        // IM002 is the driver manager's state for a data source name not found. The message must
        // also carry the name and both file paths.
        EXPECT_EQ(e.SqlState(), "IM002");
        EXPECT_NE(e.m_strError.find("\"NoSuchSource\""), std::string::npos) << e.m_strError;
        EXPECT_NE(e.m_strError.find(UserDataSourceFile()), std::string::npos) << e.m_strError;
        EXPECT_NE(e.m_strError.find(SystemDataSourceFile()), std::string::npos) << e.m_strError;
    }
}

} // namespace
