// Loading a data format into the host records: formats of 1,000, 5,000 and 10,000 fields (records of 50
// fields, each record also placing a shared structure that nests another) loaded by the long-form loader
// (loops kept) and the short-form loader, against a plain ODBC read of the same ten tables, one SELECT
// each, in the same round. Prints the times, the ratios and the statements by table of the first round.
// Then a small format of 10 of those records in the 10,000-field dictionary: the loads' times and
// statements, which the rest of the dictionary should not change.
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
constexpr int kLargestSize = 10000;
constexpr const char* kSmallFormat = "LOADSMALL";
constexpr int kSmallRecords = 10;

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

// A format of the first records of the largest format's dictionary, under the largest format's record-ID
// information.
void WriteSmallFormat(CDatabase& db, const std::string& qualifier) {
    DataFormatFixture writer(db, qualifier);
    const std::string dictionary = Dictionary(kLargestSize);
    writer.Format(dictionary, kSmallFormat, "RAW" + Format(kLargestSize));
    for (int r = 1; r <= kSmallRecords; ++r) {
        char record[8];
        std::snprintf(record, sizeof record, "R%04d", r);
        writer.Member(5201, dictionary, kSmallFormat, r, record, "REC");
    }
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
    WriteSmallFormat(plain, qualifier);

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

    std::printf("%s: %d records of %d fields in the dictionary of %d fields\n", kSmallFormat, kSmallRecords,
                kFieldsPerRecord, kLargestSize);
    BenchRounds small;
    for (int round = 1; round <= options.rounds; ++round) {
        statements = {};
        CDTADF longLoader;
        auto start = BenchClock::now();
        complete = complete && longLoader.LoadADF(&context, Dictionary(kLargestSize), kSmallFormat, 1);
        const double longForm = SecondsSince(start);
        const StatementCount longStatements = statements;
        COldADF shortLoader;
        start = BenchClock::now();
        complete = complete && shortLoader.LoadADF(&context, Dictionary(kLargestSize), kSmallFormat, 0);
        const double shortForm = SecondsSince(start);
        small.Add("long form s", longForm);
        small.Add("short form s", shortForm);
        small.Add("statements per load", double(longStatements.total));
        small.PrintRound(round);
        if (round == 1)
            for (const auto& [table, count] : longStatements.byTable)
                std::printf("    %-16s %ld\n", table.c_str(), count);
    }
    small.PrintRanges();
    return complete ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    return RunBench(argc, argv, Run);
}
