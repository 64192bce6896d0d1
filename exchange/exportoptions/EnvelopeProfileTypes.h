// The envelope profile object type that goes with each envelope type of an EDI standard dictionary (its
// INTENV value). Any other value has no envelope profile to export.
#pragma once

#include <array>
#include <string_view>

struct EnvelopeProfileType {
    std::string_view envelopeType;
    int objectType;
};

inline constexpr std::array<EnvelopeProfileType, 5> kEnvelopeProfileTypes = {{
    {"X", 116},
    {"E", 112},
    {"I", 113},
    {"T", 114},
    {"U", 115},
}};
