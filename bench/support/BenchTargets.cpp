/*
 * Sets up the databases a benchmark runs on, as SQLite files in a folder or as a schema on a
 * PostgreSQL server, and hands back what is needed to connect. BenchFolder comes first: it points
 * ODBCINI at its own odbc.ini, where the targets are then registered. RunOnPostgres keeps the
 * server as a local, so it stops before the caller's folder, which holds its state, is removed.
 */
#include "bench/support/BenchTargets.h"

#include "platform/odbc/Database.h"
#include "tests/support/TestDataSourceKeys.h"
#include "tools/schema/DatabaseSetup.h"
#include "tools/schema/OdbcIniRegistry.h"
#include "tools/schema/SchemaDdl.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

BenchTarget SqliteTarget(const std::string& folder, const std::string& name) {
    DatabaseSetup::CreateSqlite(folder, {name, "", "bench"});
    return {name, "", "DSN=" + name + ";"};
}

BenchTarget PostgresTarget(const std::string& folder, const std::string& server, const std::string& name) {
    CDatabase db;
    db.OpenEx(server);
    DatabaseSetup::Install(db, SchemaDdl(SqlDialect::PostgreSQL, name), SchemaPart::Definitions);
    RegisterDataSource(name, TestDataSourceKeys(server, true));
    return {name, name, server};
}

PostgresServer::PostgresServer(const std::string& folder) : m_state(folder + "/pg") {
    const std::string command = "bash " VL_SOURCE_DIR "/tests/support/pg_cluster.sh start " + m_state;
    m_started = std::system(command.c_str()) == 0;
    if (!m_started)
        return;
    // The start script leaves the connection string on the first line of this file. If it cannot
    // be read, Connect() stays empty, yet the destructor still stops the server because m_started
    // is set.
    std::ifstream in(m_state + "/connect");
    std::getline(in, m_connect);
}

PostgresServer::~PostgresServer() {
    if (!m_started)
        return;
    const std::string command = "bash " VL_SOURCE_DIR "/tests/support/pg_cluster.sh stop " + m_state;
    if (std::system(command.c_str()) != 0)
        std::fprintf(stderr, "the PostgreSQL server did not stop\n");
}

BenchFolder::BenchFolder(const std::string& prefix) {
    std::string pattern = "/tmp/" + prefix + "-XXXXXX";
    // mkdtemp replaces the X characters in place, so it needs a writable buffer with its own
    // terminator.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) == nullptr)
        return;
    m_path = name.data();
    setenv("ODBCINI", (m_path + "/odbc.ini").c_str(), 1);
}

BenchFolder::~BenchFolder() {
    // With an error code, a failed removal is not thrown out of the destructor.
    std::error_code ignored;
    if (!m_path.empty())
        std::filesystem::remove_all(m_path, ignored);
}

void RunOnPostgres(const std::string& folder, const std::string& name,
                   const std::function<void(const BenchTarget&)>& run) {
    PostgresServer server(folder);
    if (server.Connect().empty())
        std::printf("PostgreSQL: no server (see the cluster script's message)\n");
    else
        run(PostgresTarget(folder, server.Connect(), name));
}

std::string Qualified(const BenchTarget& target, const std::string& table) {
    return target.qualifier.empty() ? table : target.qualifier + "." + table;
}

std::string NumberedKeys(bool postgres, const std::string& prefix, long count, const std::string& columns) {
    // Both forms pad to five digits: for 42, SQLite takes the last five characters of "0000042",
    // giving "00042". Keep the count at 99999 or below, as six digits are cut to five and keys
    // repeat. A count below 1 still gives one row.
    const std::string key = postgres ? "'" + prefix + "' || lpad(i::text, 5, '0')"
                                     : "'" + prefix + "' || substr('00000' || i, -5, 5)";
    return "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
           std::to_string(count) + ") SELECT " + key + columns + " FROM n";
}
