// The accumulators an element mapping may name in ACCUM1-4, in the order the accumulator lists offer them.
#pragma once

#include <array>

inline constexpr std::array<const char*, 20> AccumulatorNames = {"G0", "G1", "G2", "G3", "G4", "G5", "G6",
                                                                 "G7", "G8", "G9", "T0", "T1", "T2", "T3",
                                                                 "T4", "T5", "T6", "T7", "T8", "T9"};
