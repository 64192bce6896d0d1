// The systems a benchmark compares on both drivers: SQLite files in the benchmark's folder, or a schema of
// the PostgreSQL server of the pg tests, each registered as a data source in the folder's odbc.ini.
#pragma once

#include <functional>
#include <string>

struct BenchTarget {
    std::string dataSource;
    std::string qualifier;
    std::string connect; // for a plain connection of the baseline
};

BenchTarget SqliteTarget(const std::string& folder, const std::string& name);
// The table's name as the target's statements write it (with its schema on PostgreSQL).
std::string Qualified(const BenchTarget& target, const std::string& table);
// A SELECT of the numbered keys "<prefix>00001" ... "<prefix><count>" of a recursive count, each followed
// by `columns` (", 'text', 0" and the like), as the target's SQL writes it.
std::string NumberedKeys(bool postgres, const std::string& prefix, long count, const std::string& columns);
// The definitions tables in a schema of the name on the server.
BenchTarget PostgresTarget(const std::string& folder, const std::string& server, const std::string& name);

// The PostgreSQL server of the pg tests, started for the run in the folder; Connect() is empty when it
// cannot start.
class PostgresServer {
public:
    explicit PostgresServer(const std::string& folder);
    ~PostgresServer();
    PostgresServer(const PostgresServer&) = delete;
    PostgresServer& operator=(const PostgresServer&) = delete;

    const std::string& Connect() const { return m_connect; }

private:
    std::string m_state;
    std::string m_connect;
    bool m_started = false;
};

// A temporary folder for the run's databases, its odbc.ini made the one ODBC reads; removed at the end.
class BenchFolder {
public:
    // The folder is made under /tmp with the prefix and six random characters.
    explicit BenchFolder(const std::string& prefix);
    ~BenchFolder();
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    bool IsReady() const { return !m_path.empty(); }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// Starts the PostgreSQL server in the folder and runs `run` on a target of the name there; prints that there
// is none when the server cannot start.
void RunOnPostgres(const std::string& folder, const std::string& name,
                   const std::function<void(const BenchTarget&)>& run);
