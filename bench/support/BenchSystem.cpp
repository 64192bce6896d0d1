/*
 * Sets up a throwaway system for a benchmark, fills it with generated rows and times plain ODBC
 * reads to set against the client's own work. Construction makes a temporary folder, points the
 * process environment into it, then creates a SQLite database or starts a PostgreSQL server;
 * destruction drops the server and deletes the folder. Reads that report single rows share one
 * fetch loop, while the reads of whole tables only count rows. Values from repeated rounds gather
 * in BenchRounds, which prints them round by round or as ranges.
 */
#include "bench/support/BenchSystem.h"

#include "bench/support/BenchTargets.h"
#include "bench/support/PlainBlockFetch.h"
#include "bench/support/RoundTrips.h"
#include "core/EDILogicalDB.h"
#include "platform/base/Exceptions.h"
#include "platform/base/StrUtil.h"
#include "platform/odbc/Database.h"
#include "shell/CompositionRoot.h"
#include "tools/schema/DatabaseSetup.h"

#include <malloc.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
// The system's tables live under this schema on the server; the configuration tables under their own.
constexpr const char* kServerQualifier = "BENCH";
constexpr const char* kServerConfigQualifier = "BENCHCFG";

std::string ReadFirstLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

// Takes the first part whose key matches, ignoring case. The split is at the first equals sign, so
// "PWD=a=b" yields "a=b"; a missing key yields an empty string.
std::string ConnectValue(const std::string& connect, const std::string& key) {
    for (const std::string& part : str::Split(connect, ';')) {
        const std::size_t equals = part.find('=');
        if (equals != std::string::npos && str::EqualsNoCase(str::Trim(part.substr(0, equals)), key))
            return str::Trim(part.substr(equals + 1));
    }
    return {};
}

} // namespace

double SecondsSince(BenchClock::time_point since) {
    return std::chrono::duration<double>(BenchClock::now() - since).count();
}

// Later arguments override earlier ones. The number parsers return 0 for text without digits and
// the lower bound lifts that to 1, so "rows=abc" and "rows=-5" both mean one row.
BenchOptions ParseBenchOptions(int argc, char** argv) {
    BenchOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "pg")
            options.driver = BenchDriver::PostgreSQL;
        else if (argument.rfind("rows=", 0) == 0)
            options.rows = std::max(1L, std::atol(argument.c_str() + 5));
        else if (argument.rfind("rounds=", 0) == 0)
            options.rounds = std::max(1, std::atoi(argument.c_str() + 7));
        else
            std::fprintf(stderr, "ignored argument %s (pg, rows=N, rounds=N)\n", argument.c_str());
    }
    return options;
}

// Turns an exception from the parsing or the run into a stderr line and exit status 1; otherwise
// the status is the one the run returns.
int RunBench(int argc, char** argv, int (*run)(const BenchOptions& options)) {
    try {
        return run(ParseBenchOptions(argc, argv));
    } catch (const CException& exception) {
        std::fprintf(stderr, "failed: %s\n", exception.GetErrorMessage().c_str());
    } catch (const std::exception& exception) {
        std::fprintf(stderr, "failed: %s\n", exception.what());
    }
    return 1;
}

BenchSystem::BenchSystem(BenchDriver driver) : m_driver(driver) {
    // mkdtemp writes the folder's real name over the X's, so this has to be a writable array and
    // not a pointer to a literal.
    char folderTemplate[] = "/tmp/vlbench-XXXXXX";
    const char* made = mkdtemp(folderTemplate);
    // On failure m_folder stays empty, which the destructor checks before it deletes anything.
    if (made == nullptr)
        return;
    m_folder = made;
    // The ODBC driver manager finds its data sources through this variable, so it is set before
    // the setup steps below.
    setenv("ODBCINI", (m_folder + "/odbc.ini").c_str(), 1);
    // Window layouts and settings a benchmark's windows keep go to its folder, not the user's.
    setenv("XDG_CONFIG_HOME", (m_folder + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (m_folder + "/data").c_str(), 1);
    ComposeClientParts();
    if (driver == BenchDriver::PostgreSQL) {
        m_ready = StartPostgres();
        return;
    }
    DatabaseSetup::CreateSqlite(m_folder, {DataSource(), "", "bench"});
    m_ready = true;
}

// The server's password goes to a password file of the benchmark's folder, which libpq reads; the data
// sources carry none.
bool BenchSystem::StartPostgres() {
    m_server = std::make_unique<PostgresServer>(m_folder);
    const std::string& connect = m_server->Connect();
    // An empty connect string means that no server came up; the reason is taken from the first
    // line of the skip file in the server's folder.
    if (connect.empty()) {
        std::fprintf(stderr, "no PostgreSQL server: %s\n", ReadFirstLine(m_folder + "/pg/skip").c_str());
        return false;
    }
    const std::string passwords = m_folder + "/pgpass";
    {
        std::ofstream out(passwords);
        // One line in libpq's password file order: host, port, database, user, password.
        out << ConnectValue(connect, "Servername") << ':' << ConnectValue(connect, "Port") << ':'
            << ConnectValue(connect, "Database") << ':' << ConnectValue(connect, "UID") << ':'
            << ConnectValue(connect, "PWD") << '\n';
    }
    // libpq ignores a password file that group or others can access, so without this mode the
    // logins would find no password.
    chmod(passwords.c_str(), 0600);
    setenv("PGPASSFILE", passwords.c_str(), 1);
    roundtrips::UseServer(m_folder + "/pg");
    m_qualifier = kServerQualifier;
    DatabaseSetup::CreatePostgres(connect, kConfigDsn, kServerConfigQualifier,
                                  {DataSource(), m_qualifier, "bench"});
    return true;
}

BenchSystem::~BenchSystem() {
    // The server goes before the folder it was started with, so that its files are not deleted
    // under a running process.
    m_server.reset();
    // With an error code remove_all reports a failed deletion there instead of throwing out of the
    // destructor.
    std::error_code ignored;
    if (!m_folder.empty())
        std::filesystem::remove_all(m_folder, ignored);
}

// The schema name is passed in lower case, "BENCH" as "bench", which is how PostgreSQL stores a
// name written without quotes.
bool BenchSystem::Open(CEDILogicalDB& system) const {
    if (system.SetDefinition(DataSource(), DataSource(), str::Lower(m_qualifier)))
        return true;
    std::fprintf(stderr, "the benchmark system cannot be opened\n");
    return false;
}

// The PostgreSQL branch uses m_server, so the server must have been started by the constructor.
BenchTarget BenchSystem::AddSystem(const std::string& name) const {
    if (m_driver == BenchDriver::SQLite)
        return SqliteTarget(m_folder, name);
    return PostgresTarget(m_folder, m_server->Connect(), name);
}

// One INSERT lets the database generate the rows itself: rows = 3 gives C1, C2 and C3. The two
// drivers need separate statements because their series and byte literals differ.
void BenchSystem::FillCodeLists(long rows) const {
    CDatabase db;
    db.Open(DataSource());
    const std::string count = std::to_string(rows);
    if (m_driver == BenchDriver::PostgreSQL) {
        db.ExecuteSQL("INSERT INTO " + m_qualifier +
                      ".EDIPSTD (TBLID, TBLDSC, FLAGS, KEYLN, RECLN, TBLTYPE) SELECT 'C' || i, "
                      "'Code list number ' || i, '\\x00'::bytea, 8, 80, 'V' FROM generate_series(1, " +
                      count + ") AS n(i)");
        // Gives the planner statistics on the new rows at once instead of leaving that to the
        // background autovacuum.
        db.ExecuteSQL("ANALYZE " + m_qualifier + ".EDIPSTD");
        return;
    }
    // The recursion emits its first row before testing the limit, so a count of 0 still stores C1
    // here, whereas generate_series(1, 0) yields nothing.
    db.ExecuteSQL("INSERT INTO EDIPSTD (TBLID, TBLDSC, FLAGS, KEYLN, RECLN, TBLTYPE) "
                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                  count + ") SELECT 'C' || i, 'Code list number ' || i, X'00', 8, 80, 'V' FROM n");
}

// Stores the single list CL1 and its entries E1 to E<entries>. Each call inserts the CL1 header
// again, so it is meant to run once per database.
void BenchSystem::FillCodeListEntries(long entries) const {
    CDatabase db;
    db.Open(DataSource());
    const std::string count = std::to_string(entries);
    const std::string prefix = m_qualifier.empty() ? "" : m_qualifier + ".";
    const std::string noFlags = m_driver == BenchDriver::PostgreSQL ? "'\\x00'::bytea" : "X'00'";
    db.ExecuteSQL("INSERT INTO " + prefix +
                  "EDIPSTD (TBLID, TBLDSC, FLAGS, KEYLN, RECLN, TBLTYPE) VALUES "
                  "('CL1', 'Code list', " +
                  noFlags + ", 8, 80, 'V')");
    // Both forms supply a column named i, which lets the INSERT below serve either driver.
    const std::string numbers =
        m_driver == BenchDriver::PostgreSQL
            ? "generate_series(1, " + count + ") AS n(i)"
            : "(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + count +
                  ") SELECT i FROM n)";
    db.ExecuteSQL("INSERT INTO " + prefix +
                  "EDIPSTV (TBLID, ENTRY, FIELD) SELECT 'CL1', 'E' || i, "
                  "'Entry number ' || i FROM " +
                  numbers);
    if (m_driver == BenchDriver::PostgreSQL)
        db.ExecuteSQL("ANALYZE " + prefix + "EDIPSTV");
}

// Passes no schema, unlike BenchSystem::Open, which hands over the one set for the PostgreSQL
// server.
bool OpenBenchSystem(CEDILogicalDB& system) {
    if (system.SetDefinition(BenchSystem::DataSource(), BenchSystem::DataSource()))
        return true;
    std::fprintf(stderr, "the benchmark system cannot be opened\n");
    return false;
}

namespace {
// Picks the C type a column is bound as. Types not listed, such as decimals, dates and big
// integers, are read as text.
SQLSMALLINT TypedTarget(SQLSMALLINT sqlType) {
    switch (sqlType) {
    case SQL_INTEGER:
    case SQL_SMALLINT:
    case SQL_TINYINT:
        return SQL_C_SLONG;
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
        return SQL_C_BINARY;
    default:
        return SQL_C_CHAR;
    }
}

// The plain fetch loop: prepared, its parameters bound, read in blocks of rows; with texts every column is
// read as text and the row's texts handed to onTexts.
PlainFetch FetchLoop(CDatabase& db, const std::string& select, const std::vector<std::string>& parameters,
                     long sectionRows, const std::function<void(long row)>& onRow,
                     const PlainRowTexts& onTexts, BenchClock::time_point& start) {
    PlainFetch fetch;
    // The clock starts before the statement is prepared, so preparing and executing count towards
    // the time. Being the caller's variable, it can also be read by the callbacks while rows are
    // still arriving.
    start = BenchClock::now();
    PlainBlockFetch result(db, select, parameters,
                           [&](SQLSMALLINT sqlType) { return onTexts ? SQL_C_CHAR : TypedTarget(sqlType); });
    // The same strings are refilled for every row, so a callback must copy whatever it wants to
    // keep.
    std::vector<std::string> texts(result.Columns());
    while (result.NextBlock()) {
        for (std::size_t inBlock = 0; inBlock < result.RowsInBlock(); ++inBlock) {
            if (onTexts)
                for (std::size_t column = 0; column < result.Columns(); ++column)
                    texts[column].assign(result.Value(inBlock, column), result.HeldLength(inBlock, column));
            // The row counts as read before the caller shows it.
            const long row = fetch.rows++;
            // fetch.rows is at least 1 here, so a sectionRows of 0 never matches and no section
            // time is taken. With 50, the time is taken at row index 49, before that row's
            // callbacks.
            if (fetch.rows == sectionRows)
                fetch.toSection = SecondsSince(start);
            if (onRow)
                onRow(row);
            if (onTexts)
                onTexts(row, texts);
        }
    }
    // The total includes the time spent in the callbacks.
    fetch.seconds = SecondsSince(start);
    return fetch;
}

PlainFetch FetchLoop(const std::string& dataSource, const std::string& select, long sectionRows,
                     const std::function<void(long row)>& onRow, const PlainRowTexts& onTexts,
                     BenchClock::time_point& start) {
    CDatabase db;
    db.Open(dataSource);
    // The runs it is compared with use a connection already open: connecting is not part of a fetch.
    return FetchLoop(db, select, {}, sectionRows, onRow, onTexts, start);
}
} // namespace

PlainFetch FetchPlainTimed(CDatabase& db, const std::string& select,
                           const std::vector<std::string>& parameters) {
    BenchClock::time_point started;
    return FetchLoop(db, select, parameters, 0, {}, {}, started);
}

// Adds up the separate table times, so building each SELECT between the fetches is not counted.
double FetchTablesPlainTimed(CDatabase& db, const std::string& qualifier,
                             std::initializer_list<const char*> tables, const std::string& column,
                             const std::string& value) {
    const std::string prefix = qualifier.empty() ? "" : qualifier + ".";
    double seconds = 0;
    for (const char* table : tables)
        seconds += FetchTablePlainTimed(db, prefix, table, column, value).seconds;
    return seconds;
}

// Reads the table's registered columns with their registered types and counts rows by block,
// without looking at values. Only the value is bound as a parameter; the table and column names go
// into the SQL text as they are.
PlainFetch FetchTablePlainTimed(CDatabase& db, const std::string& prefix, const std::string& table,
                                const std::string& column, const std::string& value) {
    std::vector<std::string> names;
    const std::vector<PlainColumn> columns = RegistryColumns(table, names);
    std::string select = "SELECT ";
    for (std::size_t i = 0; i < names.size(); ++i)
        select += (i ? ", " : "") + names[i];
    select += " FROM " + prefix + table + " WHERE " + column + " = ?";
    PlainFetch fetch;
    // Started only after the column lookup and the building of the text, so the figure covers just
    // the database work.
    const auto start = BenchClock::now();
    PlainBlockFetch result(db, select, {value}, columns);
    while (result.NextBlock())
        fetch.rows += long(result.RowsInBlock());
    fetch.seconds = SecondsSince(start);
    return fetch;
}

PlainFetch FetchPlainTimed(const std::string& dataSource, const std::string& select, long sectionRows,
                           const std::function<void(long row)>& onRow) {
    BenchClock::time_point started;
    return FetchLoop(dataSource, select, sectionRows, onRow, {}, started);
}

// The start time is written to started before the first row is handed over, so onRow can measure
// against it.
PlainFetch FetchPlainTexts(const std::string& dataSource, const std::string& select, long sectionRows,
                           const PlainRowTexts& onRow, BenchClock::time_point& started) {
    return FetchLoop(dataSource, select, sectionRows, {}, onRow, started);
}

// Swaps the order each round so that neither side always profits from caches the other has warmed:
// round 0 runs ours first, round 1 the baseline.
void RunInTurn(int round, const std::function<void()>& baseline, const std::function<void()>& ours) {
    if (round % 2 == 1) {
        baseline();
        ours();
    } else {
        ours();
        baseline();
    }
}

long FetchPlain(const std::string& dataSource, const std::string& select,
                const std::function<void(long row)>& onRow) {
    return FetchPlainTimed(dataSource, select, 0, onRow).rows;
}

std::size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    // uordblks covers blocks in use inside malloc's arenas; large blocks mapped on their own are
    // counted only in hblkhd, so both are needed.
    return info.uordblks + info.hblkhd;
}

void PrintComparison(const char* baselineLabel, long baselineRows, double baselineSeconds,
                     const char* ourLabel, long ourRows, double ourSeconds) {
    std::printf("%-24s %ld rows in %.3f s\n", baselineLabel, baselineRows, baselineSeconds);
    std::printf("%-24s %ld rows in %.3f s\n", ourLabel, ourRows, ourSeconds);
    // A ratio above 1 means ours took longer: 0.6 s against 0.3 s prints 2.00.
    std::printf("ratio: %.2f\n", ourSeconds / baselineSeconds);
}

void BenchRounds::Add(const std::string& figure, double value) {
    auto found = std::find_if(m_figures.begin(), m_figures.end(),
                              [&](const auto& entry) { return entry.first == figure; });
    // A new figure goes to the end, so the printouts keep the order of first use. The iterator is
    // taken from insert because growing the container can invalidate the old one.
    if (found == m_figures.end())
        found = m_figures.insert(m_figures.end(), {figure, {}});
    found->second.push_back(value);
}

// Prints the latest value of each figure, so it belongs after the round's Add calls; a figure not
// added this round shows its previous value.
void BenchRounds::PrintRound(int round) const {
    std::ostringstream line;
    line << "round " << round << ':';
    for (const auto& [figure, values] : m_figures)
        if (!values.empty())
            line << ' ' << figure << ' ' << str::Format("%.4g", values.back()) << ';';
    std::printf("%s\n", line.str().c_str());
}

// An unknown figure gives 0. For an even count the upper middle value is taken, not an average: 4,
// 1, 3, 2 sorts to 1, 2, 3, 4 and index 2 gives 3.
double BenchRounds::MedianOf(const std::string& figure) const {
    const auto found = std::find_if(m_figures.begin(), m_figures.end(),
                                    [&](const auto& entry) { return entry.first == figure; });
    if (found == m_figures.end() || found->second.empty())
        return 0;
    std::vector<double> sorted = found->second;
    std::sort(sorted.begin(), sorted.end());
    return sorted[sorted.size() / 2];
}

void BenchRounds::PrintRanges() const {
    for (const auto& [figure, values] : m_figures) {
        // Sorts a copy, since PrintRound relies on the stored values staying in round order. The
        // front and back exist because Add stores a value as soon as it creates a figure.
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        std::printf("%-44s min %-9.4g median %-9.4g max %-9.4g (%zu rounds)\n", figure.c_str(),
                    sorted.front(), sorted[sorted.size() / 2], sorted.back(), sorted.size());
    }
}
