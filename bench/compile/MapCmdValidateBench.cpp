// Validation speed of mapping commands: 10,000 typical command lines checked by a quiet processor without
// a model, as the map-detail document does after loading a map. The tokenizer alone over the same lines
// is the baseline; the report gives commands per second for both.
#include "compile/language/MapCmdProcessor.h"
#include "compile/language/MapCmdTokenizer.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Builds the input of both benchmarks by cycling through twelve shapes. 10,000 is 833 full cycles
// and four more, so the first four shapes appear 834 times and the others 833.
std::vector<std::string> TypicalCommands() {
    const char* shapes[] = {
        "\\%d\\\\ = \\%d\\\\",
        "\\%d\\\\ = \\%d\\\\ * 100 + \\%d\\\\",
        "\\%d\\\\ = CONCAT(TRIMRIGHT(\\%d\\\\), SUBSTRING(\\%d\\\\, 1, 10))",
        "If (\\%d\\\\ = 'ORDERS' AND NOT ISEMPTY(\\%d\\\\))",
        "ElseIf (STRCOMP(\\%d\\\\, 'N') <> 0 OR \\%d\\\\ > 5)",
        "Else",
        "EndIf",
        "MapTo (\\%d\\\\)",
        "MapTo (\\%d\\\\, DATECNV(\\%d\\\\, 'YYMMDD', 'CCYYMMDD'))",
        "Qualify (FOUND(\\%d\\\\) AND OCCURRENCE() <= 99)",
        "\\%d\\\\ = NUMFORMAT(ROUND(\\%d\\\\ / 3, 2), 12)",
        "Error (8, 100, CONCAT('Missing value ', \\%d\\\\))",
    };
    std::vector<std::string> commands;
    commands.reserve(10000);
    for (int i = 0; commands.size() < 10000; ++i) {
        char line[256];
        const int id = 1000 + i;
        std::snprintf(line, sizeof line, shapes[i % std::size(shapes)], id, id + 1, id + 2);
        commands.emplace_back(line);
    }
    return commands;
}

void BM_ValidateCommands(benchmark::State& state) {
    const std::vector<std::string> commands = TypicalCommands();
    for (auto _ : state) {
        // One processor takes the whole list in order, and its construction is part of the
        // measured time; building the commands is not.
        CMapCmdProcessor processor(nullptr, 1);
        int valid = 0;
        for (const std::string& command : commands) {
            valid += processor.ValidateCommandText(command);
        }
        // The sum reaches the list's size only if each command adds 1, so a rate is reported only
        // for fully accepted input. After SkipWithError the loop must be left by hand.
        if (valid != static_cast<int>(commands.size())) {
            state.SkipWithError("a typical command was refused");
            return;
        }
    }
    // The count is per iteration; the library multiplies it by the iterations and divides by the
    // time, so 10 ms an iteration gives 1,000,000 commands/s.
    state.counters["commands/s"] = benchmark::Counter(static_cast<double>(commands.size()),
                                                      benchmark::Counter::kIsIterationInvariantRate);
}

void BM_TokenizeCommands(benchmark::State& state) {
    const std::vector<std::string> commands = TypicalCommands();
    for (auto _ : state) {
        int tokens = 0;
        for (const std::string& command : commands) {
            CMapCmdTokenizer tokenizer(command, 0, 1);
            CMapCmdToken token;
            // A line ends at its end-of-line token, which is not counted, or when NextToken
            // returns false.
            while (tokenizer.NextToken(token) && token.GetKind() != kTokEndOfLine) {
                ++tokens;
            }
        }
        // Nothing else reads the total, so this keeps the compiler from discarding the counting.
        benchmark::DoNotOptimize(tokens);
    }
    state.counters["commands/s"] = benchmark::Counter(static_cast<double>(commands.size()),
                                                      benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_ValidateCommands)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TokenizeCommands)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
