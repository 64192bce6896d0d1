// Compiling a standard transaction into its control string (the standard loaded for a transaction compile,
// the string stored into EDICSTX in one transaction): transactions of 33, 66 and 99 segment usages (the most
// a transaction's string takes), each segment of four simple elements and a composite of three, every tenth
// usage opening a loop of ten, for an EBCDIC platform, against a plain ODBC read of the definition rows (one
// SELECT per table) and a plain prepared INSERT of as many EDICSTX rows. Prints the times, the ratio and the
// statements by table of the first round.
//   bench_standard_control_string [pg] [rounds=N]
#include "bench/support/BenchSystem.h"
#include "bench/support/ControlStringRound.h"
#include "bench/support/StatementTable.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "platform/odbc/Database.h"
#include "tests/compile/StandardControlStringFixture.h"

#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int kSizes[] = {33, 66, 99};
constexpr int kControlStringKind = 707;
constexpr int kDefinitionKind = 300;
constexpr const char* kPlatform = "KTPS";
constexpr const char* kTransaction = "T";

std::string Dictionary(int usages) {
    return "BENCH" + std::to_string(usages);
}

std::string SegmentId(int k) {
    char id[8];
    std::snprintf(id, sizeof id, "S%04d", k);
    return id;
}

void Insert(CDatabase& db, const std::string& table, const std::string& columns, const std::string& values) {
    db.ExecuteSQL("INSERT INTO " + table + " (" + columns + ") VALUES (" + values + ")");
}

void WriteTransaction(CDatabase& db, const std::string& qualifier, int usages) {
    const std::string q = qualifier.empty() ? "" : qualifier + ".";
    const std::string d = "'" + Dictionary(usages) + "'";
    Insert(db, q + "EDISTDSTH", "STDID, STDVER, STDREL, ENVNAME, DESCRIPT, LOGLOCK",
           d + ", '00', '40', '', 'Bench', ''");
    Insert(db, q + "EDISTDTXH", "STDID, TRNID, FNGRPID, DESCRIPT, LOGLOCK", d + ", 'T', 'BE', 'Bench', ''");
    for (int k = 1; k <= usages; ++k) {
        const int group = (k - 1) / 10;
        const bool opens = (k - 1) % 10 == 0;
        Insert(db, q + "EDISTDTXD",
               "STDID, TRNID, TABLENO, POSNO, SEGID, REQUIRED, MAXUSE, UNLIMMAXUSE, LOOPID, LOOPREP, "
               "UNLIMLOOPREP, LOOPLVL",
               d + ", 'T', 1, " + std::to_string(k) + ", '" + SegmentId(k) + "', 'O', 1, 0, 'L" +
                   std::to_string(group) + "', " + (opens ? "10" : "0") + ", 0, 1");
        for (int p = 1; p <= 4; ++p)
            Insert(db, q + "EDISTDSGD", "STDID, SEGID, POSNO, DEID, REQUIRED, MAXUSE",
                   d + ", '" + SegmentId(k) + "', " + std::to_string(p) + ", 'E" + std::to_string(p) +
                       "', 'M', 1");
        Insert(db, q + "EDISTDSGD", "STDID, SEGID, POSNO, DEID, REQUIRED, MAXUSE",
               d + ", '" + SegmentId(k) + "', 5, 'C1', 'O', 1");
    }
    for (int p = 1; p <= 4; ++p)
        Insert(db, q + "EDISTDDEH", "STDID, DEID, DATATYPE, MINLEN, MAXLEN, CODELIST, DESCRIPT, LOGLOCK",
               d + ", 'E" + std::to_string(p) + "', 'AN', 1, 35, 'NAME', 'Element', ''");
    Insert(db, q + "EDISTDDEH", "STDID, DEID, DATATYPE, MINLEN, MAXLEN, CODELIST, DESCRIPT, LOGLOCK",
           d + ", 'C1', 'CD', 0, 0, '', 'Composite', ''");
    for (int p = 1; p <= 3; ++p) {
        Insert(db, q + "EDISTDDED", "STDID, COMPID, POSNO, DEID, REQUIRED, MAXUSE",
               d + ", 'C1', " + std::to_string(p) + ", 'C0" + std::to_string(p) + "', 'O', 1");
        Insert(db, q + "EDISTDDEH", "STDID, DEID, DATATYPE, MINLEN, MAXLEN, CODELIST, DESCRIPT, LOGLOCK",
               d + ", 'C0" + std::to_string(p) + "', 'N2', 1, 10, 'AMOUNT', 'Component', ''");
    }
}

// The time of one SELECT per table of the transaction's definition rows, on the plain connection that
// also inserts: like the client's own, it has met the tables before.
double ReadTransactionPlain(CDatabase& plain, const std::string& qualifier, int usages) {
    const std::string prefix = qualifier.empty() ? "" : qualifier + ".";
    double seconds = 0;
    for (const char* table : {"EDISTDSTH", "EDISTDTXH", "EDISTDTXD", "EDISTDSGD", "EDISTDSGN", "EDISTDDED",
                              "EDISTDCDN", "EDISTDDEH"})
        seconds += FetchPlainTimed(plain, "SELECT * FROM " + prefix + table + " WHERE STDID = '" +
                                              Dictionary(usages) + "'")
                       .seconds;
    return seconds;
}

int Run(const BenchOptions& options) {
    BenchSystem bench(options.driver);
    if (!bench.IsReady())
        return 1;
    const std::string& qualifier = bench.Qualifier();
    CDatabase plain;
    plain.Open(BenchSystem::DataSource());
    for (const int usages : kSizes)
        WriteTransaction(plain, qualifier, usages);

    CEDILogicalDB system;
    if (!bench.Open(system))
        return 1;
    std::map<std::string, long> statements;
    const auto observe = [&statements](const std::string& sql) { ++statements[StatementTable(sql)]; };
    CEDIDatabase* definitions = system.GetDatabaseFor(kDefinitionKind);
    CEDIDatabase* controlStrings = system.GetDatabaseFor(kControlStringKind);
    definitions->SetStatementObserver(observe);
    if (controlStrings != definitions)
        controlStrings->SetStatementObserver(observe);
    bool complete = true;
    std::printf(
        "%s: transactions of segments of 4 elements and a composite of 3, loops of 10, for %s, %d rounds\n",
        bench.DriverName(), kPlatform, options.rounds);
    for (const int usages : kSizes) {
        std::printf("%d segment usages\n", usages);
        BenchRounds rounds;
        for (int round = 1; round <= options.rounds; ++round)
            complete = RunControlStringRound(
                           plain, qualifier, round, rounds, statements,
                           [&] {
                               return stdcs::CompileTransaction(system, Dictionary(usages), kTransaction,
                                                                kPlatform) == 0;
                           },
                           [&] { return ReadTransactionPlain(plain, qualifier, usages); }) &&
                       complete;
        rounds.PrintRanges();
    }
    return complete ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    return RunBench(argc, argv, Run);
}
