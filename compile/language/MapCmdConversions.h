// The only conversions between different data types, with the code the host uses to convert the value.
#pragma once

#include "compile/language/MapCmdDataType.h"

#include <array>

struct MapCmdConversionRow {
    int from;
    int to;
    int code;
};

inline constexpr std::array<MapCmdConversionRow, 6> MapCmdConversions{{
    {kTypeCharacter, kTypeReal, 1},
    {kTypeCharacter, kTypeInteger, 2},
    {kTypeReal, kTypeCharacter, 3},
    {kTypeReal, kTypeInteger, 4},
    {kTypeInteger, kTypeCharacter, 5},
    {kTypeInteger, kTypeReal, 6},
}};
