/*
 * Runs the schema tool against a real PostgreSQL server and checks what it leaves in the database
 * and in odbc.ini. The fixture finds the server or ends the test early; each test then points
 * ODBCINI at a file of its own, calls CreatePostgres and compares query results and file bytes.
 * One test repeats the call to show that nothing changes, the other collides with data source
 * names already taken by a SQLite setup.
 */
#include "tools/schema/DatabaseSetup.h"

#include "platform/base/StrUtil.h"
#include "platform/odbc/DataSources.h"
#include "platform/odbc/Database.h"
#include "tests/core/SchemaProbe.h"
#include "tests/support/ScratchDatabase.h"
#include "tests/support/TestEnvironment.h"
#include "tools/schema/BuiltInListDocRows.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Drops the schemas a test made, so tests sharing the server never see each other's tables.
class SchemaDropper {
public:
    SchemaDropper(std::string connect, std::vector<std::string> schemas)
        : m_connect(std::move(connect)), m_schemas(std::move(schemas)) {}
    // An exception leaving a destructor would end the whole test program, so a failed connection
    // or drop is swallowed. IF EXISTS covers a test that stopped before its schemas were made.
    ~SchemaDropper() {
        try {
            CDatabase db;
            db.OpenEx(m_connect);
            for (const std::string& schema : m_schemas)
                db.ExecuteSQL("DROP SCHEMA IF EXISTS " + schema + " CASCADE");
        } catch (...) {
        }
    }

private:
    std::string m_connect;
    std::vector<std::string> m_schemas;
};

// The server of the PostgreSQL tests, or the test is skipped (failed where a server is required).
class PostgresSetup : public ::testing::Test {
protected:
    // FAIL and GTEST_SKIP both return from SetUp, and GoogleTest then leaves out the test body, so
    // a body can rely on a non-empty connect string.
    void SetUp() override {
        std::string whyNot;
        connect = PostgresConnectString(whyNot);
        if (connect.empty()) {
            if (MissingServerFails())
                FAIL() << whyNot;
            GTEST_SKIP() << whyNot;
        }
    }

    std::string connect;
};

TEST_F(PostgresSetup, CreatesBothSchemasOnceAndRegistersTheDataSources) {
    // The process id keeps test processes that share the server apart: process 4711 works in
    // CFG4711 and SYS4711.
    const std::string suffix = std::to_string(getpid());
    const std::string configSchema = "CFG" + suffix, systemSchema = "SYS" + suffix;
    // Declared before db and so destroyed after it: the schemas are dropped once the test's own
    // connection object is gone.
    SchemaDropper dropper(connect, {configSchema, systemSchema});
    const std::string ini = testenv::MakeTempDir("ini") + "/odbc.ini";
    const testenv::ScopedEnv odbcIni("ODBCINI", ini);
    const SystemSetup system{"Shared", systemSchema, "tester"};

    DatabaseSetup::CreatePostgres(connect, kConfigDsn, configSchema, system);

    CDatabase db;
    db.OpenEx(connect);
    const SchemaDdl configDdl(SqlDialect::PostgreSQL, configSchema);
    const SchemaDdl systemDdl(SqlDialect::PostgreSQL, systemSchema);
    // The probe returns the descriptors it could not select, so a failure prints them instead of a
    // bare false.
    EXPECT_EQ(UnselectableDescriptors(db, configDdl, SchemaPart::Configuration), std::vector<std::string>{});
    EXPECT_EQ(UnselectableDescriptors(db, systemDdl, SchemaPart::Definitions), std::vector<std::string>{});
    EXPECT_EQ(QueryRows(db, "SELECT DBName, RunDSN, RunLoc FROM " + configSchema + ".TLogicalDB"),
              (std::vector<std::vector<std::string>>{{"Shared", "Shared", systemSchema}}));
    for (const std::string& schema : {configSchema, systemSchema})
        EXPECT_EQ(QueryRows(db, "SELECT SYSDATA FROM " + schema + ".EDIPSVL WHERE SYSKEY = 'V'"),
                  (std::vector<std::vector<std::string>>{{SchemaDdl::VersionRecordText()}}));

    // PostgreSQL folds unquoted names to lower case, so information_schema lists CFG4711 as
    // cfg4711. The fixed ORDER BY makes the snapshots before and after the second run comparable
    // row by row.
    const std::string catalog = "SELECT table_schema, table_name, column_name, data_type FROM "
                                "information_schema.columns WHERE table_schema IN ('" +
                                str::Lower(configSchema) + "', '" + str::Lower(systemSchema) +
                                "') ORDER BY 1, 2, 3";
    const auto before = QueryRows(db, catalog);
    const std::string dataSources = FileBytes(ini);
    EXPECT_EQ(dataSources.find("PWD"), std::string::npos);
    EXPECT_NE(dataSources.find("[Shared]"), std::string::npos);

    // Same arguments again: the counts below would grow if the built-in rows were inserted a
    // second time, and byte equality of odbc.ini shows that its entries were left alone.
    DatabaseSetup::CreatePostgres(connect, kConfigDsn, configSchema, system);
    EXPECT_EQ(QueryRows(db, catalog), before);
    EXPECT_EQ(QueryRows(db, "SELECT COUNT(*) FROM " + configSchema + ".TLogicalDB"),
              (std::vector<std::vector<std::string>>{{"1"}}));
    EXPECT_EQ(QueryRows(db, "SELECT COUNT(*) FROM " + systemSchema + ".EDIPSVL"),
              (std::vector<std::vector<std::string>>{{"1"}}));
    EXPECT_EQ(QueryRows(db, "SELECT COUNT(*) FROM " + configSchema + ".TQuery"),
              (std::vector<std::vector<std::string>>{{std::to_string(ConfigurationQueryRows().size())}}));
    EXPECT_EQ(QueryRows(db, "SELECT COUNT(*) FROM " + systemSchema + ".EDIMAPRPT"),
              (std::vector<std::vector<std::string>>{{"0"}}));
    EXPECT_EQ(FileBytes(ini), dataSources);
}

TEST_F(PostgresSetup, BesideTheEmbeddedDefaultLeavesItsDataSourcesAsTheyAre) {
    const std::string suffix = std::to_string(getpid());
    const std::string configSchema = "BCF" + suffix, systemSchema = "BSY" + suffix;
    SchemaDropper dropper(connect, {configSchema, systemSchema});
    const std::string ini = testenv::MakeTempDir("ini") + "/odbc.ini";
    const testenv::ScopedEnv odbcIni("ODBCINI", ini);
    const std::string folder = testenv::MakeTempDir("veltrane");
    // Registers the SQLite configuration and Local first, so that the calls below meet names
    // already in use.
    DatabaseSetup::CreateSqlite(folder, {"Local", "", "tester"});
    const std::string embedded = FileBytes(ini);

    // The embedded default's configuration, or its first system, under the name of a server's data source.
    const std::pair<const char*, const char*> taken[] = {{kConfigDsn, "Shared"}, {"SharedConfig", "Local"}};
    CDatabase db;
    db.OpenEx(connect);
    const std::string schemas = "SELECT COUNT(*) FROM information_schema.schemata WHERE schema_name IN ('" +
                                str::Lower(configSchema) + "', '" + str::Lower(systemSchema) + "')";
    // Each pair has one taken name and one free one: first the configuration's is taken, then the
    // system's. Either collision alone has to stop the call, with odbc.ini unchanged and neither
    // schema present.
    for (const auto& [configDsn, systemName] : taken) {
        EXPECT_THROW(DatabaseSetup::CreatePostgres(connect, configDsn, configSchema,
                                                   {systemName, systemSchema, "tester"}),
                     std::invalid_argument)
            << configDsn << " " << systemName;
        EXPECT_EQ(FileBytes(ini), embedded);
        EXPECT_EQ(QueryRows(db, schemas), (std::vector<std::vector<std::string>>{{"0"}}));
    }

    // Under names of their own both configurations are there to start on.
    DatabaseSetup::CreatePostgres(connect, "SharedConfig", configSchema, {"Shared", systemSchema, "tester"});
    EXPECT_EQ(GetUserDataSourceValue(kConfigDsn, "Database"), folder + "/Config41.db");
    EXPECT_EQ(GetUserDataSourceValue("Local", "Database"), folder + "/Local.db");
    EXPECT_EQ(GetUserDataSourceValue("SharedConfig", "Username"), "vltest");
    EXPECT_EQ(GetUserDataSourceValue("Shared", "UID"), "vltest");
}

} // namespace
