// Empty databases for tests that run real SQL through unixODBC: a new SQLite file under the test folder
// (DSN-less, driver "SQLite3"), or a schema of its own on the throwaway PostgreSQL server that the `pg`
// ctest fixture starts, so tests running side by side never see each other's tables.
#pragma once

#include "tests/support/TestDataSourceKeys.h"

#include <memory>
#include <string>

class CDatabase;

class ScratchDatabase {
public:
    enum class Driver { SQLite, PostgreSQL };

    // A fresh database of the driver. For PostgreSQL without a server the test is skipped with the reason,
    // or fails when the CI environment variable is set: call it through VL_SCRATCH_DATABASE.
    static std::unique_ptr<ScratchDatabase> Create(Driver driver, std::string& whyNot);
    ~ScratchDatabase();

    Driver GetDriver() const { return m_driver; }
    // A DSN-less ODBC connection string for CDatabase::OpenEx.
    const std::string& ConnectString() const { return m_connect; }

private:
    ScratchDatabase(Driver driver, std::string connect, std::string schema, std::string serverConnect);

    Driver m_driver;
    std::string m_connect;
    std::string m_schema;        // PostgreSQL: dropped again at the end
    std::string m_serverConnect; // PostgreSQL: the server's own string, without the schema setting
};

// The driver a program's database tests run on: PostgreSQL when ctest runs them as `pg` tests, which it
// gives the PostgreSQL test server (VL_PG_STATE); SQLite otherwise. One build of a test program serves both.
ScratchDatabase::Driver DriverUnderTest();

// The PostgreSQL server's connection string written by the fixture; empty with the reason in whyNot.
std::string PostgresConnectString(std::string& whyNot);

// True when the test must fail rather than skip for a missing server.
bool MissingServerFails();

// Assigns a scratch database of the driver to `target` (a std::unique_ptr<ScratchDatabase>), or skips the
// test with the reason (fails it when CI is set). Use it in a test body or a fixture's SetUp.
#define VL_SCRATCH_DATABASE_OR_SKIP(target, driver)                                                          \
    do {                                                                                                     \
        std::string whyNot_;                                                                                 \
        (target) = ScratchDatabase::Create(driver, whyNot_);                                                 \
        if (!(target)) {                                                                                     \
            if (MissingServerFails())                                                                        \
                FAIL() << whyNot_;                                                                           \
            GTEST_SKIP() << whyNot_;                                                                         \
        }                                                                                                    \
    } while (false)
