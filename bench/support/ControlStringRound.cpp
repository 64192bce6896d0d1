/*
 * Times a compile and then plain ODBC work that ends in the same rows. The rows the compile stored
 * serve as the baseline's input, so the compile must run first and its rows are copied to memory
 * before they are deleted. Round trips are counted in round 1 only, between Start and Stop, and
 * each Take closes one stretch of the count.
 */
#include "bench/support/ControlStringRound.h"

#include "bench/support/PlainCopy.h"
#include "bench/support/RoundTrips.h"

#include <cstdio>
#include <vector>

bool RunControlStringRound(CDatabase& plain, const std::string& qualifier, int round, BenchRounds& rounds,
                           std::map<std::string, long>& statements, const std::function<bool()>& compile,
                           const std::function<double()>& plainRead,
                           const std::vector<std::string>& storedTables, RoundTripFigures* roundTrips) {
    const bool counting = round == 1;
    if (counting)
        roundtrips::Start();
    RoundTripFigures trips;
    statements.clear();
    auto start = BenchClock::now();
    const bool compiled = compile();
    const double compileSeconds = SecondsSince(start);
    // Copied now, so that statements the observer sees later cannot enter the compile's figures.
    const std::map<std::string, long> compileStatements = statements;
    trips.ours = roundtrips::Take();
    // Without a server log the compile's statements are those its observer saw.
    if (!roundtrips::FromServerLog()) {
        trips.ours = 0;
        for (const auto& [table, count] : compileStatements)
            trips.ours += count;
    }

    // The baseline writes as many rows as the compile stored, after a plain read of the definitions.
    std::vector<TableCopy> copies;
    long rows = 0;
    for (const std::string& table : storedTables) {
        copies.push_back(ReadTable(plain, table, qualifier));
        rows += long(copies.back().rows.size());
    }
    DeleteRows(plain, qualifier, storedTables);
    // The result is dropped, which keeps the copying and deleting above out of the plain side's
    // round trips.
    roundtrips::Take();
    const double read = plainRead();
    start = BenchClock::now();
    InsertPlain(plain, qualifier, copies);
    const double insert = SecondsSince(start);
    trips.plain = roundtrips::Take();
    // Clears the baseline's rows, so the next round's compile does not meet them.
    DeleteRows(plain, qualifier, storedTables);
    if (counting)
        roundtrips::Stop();

    rounds.Add("compile s", compileSeconds);
    rounds.Add("plain read + insert s", read + insert);
    // Above 1 the compile is slower: 3 s against a read of 1 s and an insert of 0.5 s gives 2.
    rounds.Add("ratio", compileSeconds / (read + insert));
    rounds.Add("rows", double(rows));
    rounds.PrintRound(round);
    if (counting) {
        for (const auto& [table, count] : compileStatements)
            std::printf("    %-16s %ld\n", table.c_str(), count);
        std::printf("    round trips: ours %ld, plain %ld\n", trips.ours, trips.plain);
        // Left untouched in later rounds, so the caller keeps the figures of round 1.
        if (roundTrips != nullptr)
            *roundTrips = trips;
    }
    return compiled;
}
