// The data types a data element's type list offers: the code in the first two characters (a blank second
// character dropped), then its meaning.
#pragma once

#include <array>

namespace stdpart {

inline constexpr std::array kDataTypeChoices = {
    "A  = alphabetic", "AN = alphanumeric ", "CD = composite data element", "CH = character data",
    "DT = date",       "ID = identifier",    "IV = incrementing value",     "N  = numeric",
    "N0  = numeric",   "N1  = numeric",      "N2  = numeric",               "N3  = numeric",
    "N4  = numeric",   "N5  = numeric",      "N6  = numeric",               "N7  = numeric",
    "N8  = numeric",   "N9  = numeric",      "PW = password",               "R = decimal",
    "R0 = decimal",    "R1 = decimal",       "R2 = decimal",                "R3 = decimal",
    "R4 = decimal",    "R5 = decimal",       "R6 = decimal",                "R7 = decimal",
    "R8 = decimal",    "R9 = decimal",       "TM = time",
};

} // namespace stdpart
