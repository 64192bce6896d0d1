#include "bench/support/ControlStringRound.h"

#include "bench/support/PlainCopy.h"

#include <cstdio>
#include <vector>

bool RunControlStringRound(CDatabase& plain, const std::string& qualifier, int round, BenchRounds& rounds,
                           std::map<std::string, long>& statements, const std::function<bool()>& compile,
                           const std::function<double()>& plainRead,
                           const std::vector<std::string>& storedTables) {
    statements.clear();
    auto start = BenchClock::now();
    const bool compiled = compile();
    const double compileSeconds = SecondsSince(start);
    const std::map<std::string, long> compileStatements = statements;

    // The baseline writes as many rows as the compile stored, after a plain read of the definitions.
    std::vector<TableCopy> copies;
    long rows = 0;
    for (const std::string& table : storedTables) {
        copies.push_back(ReadTable(plain, table, qualifier));
        rows += long(copies.back().rows.size());
    }
    DeleteRows(plain, qualifier, storedTables);
    const double read = plainRead();
    start = BenchClock::now();
    InsertPlain(plain, qualifier, copies);
    const double insert = SecondsSince(start);
    DeleteRows(plain, qualifier, storedTables);

    rounds.Add("compile s", compileSeconds);
    rounds.Add("plain read + insert s", read + insert);
    rounds.Add("ratio", compileSeconds / (read + insert));
    rounds.Add("rows", double(rows));
    rounds.PrintRound(round);
    if (round == 1)
        for (const auto& [table, count] : compileStatements)
            std::printf("    %-16s %ld\n", table.c_str(), count);
    return compiled;
}
