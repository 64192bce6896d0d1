// What the database benchmarks share: a throwaway SQLite system "BENCH" registered in a temporary
// odbc.ini, a plain ODBC fetch loop as the baseline, and the printed comparison.
#pragma once

#include <chrono>
#include <functional>
#include <string>

class CEDILogicalDB;

using BenchClock = std::chrono::steady_clock;

// Seconds since `since`.
double SecondsSince(BenchClock::time_point since);

// Creates the folder, points ODBCINI into it, puts the client's parts together as the test programs do
// (shell/CompositionRoot.h) and creates the system's databases; the destructor removes the folder.
class BenchSystem {
public:
    BenchSystem();
    ~BenchSystem();
    BenchSystem(const BenchSystem&) = delete;
    BenchSystem& operator=(const BenchSystem&) = delete;

    bool IsReady() const { return m_ready; }
    static const char* DataSource() { return "BENCH"; }

private:
    std::string m_folder;
    bool m_ready = false;
};

// Binds the system to the benchmark data source; says so on stderr when it cannot.
bool OpenBenchSystem(CEDILogicalDB& system);

// Adds `rows` code lists "C1", "C2" ... to the system's EDIPSTD table in one statement.
void FillCodeLists(const std::string& dataSource, long rows);

// Runs `select` on the data source and reads every column of every row with SQLGetData (numbers as
// integers, byte columns as bytes, the rest as text), calling onRow after each row when given; returns the
// row count.
long FetchPlain(const std::string& dataSource, const std::string& select,
                const std::function<void(long row)>& onRow = {});

// Prints both figures and the ratio of ours to the baseline.
void PrintComparison(const char* baselineLabel, long baselineRows, double baselineSeconds,
                     const char* ourLabel, long ourRows, double ourSeconds);
