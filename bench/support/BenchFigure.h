// One timed step of a benchmark that sets the client against a plain baseline, and the printed pair.
#pragma once

#include <cstdio>

struct BenchFigure {
    double seconds = 0;
    long statements = 0;
    long rows = 0;
    bool ok = true; // the step did what it should (a fast wrong answer is no figure)
};

// Prints both figures, seconds to `decimals` places, and the ratio of ours to the baseline.
inline void PrintFigures(const char* ours, const BenchFigure& our, const char* plain, const BenchFigure& base,
                         int decimals = 3) {
    std::printf("  %s: %ld rows in %.*f s, %ld statements%s\n", ours, our.rows, decimals, our.seconds,
                our.statements, our.ok ? "" : " (FAILED)");
    std::printf("  %s: %ld rows in %.*f s, %ld statements\n", plain, base.rows, decimals, base.seconds,
                base.statements);
    std::printf("  ratio: %.2f\n", our.seconds / base.seconds);
}
