// Compiling a standard transaction into its control string (the standard loaded for a transaction compile,
// the string stored into EDICSTX in one transaction): transactions of 33, 66 and 99 segment usages (the most
// a transaction's string takes), each segment of four simple elements and a composite of three, every tenth
// usage opening a loop of ten, for an EBCDIC platform, against a plain ODBC read of the definition rows (one
// SELECT per table) and a plain prepared INSERT of as many EDICSTX rows. Prints the times, the ratio and the
// statements by table of the first round.
//   bench_standard_control_string [pg] [rounds=N]
#include "bench/support/BenchSystem.h"
#include "bench/support/BenchTransaction.h"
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

// The time of one SELECT per table of the transaction's definition rows, on the plain connection that
// also inserts: like the client's own, it has met the tables before.
double ReadTransactionPlain(CDatabase& plain, const std::string& qualifier, int usages) {
    return FetchTablesPlainTimed(plain, qualifier,
                                 {"EDISTDSTH", "EDISTDTXH", "EDISTDTXD", "EDISTDSGD", "EDISTDSGN",
                                  "EDISTDDED", "EDISTDCDN", "EDISTDDEH"},
                                 "STDID", Dictionary(usages));
}

int Run(const BenchOptions& options) {
    BenchSystem bench(options.driver);
    if (!bench.IsReady())
        return 1;
    const std::string& qualifier = bench.Qualifier();
    CDatabase plain;
    plain.Open(BenchSystem::DataSource());
    for (const int usages : kSizes)
        WriteBenchTransaction(plain, qualifier, Dictionary(usages), usages);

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
