// The data-type codes of the generators: the alias groups (a group's first code names it), the type-class
// list and, in parallel to it, the standard-element type of each class (one more entry: unknown codes).
#pragma once

#include <array>
#include <string_view>

namespace csgen {

struct DataTypeAliasGroup {
    std::string_view group;      // the group's own code
    char seriesLetter;           // not zero: the letter's codes with a blank or a digit belong to the group
    std::string_view extraCodes; // further two-character codes of the group
};

inline constexpr std::array<DataTypeAliasGroup, 9> kDataTypeAliasGroups{{
    {"AN", 0, "ANAGAPARASFGIDIRISLVPWTCTIVRACCH"},
    {"N?", 'N', "CNCTIVTSTT"},
    {"R?", 'R', ""},
    {"P?", 'P', "PD"},
    {"H?", 'H', "HX"},
    {"L?", 'L', "LD"},
    {"Z?", 'Z', "ZD"},
    {"B?", 'B', "BN"},
    {"I?", 'I', "IT"},
}};

// Class k (from 1) is the k-th two-character entry.
inline constexpr std::string_view kDataTypeClassList = "A ANACCHDTTMR?N?P?L?Z?B?I?SPDPFNTSH?";
inline constexpr std::string_view kStandardTypeByClass = "A ANANANDTTMR N0N0N0N0N0N0R R ANANN0AN";

// The codes whose default decimals stand when the code itself names none.
inline constexpr std::string_view kCodesKeepingDefaultDecimals = "LDZDPDHXBNIT";

} // namespace csgen
