// Compiling a data format into its control string: formats of 1,000, 5,000 and 10,000 fields (records of
// 50 fields, each record also placing a shared structure that nests another) loaded by the long loader,
// compiled for an EBCDIC platform and saved into EDICSTX in one transaction, against a plain ODBC read of the
// format's tables (one SELECT each) and a plain prepared INSERT of as many EDICSTX rows. Prints the times,
// the ratio and the statements by table of the first round.
//   bench_dataformat_control_string [pg] [rounds=N]
#include "bench/dataformat/FormatBench.h"
#include "bench/support/BenchSystem.h"
#include "bench/support/ControlStringRound.h"
#include "bench/support/StatementTable.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "dataformat/DataFormatKinds.h"
#include "platform/odbc/Database.h"
#include "tests/compile/ADFControlStringFixture.h"

#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int kFieldsPerRecord = 50;
constexpr int kSizes[] = {1000, 5000, 10000};
constexpr int kControlStringKind = 706;
constexpr const char* kPlatform = "KTPS";

std::string Dictionary(int fields) {
    return "CSDICT" + std::to_string(fields);
}

std::string Format(int fields) {
    return "CSFMT" + std::to_string(fields);
}

// The time of one SELECT per table of the format's rows, on the plain connection that also inserts: a new
// connection per table would charge the baseline a server start on PostgreSQL.
double ReadFormatPlain(CDatabase& plain, const std::string& qualifier, int fields) {
    return FetchTablesPlainTimed(plain, qualifier,
                                 {"EDIADFHEADER", "EDIADFHDRMEM", "EDIADFLOOP", "EDIADFLOOPMEM",
                                  "EDIADFRECORD", "EDIADFRECMEM", "EDIADFSTRUCT", "EDIADFSTRUCTMEM",
                                  "EDIADFFIELD"},
                                 "DICTIONARYNAME", Dictionary(fields)) +
           FetchTablesPlainTimed(plain, qualifier, {"EDIADFRECIDINFO"}, "RECIDINFONAME",
                                 "RAW" + Format(fields));
}

int Run(const BenchOptions& options) {
    BenchSystem bench(options.driver);
    if (!bench.IsReady())
        return 1;
    const std::string& qualifier = bench.Qualifier();
    CDatabase plain;
    plain.Open(BenchSystem::DataSource());
    for (const int fields : kSizes)
        WriteNestedRecordsFormat(plain, qualifier, Dictionary(fields), Format(fields), fields,
                                 kFieldsPerRecord);

    CEDILogicalDB system;
    if (!bench.Open(system))
        return 1;
    std::map<std::string, long> statements;
    const auto observe = [&statements](const std::string& sql) { ++statements[StatementTable(sql)]; };
    CEDIDatabase* definitions = system.GetDatabaseFor(adf::kFormatKind);
    CEDIDatabase* controlStrings = system.GetDatabaseFor(kControlStringKind);
    definitions->SetStatementObserver(observe);
    if (controlStrings != definitions)
        controlStrings->SetStatementObserver(observe);
    bool complete = true;
    std::printf("%s: formats of records of %d fields, each with a nested structure, for %s, %d rounds\n",
                bench.DriverName(), kFieldsPerRecord, kPlatform, options.rounds);
    for (const int fields : kSizes) {
        std::printf("%d fields\n", fields);
        BenchRounds rounds;
        for (int round = 1; round <= options.rounds; ++round)
            complete = RunControlStringRound(
                           plain, qualifier, round, rounds, statements,
                           [&] {
                               return dfcs::CompileFormat(system, Dictionary(fields), Format(fields),
                                                          kPlatform) == 0;
                           },
                           [&] { return ReadFormatPlain(plain, qualifier, fields); }) &&
                       complete;
        rounds.PrintRanges();
    }
    return complete ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    return RunBench(argc, argv, Run);
}
