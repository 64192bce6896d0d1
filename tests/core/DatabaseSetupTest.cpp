/*
 * Checks the SQLite side of the schema tool: CreateSqlite has to make a configuration database and
 * a system database in one folder and register both as data sources. The fixture gives each test a
 * fresh folder and odbc.ini, and the tests inspect the results through SQL, through the DSNs or as
 * raw file bytes, also after repeated, extended and refused calls. The last test calls
 * RegisterDataSource directly, without a database.
 */
#include "tools/schema/DatabaseSetup.h"

#include "platform/odbc/Database.h"
#include "tests/core/SchemaProbe.h"
#include "tests/support/TestEnvironment.h"
#include "tools/schema/BuiltInListDocRows.h"
#include "tools/schema/OdbcIniRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

class SqliteSetup : public ::testing::Test {
protected:
    void SetUp() override { folder = testenv::MakeTempDir("veltrane"); }
    std::string folder;
    // Each test registers its data sources in a file of its own.
    const std::string ini = testenv::MakeTempDir("ini") + "/odbc.ini";
    // Members are initialised in declaration order, so ini has to stay above this one, which reads
    // it. Both are ready before SetUp and the test body run.
    const testenv::ScopedEnv odbcIni{"ODBCINI", ini};
    const SystemSetup system{"Local", "", "tester"};
};

TEST_F(SqliteSetup, CreatesBothDatabasesAndTheirDataSources) {
    DatabaseSetup::CreateSqlite(folder, system);

    const SchemaDdl ddl(SqlDialect::SQLite, "");
    CDatabase config;
    config.OpenEx("Driver=SQLite3;Database=" + folder + "/Config41.db;");
    EXPECT_EQ(UnselectableDescriptors(config, ddl, SchemaPart::Configuration), std::vector<std::string>{});
    EXPECT_EQ(QueryRows(config, "SELECT DBName, RunDSN, RunLoc FROM TLogicalDB"),
              (std::vector<std::vector<std::string>>{{"Local", "Local", ""}}));
    EXPECT_EQ(QueryRows(config, "SELECT SYSDATA FROM EDIPSVL WHERE SYSKEY = 'V'"),
              (std::vector<std::vector<std::string>>{{SchemaDdl::VersionRecordText()}}));

    CDatabase definitions;
    definitions.OpenEx("Driver=SQLite3;Database=" + folder + "/Local.db;");
    EXPECT_EQ(UnselectableDescriptors(definitions, ddl, SchemaPart::Definitions), std::vector<std::string>{});
    EXPECT_EQ(QueryRows(definitions, "SELECT SYSDATA FROM EDIPSVL").size(), 1u);
    EXPECT_EQ(QueryRows(definitions, "SELECT COUNT(*) FROM EDIMAPRPT"),
              (std::vector<std::vector<std::string>>{{"0"}}));

    // The built-in stored queries, the transaction-store pair as the fix-pack level gives it.
    EXPECT_EQ(QueryRows(config, "SELECT COUNT(*) FROM TQuery"),
              (std::vector<std::vector<std::string>>{{std::to_string(ConfigurationQueryRows().size())}}));
    EXPECT_EQ(QueryRows(config, "SELECT QryName, SortColList, SortDirList, FltrColList, QryFlags FROM TQuery "
                                "WHERE QryType = 601 ORDER BY QryName"),
              (std::vector<std::vector<std::string>>{{"All", "0,1,2,3,4,5,64", "1,1,1,1,1,1,1", "", "1"},
                                                     {"Find", "0,1,2,3,4,5,64", "1,1,1,1,1,1,1",
                                                      "6,0,1,44,48,2,4,5,64,53,20,20,21,21,9,43", "1"}}));

    const std::string text = FileBytes(ini);
    EXPECT_NE(text.find("[Config41]"), std::string::npos);
    EXPECT_NE(text.find("Database=" + folder + "/Local.db"), std::string::npos);
    EXPECT_NE(text.find("UID=tester"), std::string::npos);
}

TEST_F(SqliteSetup, DataSourcesOpenByName) {
    // The test environment points ODBCINI at its own file: unixODBC finds the DSNs written there.
    DatabaseSetup::CreateSqlite(folder, system);
    for (const char* dsn : {"Config41", "Local"}) {
        CDatabase db;
        EXPECT_TRUE(db.Open(dsn)) << dsn;
        EXPECT_EQ(QueryRows(db, "SELECT SYSKEY FROM EDIPSVL").size(), 1u) << dsn;
    }
}

TEST_F(SqliteSetup, SecondRunChangesNothing) {
    DatabaseSetup::CreateSqlite(folder, system);
    const std::string config = FileBytes(folder + "/Config41.db");
    const std::string definitions = FileBytes(folder + "/Local.db");
    const std::string dataSources = FileBytes(ini);
    // Equal bytes can't show whether the file was written again with the same content; the
    // modification time can.
    const auto written = std::filesystem::last_write_time(ini);

    DatabaseSetup::CreateSqlite(folder, system);
    EXPECT_EQ(FileBytes(folder + "/Config41.db"), config);
    EXPECT_EQ(FileBytes(folder + "/Local.db"), definitions);
    EXPECT_EQ(FileBytes(ini), dataSources);
    EXPECT_EQ(std::filesystem::last_write_time(ini), written);
}

TEST_F(SqliteSetup, SecondSystemJoinsTheConfiguration) {
    DatabaseSetup::CreateSqlite(folder, system);
    // Same folder, other name: the existing Config41.db gains a second row, while the new system
    // gets a database file of its own. The hyphen in the name is accepted.
    DatabaseSetup::CreateSqlite(folder, {"Test-2", "", "tester"});
    CDatabase config;
    config.OpenEx("Driver=SQLite3;Database=" + folder + "/Config41.db;");
    EXPECT_EQ(QueryRows(config, "SELECT DBName FROM TLogicalDB ORDER BY DBName"),
              (std::vector<std::vector<std::string>>{{"Local"}, {"Test-2"}}));
    EXPECT_TRUE(std::filesystem::exists(folder + "/Test-2.db"));
}

TEST_F(SqliteSetup, ADataSourceThatReachesAnotherDatabaseStopsItBeforeAnythingIsCreated) {
    DatabaseSetup::CreateSqlite(folder, system);
    const std::string dataSources = FileBytes(ini);
    const std::string elsewhere = testenv::MakeTempDir("elsewhere");
    // Config41 already leads to the first folder, and a configuration in another folder would need
    // the same DSN. The call therefore throws, even though the name Other is still free.
    EXPECT_THROW(DatabaseSetup::CreateSqlite(elsewhere, {"Other", "", "tester"}), std::invalid_argument);
    EXPECT_EQ(FileBytes(ini), dataSources);
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere));
}

TEST_F(SqliteSetup, RefusesNamesThatWouldEscapeTheirPlace) {
    // In order: a semicolon in the name, a path out of the folder, no name, a qualifier, which the
    // SQLite setup refuses, a semicolon in the user that would start another key, and a name of 31
    // characters (three times ten letters plus X).
    const SystemSetup refused[] = {
        {"a;b", "", "tester"},    {"../x", "", "tester"},   {"", "", "tester"},
        {"Local", "Q", "tester"}, {"Local", "", "a;PWD=x"}, {"ABCDEFGHIJABCDEFGHIJABCDEFGHIJX", "", "t"},
    };
    for (const SystemSetup& bad : refused)
        EXPECT_THROW(DatabaseSetup::CreateSqlite(folder, bad), std::invalid_argument) << bad.name;
    // Checked once after the loop, as the cases share the folder: not one of them may have left a
    // file or an odbc.ini behind.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    EXPECT_FALSE(std::filesystem::exists(ini));
}

TEST(OdbcIniRegistry, KeepsOtherKeysAndWritesOnlyChanges) {
    const std::string ini = testenv::MakeTempDir("ini") + "/odbc.ini";
    const testenv::ScopedEnv odbcIni("ODBCINI", ini);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read below.
    std::ofstream(ini) << "[Other]\nDriver=X\n[Config41]\nTrace=Yes\nDriver=Old\n";
    // Driver is replaced, UID is added, and Trace, which isn't among the keys passed, stays. The
    // result tells whether anything changed, so the same call further down returns false.
    EXPECT_TRUE(RegisterDataSource("Config41", {{"Driver", "SQLite3"}, {"UID", "u"}}));
    const std::string text = FileBytes(ini);
    EXPECT_NE(text.find("[Other]\nDriver=X"), std::string::npos);
    EXPECT_NE(text.find("Trace=Yes"), std::string::npos);
    EXPECT_NE(text.find("Driver=SQLite3"), std::string::npos);
    EXPECT_FALSE(RegisterDataSource("Config41", {{"Driver", "SQLite3"}, {"UID", "u"}}));
    // A line break in a value would begin a new line in the ini file, so it is refused.
    EXPECT_THROW(RegisterDataSource("Bad", {{"UID", "a\nb"}}), std::invalid_argument);
}

} // namespace
