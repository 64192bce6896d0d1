#include "platform/odbc/DataSources.h"

#include "platform/odbc/Database.h"
#include "tests/support/TestEnvironment.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// The test main points ODBCINI at the test folder, so this is the user's odbc.ini for this program.
class DataSourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string database = testenv::MakeTempDir("dsn") + "/config.db";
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
    EXPECT_EQ(GetOdbcIniString("Other", "UID"), "");
    EXPECT_EQ(GetOdbcIniString("Missing", "UID"), "");
}

TEST_F(DataSourcesTest, DatabaseOpensByDataSourceName) {
    CDatabase db;
    ASSERT_TRUE(db.Open("Config41"));
    EXPECT_NE(db.GetConnect().find("DSN=Config41"), std::string::npos) << db.GetConnect();
    db.ExecuteSQL("CREATE TABLE t (a INTEGER)");
}

} // namespace
