// The built-in functions with a plain argument list: fixed lists first, then those with optional
// trailing arguments and their defaults.
#pragma once

#include "compile/language/MapCmdDataType.h"
#include "compile/language/MapCmdFunctionRow.h"
#include "compile/language/MapCmdToken.h"

#include <array>

namespace mapcmd_function_table {
// One-letter aliases for the data types keep each row of the table on one line. They are visible
// throughout this namespace, so code that imports it with a using directive would see them as
// plain names.
inline constexpr int C = kTypeCharacter;
inline constexpr int R = kTypeReal;
inline constexpr int B = kTypeBoolean;
inline constexpr int X = kTypeBinary;
// Fills the default slots that no optional argument uses; optionalCount tells how many slots
// count.
inline constexpr MapCmdLiteral kNone{0, ""};

// The default at index i belongs to the argument type at index requiredCount + i. For
// kTokTranslate, with 3 required and 2 optional arguments, types 0 to 2 must be given, "TRUE"
// stands in for type 3 and the quoted string for type 4. A row has room for five types and two
// defaults. The array size must match the rows: an extra row does not compile, while a missing one
// leaves a zeroed row that a look-up of kind 0 could match.
inline constexpr std::array<MapCmdFunctionRow, 27> MapCmdFunctionTable{{
    {kTokConcat, 0xffff0035, C, 2, 0, {C, C}, {kNone, kNone}},
    {kTokDate, 0xffff0060, C, 0, 0, {}, {kNone, kNone}},
    {kTokDateCnv, 0xffff0050, C, 3, 0, {C, C, C}, {kNone, kNone}},
    {kTokFind, 0xffff0021, R, 3, 0, {C, C, R}, {kNone, kNone}},
    {kTokGetProperty, 0xffff0064, C, 1, 0, {C}, {kNone, kNone}},
    {kTokHexDecode, 0xffff006a, X, 1, 0, {C}, {kNone, kNone}},
    {kTokHexEncode, 0xffff0069, C, 1, 0, {X}, {kNone, kNone}},
    {kTokLeft, 0xffff0032, C, 2, 0, {C, R}, {kNone, kNone}},
    {kTokLength, 0xffff0020, R, 1, 0, {C}, {kNone, kNone}},
    {kTokLower, 0xffff0031, C, 1, 0, {C}, {kNone, kNone}},
    {kTokRight, 0xffff0033, C, 2, 0, {C, R}, {kNone, kNone}},
    {kTokRound, 0xffff0067, R, 2, 0, {R, R}, {kNone, kNone}},
    {kTokStrComp, 0xffff0022, R, 2, 0, {C, C}, {kNone, kNone}},
    {kTokStrCompI, 0xffff0024, R, 2, 0, {C, C}, {kNone, kNone}},
    {kTokStrCompN, 0xffff0023, R, 3, 0, {C, C, R}, {kNone, kNone}},
    {kTokStrCompNI, 0xffff0025, R, 3, 0, {C, C, R}, {kNone, kNone}},
    {kTokTime, 0xffff0061, C, 0, 0, {}, {kNone, kNone}},
    {kTokTruncate, 0xffff0068, R, 2, 0, {R, R}, {kNone, kNone}},
    {kTokUpper, 0xffff0030, C, 1, 0, {C}, {kNone, kNone}},
    {kTokOverlay, 0xffff0036, C, 3, 1, {C, C, R, R}, {{kTokNumber, "-1"}, kNone}},
    {kTokPattern, 0xffff0039, C, 2, 1, {C, C, C}, {{kTokString, "'ABCDEFGHIJKLMNOPQRSTUVWXYZ'"}, kNone}},
    {kTokNumFormat, 0xffff0057, C, 2, 1, {R, R, C}, {{kTokString, "'R'"}, kNone}},
    {kTokSubstring, 0xffff0034, C, 2, 1, {C, R, R}, {{kTokNumber, "-1"}, kNone}},
    {kTokTranslate, 0xffff0054, C, 3, 2, {C, C, C, B, C}, {{kTokTrue, "TRUE"}, {kTokString, "''"}}},
    {kTokTrimLeft, 0xffff0037, C, 1, 1, {C, C}, {{kTokString, "' \n\r\t'"}, kNone}},
    {kTokTrimRight, 0xffff0038, C, 1, 1, {C, C}, {{kTokString, "' \n\r\t'"}, kNone}},
    {kTokValidate, 0xffff0055, B, 2, 1, {C, C, B}, {{kTokFalse, "FALSE"}, kNone}},
}};
} // namespace mapcmd_function_table
