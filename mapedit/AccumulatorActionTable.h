// The actions an element mapping may take on its accumulators, as ACTION1-4 store them. An action that
// adds puts the element's value into the accumulator; one that maps puts the accumulator's value into the
// element.
#pragma once

#include <array>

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
