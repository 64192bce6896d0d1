// What the database benchmarks share: a throwaway system "BENCH" registered in a temporary odbc.ini (on
// SQLite, or with `pg` on the command line on a throwaway PostgreSQL server), a plain ODBC fetch loop as
// the baseline, the heap in use for memory per row, and the printed comparison.
#pragma once

#include "bench/support/BenchTargets.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CDatabase;
class CEDILogicalDB;
class PostgresServer;

using BenchClock = std::chrono::steady_clock;

// Seconds since `since`.
double SecondsSince(BenchClock::time_point since);

enum class BenchDriver { SQLite, PostgreSQL };

// The command line of a fill benchmark: [pg] [rows=N] [rounds=N].
struct BenchOptions {
    BenchDriver driver = BenchDriver::SQLite;
    long rows = 100000;
    int rounds = 5;
};
BenchOptions ParseBenchOptions(int argc, char** argv);
// Runs the benchmark with the options of its command line. An exception fails it with its text, after
// unwinding has removed the benchmark's system (and stopped its server).
int RunBench(int argc, char** argv, int (*run)(const BenchOptions& options));

// Creates the folder, points ODBCINI into it, puts the client's parts together as the test programs do
// (shell/CompositionRoot.h) and creates the system's databases; the destructor removes the folder (and
// stops the PostgreSQL server it started).
class BenchSystem {
public:
    explicit BenchSystem(BenchDriver driver = BenchDriver::SQLite);
    ~BenchSystem();
    BenchSystem(const BenchSystem&) = delete;
    BenchSystem& operator=(const BenchSystem&) = delete;

    bool IsReady() const { return m_ready; }
    static const char* DataSource() { return "BENCH"; }
    // The schema of the system's tables on PostgreSQL; empty on SQLite.
    const std::string& Qualifier() const { return m_qualifier; }
    const char* DriverName() const { return m_driver == BenchDriver::SQLite ? "SQLite" : "PostgreSQL"; }
    // Binds the system to the benchmark data source (with its qualifier); says so on stderr when it cannot.
    bool Open(CEDILogicalDB& system) const;
    // The benchmark's own folder (removed with it): files a run writes go there, so runs side by side
    // never share one.
    const std::string& Folder() const { return m_folder; }
    // Another empty system of the name beside the benchmark's (SQLite files in the folder, or a schema of the
    // server), registered as a data source of the name: a receiving system.
    BenchTarget AddSystem(const std::string& name) const;
    // Adds `rows` code lists "C1", "C2" ... to the system's EDIPSTD table in one statement.
    void FillCodeLists(long rows) const;
    // Adds the code list "CL1" with `entries` entries "E1", "E2" ... (EDIPSTV), one statement each.
    void FillCodeListEntries(long entries) const;

private:
    bool StartPostgres();

    BenchDriver m_driver;
    std::string m_folder;
    std::string m_qualifier; // the PostgreSQL schema of the system's tables; empty on SQLite
    std::unique_ptr<PostgresServer> m_server;
    bool m_ready = false;
};

// Binds the system to the SQLite benchmark data source; says so on stderr when it cannot.
bool OpenBenchSystem(CEDILogicalDB& system);

// Runs `select` on the data source and reads every column of every row with SQLGetData (numbers as
// integers, byte columns as bytes, the rest as text), calling onRow after each row when given; returns the
// row count.
long FetchPlain(const std::string& dataSource, const std::string& select,
                const std::function<void(long row)>& onRow = {});

// The same loop, timed: the whole fetch and the time until row `sectionRows` was read.
struct PlainFetch {
    long rows = 0;
    double toSection = 0;
    double seconds = 0;
};
PlainFetch FetchPlainTimed(const std::string& dataSource, const std::string& select, long sectionRows,
                           const std::function<void(long row)>& onRow = {});
// The same loop on a connection in use, whose server has seen the tables already (a fresh connection's
// first statements on PostgreSQL pay for the new server process's catalog look-ups): the SELECT prepared
// with its markers bound to the parameters, its rows read in blocks.
PlainFetch FetchPlainTimed(CDatabase& db, const std::string& select,
                           const std::vector<std::string>& parameters = {});
// The seconds of one SELECT per table (qualified when the qualifier is not empty) of the rows whose column
// holds the value, the value bound as a parameter and every column the table registry lists bound as the
// program that knows the table binds it.
double FetchTablesPlainTimed(CDatabase& db, const std::string& qualifier,
                             std::initializer_list<const char*> tables, const std::string& column,
                             const std::string& value);
// One such SELECT; `prefix` is the qualifier and its dot, or empty.
PlainFetch FetchTablePlainTimed(CDatabase& db, const std::string& prefix, const std::string& table,
                                const std::string& column, const std::string& value);
// The same loop reading every column as text, as a window shows it, and handing each row's texts on.
// `started` is when the timing began (after connecting), for steps the caller times within the loop.
using PlainRowTexts = std::function<void(long row, const std::vector<std::string>& texts)>;
PlainFetch FetchPlainTexts(const std::string& dataSource, const std::string& select, long sectionRows,
                           const PlainRowTexts& onRow, BenchClock::time_point& started);

// Runs the two sides of a round, the baseline first in odd rounds and ours first in even ones, so that
// neither always meets the caches the other warmed.
void RunInTurn(int round, const std::function<void()>& baseline, const std::function<void()>& ours);

// Bytes of heap in use now: taken before and after a fill, their difference over the rows is the memory a
// fetched row holds.
std::size_t HeapInUse();

// Prints both figures and the ratio of ours to the baseline.
void PrintComparison(const char* baselineLabel, long baselineRows, double baselineSeconds,
                     const char* ourLabel, long ourRows, double ourSeconds);

// Figures of repeated rounds, printed per round and as ranges: on a shared machine a single round says
// little, and ratios are only taken within one round.
class BenchRounds {
public:
    // Figures print in the order they were first added.
    void Add(const std::string& figure, double value);
    // Prints every figure of the latest round on one line.
    void PrintRound(int round) const;
    // Prints each figure's lowest, median and highest value over the rounds (ratios too: a ratio is taken
    // within its round, never between the medians of its sides).
    void PrintRanges() const;
    // The figure's median over the rounds so far; 0 when it has none.
    double MedianOf(const std::string& figure) const;

private:
    std::vector<std::pair<std::string, std::vector<double>>> m_figures;
};
