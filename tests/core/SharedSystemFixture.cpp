/*
 * Sets up one test system and lets several clients connect to it, each through a data source of
 * its own. Create makes the database and keeps the keys of its odbc.ini section; Connect copies
 * those keys under a new name with the user and password replaced, then opens a system object on
 * it. On PostgreSQL the login role and its grants must exist before that. SharedSystemTest makes
 * the system before each test and drops it afterwards.
 */
#include "tests/core/SharedSystemFixture.h"

#include "platform/base/StrUtil.h"
#include "platform/odbc/DataSources.h"
#include "platform/odbc/Database.h"
#include "tests/core/SchemaProbe.h"
#include "tools/schema/OdbcIniRegistry.h"

#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace {
// The keys of one section of an odbc.ini file, in file order.
std::vector<std::pair<std::string, std::string>> SectionKeys(const std::string& path,
                                                             const std::string& name) {
    std::ifstream in(path);
    std::vector<std::pair<std::string, std::string>> keys;
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        line = str::Trim(line);
        if (!line.empty() && line.front() == '[') {
            // Each section header switches the flag again, so reading stops counting at the next
            // header and only the named section is kept.
            inside = line == "[" + name + "]";
            continue;
        }
        // The split is at the first equals sign, so a value may hold more of them: "A=b=c" gives
        // the key "A" and the value "b=c".
        const std::size_t equals = line.find('=');
        if (inside && equals != std::string::npos)
            keys.emplace_back(str::Trim(line.substr(0, equals)), str::Trim(line.substr(equals + 1)));
    }
    return keys;
}

// The test server's superuser over its local socket (trusted there): only it may make login roles. The
// socket folder and port are in the cluster file that the server fixture writes.
std::string ServerAdminConnect() {
    const char* state = std::getenv("VL_PG_STATE");
    std::ifstream in(std::string(state ? state : "") + "/cluster");
    std::string line;
    std::string socket;
    std::string port;
    while (std::getline(in, line)) {
        if (line.rfind("SOCK=", 0) == 0)
            socket = line.substr(5);
        if (line.rfind("PORT=", 0) == 0)
            port = line.substr(5);
    }
    return "Driver=PostgreSQL Unicode;Servername=" + socket + ";Port=" + port +
           ";Database=vltest;UID=postgres;";
}

// The same setting can stand under two key names, and both must be recognised or the client would
// keep the system's own user.
bool IsUserKey(const std::string& key) {
    return str::EqualsNoCase(key, "UID") || str::EqualsNoCase(key, "Username");
}

bool IsPasswordKey(const std::string& key) {
    return str::EqualsNoCase(key, "PWD") || str::EqualsNoCase(key, "Password");
}
} // namespace

std::unique_ptr<SharedSystem> SharedSystem::Create(std::string& whyNot) {
    std::unique_ptr<SharedSystem> shared(new SharedSystem);
    shared->m_db = TestSystemDatabase::Create("", whyNot);
    if (!shared->m_db)
        return nullptr;
    shared->m_keys = SectionKeys(UserDataSourceFile(), shared->m_db->DataSource());
    return shared;
}

std::unique_ptr<CEDILogicalDB> SharedSystem::Connect(const std::string& user) {
    // The counter goes up even when the connection fails later, so no two clients of this object
    // share a data source name.
    const int client = ++m_clients;
    // The password is fixed for the whole process. A role left by an earlier test of this program
    // therefore still accepts it, although CREATE ROLE is not repeated for it.
    const std::string password = "pw" + std::to_string(getpid());
    const bool postgres = TestDriver() == ScratchDatabase::Driver::PostgreSQL;
    if (postgres) {
        // Tests of one program share the server: a role made by an earlier test is used again.
        CDatabase server;
        server.OpenEx(ServerAdminConnect());
        // CREATE ROLE has no IF NOT EXISTS form, so the block swallows the duplicate error and
        // leaves the existing role as it is.
        server.ExecuteSQL("DO $$ BEGIN CREATE ROLE " + user + " LOGIN PASSWORD '" + password +
                          "'; EXCEPTION WHEN duplicate_object THEN NULL; END $$");
        CDatabase& admin = m_db->Direct();
        const std::string schema = QueryRows(admin, "SELECT current_schema()")[0][0];
        admin.ExecuteSQL("GRANT USAGE ON SCHEMA " + schema + " TO " + user);
        // The grant covers the tables that exist now; a table made after this call is not
        // included.
        admin.ExecuteSQL("GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA " + schema + " TO " +
                         user);
    }
    OdbcIniKeys keys;
    for (const auto& [key, value] : m_keys) {
        if (IsUserKey(key))
            keys.emplace_back(key, user);
        else if (IsPasswordKey(key))
            keys.emplace_back(key, password);
        else
            keys.emplace_back(key, value);
    }
    // The second client of a data source "X" gets "XC2" here and the system name "SYS2" below.
    const std::string dsn = m_db->DataSource() + "C" + std::to_string(client);
    RegisterDataSource(dsn, keys);
    auto system = std::make_unique<CEDILogicalDB>();
    if (!system->SetDefinition("SYS" + std::to_string(client), dsn, ""))
        return nullptr;
    return system;
}

void SharedSystemTest::SetUp() {
    std::string whyNot;
    m_shared = SharedSystem::Create(whyNot);
    if (!m_shared) {
        // FAIL and GTEST_SKIP both return from SetUp, so the test body does not run without a
        // system.
        if (MissingServerFails())
            FAIL() << whyNot;
        GTEST_SKIP() << whyNot;
    }
    m_messages = std::make_unique<RecordedMessages>();
}

void SharedSystemTest::TearDown() {
    // The reset order is the reverse of SetUp. After a failed or skipped SetUp both pointers are
    // null and the resets do nothing.
    m_messages.reset();
    m_shared.reset();
}
