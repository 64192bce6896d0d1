/*
 * Gives each test an empty database and removes the PostgreSQL ones afterwards. The environment
 * variable VL_PG_STATE names a folder whose files tell whether a server is running, and Create
 * turns that into a connection string or a reason. For PostgreSQL a short-lived admin connection
 * makes the schema, and the destructor drops it through another one.
 */
#include "tests/support/ScratchDatabase.h"

#include "platform/base/Exceptions.h"
#include "platform/odbc/Database.h"
#include "tests/support/TestEnvironment.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace {
std::atomic<int> g_counter{0};

std::string ReadFirstLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

bool FileExists(const std::string& path) {
    return std::ifstream(path).good();
}
} // namespace

bool MissingServerFails() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && *ci != '\0';
}

std::string PostgresConnectString(std::string& whyNot) {
    const char* state = std::getenv("VL_PG_STATE");
    if (state == nullptr || *state == '\0') {
        whyNot = "no PostgreSQL test server: run the pg tests through ctest, which starts one";
        return {};
    }
    // The folder holds either a file "connect", whose first line is the connection string, or a
    // file "skip", whose first line is the reason; with neither, the fixture is taken not to have
    // run.
    const std::string folder = state;
    if (FileExists(folder + "/connect"))
        return ReadFirstLine(folder + "/connect");
    whyNot = FileExists(folder + "/skip") ? "no PostgreSQL test server: " + ReadFirstLine(folder + "/skip")
                                          : "no PostgreSQL test server: its fixture did not run";
    return {};
}

ScratchDatabase::Driver DriverUnderTest() {
    const char* server = std::getenv("VL_PG_STATE");
    return server != nullptr && *server != '\0' ? ScratchDatabase::Driver::PostgreSQL
                                                : ScratchDatabase::Driver::SQLite;
}

ScratchDatabase::ScratchDatabase(Driver driver, std::string connect, std::string schema,
                                 std::string serverConnect)
    : m_driver(driver), m_connect(std::move(connect)), m_schema(std::move(schema)),
      m_serverConnect(std::move(serverConnect)) {}

std::unique_ptr<ScratchDatabase> ScratchDatabase::Create(Driver driver, std::string& whyNot) {
    const int serial = ++g_counter;
    if (driver == Driver::SQLite) {
        const std::string file = testenv::MakeTempDir("sqlite") + "/scratch.db";
        return std::unique_ptr<ScratchDatabase>(
            new ScratchDatabase(driver, "Driver=SQLite3;Database=" + file + ";", {}, {}));
    }
    std::string server = PostgresConnectString(whyNot);
    if (server.empty())
        return nullptr;
    // The process id keeps programs running side by side apart and the serial keeps databases
    // within one program apart: the third Create in process 4242 makes t4242_3. The leading letter
    // is needed because an unquoted SQL name cannot start with a digit.
    const std::string schema = "t" + std::to_string(getpid()) + "_" + std::to_string(serial);
    CDatabase admin;
    admin.OpenEx(server);
    admin.ExecuteSQL("CREATE SCHEMA " + schema);
    // ConnSettings is appended directly, so the server's string must end with a semicolon. The
    // search path lets unqualified table names resolve to the new schema.
    return std::unique_ptr<ScratchDatabase>(new ScratchDatabase(
        driver, server + "ConnSettings=SET search_path TO " + schema + ";", schema, server));
}

ScratchDatabase::~ScratchDatabase() {
    // Only PostgreSQL databases carry a schema name, so a SQLite one has nothing to drop.
    if (m_schema.empty())
        return;
    try {
        CDatabase admin;
        admin.OpenEx(m_serverConnect);
        admin.ExecuteSQL("DROP SCHEMA " + m_schema + " CASCADE");
    } catch (const CException&) {
        // The whole cluster is thrown away after the run; a schema left behind harms nothing.
    }
}
