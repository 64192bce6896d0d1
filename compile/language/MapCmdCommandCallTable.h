// The commands with arguments. The map editor inserts ERROR as "Error (level, code, msgtext)" and
// SETPROPERTY as "SetProperty (propertyName, propertyValue)".
#pragma once

#include "compile/language/MapCmdCommandCallRow.h"
#include "compile/language/MapCmdDataType.h"
#include "compile/language/MapCmdToken.h"

#include <array>

inline constexpr std::array<MapCmdCommandCallRow, 5> MapCmdCommandCallTable{{
    {kTokError, 0xffff0066, 3, {kTypeReal, kTypeReal, kTypeCharacter}},
    {kTokMapChain, 0xffff0053, 1, {kTypeCharacter}},
    {kTokMapImbed, 0xffff0051, 1, {kTypeCharacter}},
    {kTokMapSwitch, 0xffff0052, 1, {kTypeCharacter}},
    {kTokSetProperty, 0xffff0065, 2, {kTypeCharacter, kTypeCharacter}},
}};
