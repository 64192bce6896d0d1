// The standard transaction "T" the compile benchmarks read: `segments` segments S0001 ..., each of four
// simple elements E1-E4 and the composite C1 of three components, every tenth segment opening a loop of ten
// at level 1 with a repeat of 10.
#pragma once

#include <string>

class CDatabase;

inline constexpr int kBenchLoopSize = 10;

std::string BenchSegmentId(int k);
void WriteBenchTransaction(CDatabase& db, const std::string& qualifier, const std::string& dictionary,
                           int segments);
