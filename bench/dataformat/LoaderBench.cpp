// Loading a data format into the host records: formats of 1,000, 5,000 and 10,000 fields (records of 50
// fields, each record also placing a shared structure that nests another) loaded by the long-form loader
// (loops kept) and the short-form loader, against a plain ODBC read of the same ten tables, one SELECT
// each, in the same round. Prints the times, the ratios and the statements by table of the first round.
//   bench_dataformat_loader [pg] [rounds=N]
#include "bench/dataformat/FormatBench.h"
#include "bench/support/BenchSystem.h"
#include "bench/support/StatementTable.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObject.h"
#include "dataformat/DTADF.h"
#include "dataformat/DataFormatKinds.h"
#include "dataformat/OldADF.h"
#include "platform/odbc/Database.h"
#include "tests/support/DataFormatFixture.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kFieldsPerRecord = 50;
constexpr int kSizes[] = {1000, 5000, 10000};

std::string Dictionary(int fields) {
    return "LOADDICT" + std::to_string(fields);
}

std::string Format(int fields) {
    return "LOADFMT" + std::to_string(fields);
}

struct StatementCount {
    std::map<std::string, long> byTable;
    long total = 0;
};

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
    StatementCount statements;
    system.GetDatabaseFor(adf::kFormatKind)->SetStatementObserver([&](const std::string& sql) {
        ++statements.byTable[StatementTable(sql)];
        ++statements.total;
    });
    EDIObjectContext context{nullptr, &system};
    bool complete = true;
    std::printf("%s: formats of records of %d fields, each with a nested structure, %d rounds\n",
                bench.DriverName(), kFieldsPerRecord, options.rounds);
    for (const int fields : kSizes) {
        const std::string dictionary = Dictionary(fields);
        std::printf("%d fields\n", fields);
        BenchRounds rounds;
        for (int round = 1; round <= options.rounds; ++round) {
            statements = {};
            CDTADF longLoader;
            auto start = BenchClock::now();
            complete = complete && longLoader.LoadADF(&context, dictionary, Format(fields), 1);
            const double longForm = SecondsSince(start);
            const StatementCount longStatements = statements;

            statements = {};
            COldADF shortLoader;
            start = BenchClock::now();
            complete = complete && shortLoader.LoadADF(&context, dictionary, Format(fields), 0);
            const double shortForm = SecondsSince(start);

            // The plain read runs on the connection the benchmark keeps open, as the loaders do.
            double read = FetchTablesPlainTimed(plain, qualifier,
                                                {"EDIADFHEADER", "EDIADFHDRMEM", "EDIADFLOOP",
                                                 "EDIADFLOOPMEM", "EDIADFRECORD", "EDIADFRECMEM",
                                                 "EDIADFSTRUCT", "EDIADFSTRUCTMEM", "EDIADFFIELD"},
                                                "DICTIONARYNAME", dictionary);
            read += FetchTablesPlainTimed(plain, qualifier, {"EDIADFRECIDINFO"}, "RECIDINFONAME",
                                          "RAW" + Format(fields));
            rounds.Add("long form s", longForm);
            rounds.Add("short form s", shortForm);
            rounds.Add("plain read s", read);
            rounds.Add("ratio long / plain", longForm / read);
            rounds.Add("ratio short / plain", shortForm / read);
            rounds.Add("statements per load", double(longStatements.total));
            rounds.PrintRound(round);
            if (round == 1)
                for (const auto& [table, count] : longStatements.byTable)
                    std::printf("    %-16s %ld\n", table.c_str(), count);
        }
        rounds.PrintRanges();
    }
    return complete ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    return RunBench(argc, argv, Run);
}
