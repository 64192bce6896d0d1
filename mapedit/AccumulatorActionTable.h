// The accumulators an element mapping may use and the actions it may take on them, as ACCUM1-4 and
// ACTION1-4 store them. An action that adds puts the element's value into the accumulator; one that maps
// puts the accumulator's value into the element.
#pragma once

#include <array>

inline constexpr std::array<const char*, 20> AccumulatorNames = {
    "G0", "G1", "G2", "G3", "G4", "G5", "G6", "G7", "G8", "G9",
    "T0", "T1", "T2", "T3", "T4", "T5", "T6", "T7", "T8", "T9"};

struct AccumulatorAction {
    const char* code;
    const char* text;
    bool adds;
    bool maps;
};

inline constexpr std::array<AccumulatorAction, 9> AccumulatorActionTable = {{
    {"A", "Add to the Accumulator", true, false},
    {"I", "Increment the Accumulator", false, false},
    {"M", "Map the Accumulator", false, true},
    {"Z", "Zero the Accumulator", false, false},
    {"MI", "Map the Accumulator, then increment it", false, true},
    {"IM", "Increment the accumulator, then map it", false, true},
    {"MZ", "Map the Accumulator, then zero it", false, true},
    {"AM", "Add to the Accumulator, then map it", true, true},
    {"MA", "Map the Accumulator, then add to it", true, true},
}};
