// The operators of expressions. All arithmetic is done in Real and all comparisons compare Reals; "%"
// binds less tightly than "*" and "/", and NOT less tightly than the comparisons.
#pragma once

#include "compile/language/MapCmdDataType.h"
#include "compile/language/MapCmdOperatorRow.h"
#include "compile/language/MapCmdToken.h"

#include <array>

// By these precedences "a % b * c" groups as "a % (b * c)", and a negated "a = b" negates the
// whole comparison, since 5 is below 6. Comparisons yield Boolean but take Reals, so the result of
// one is not directly the operand type of another. Prefix rows have count 2 and fill the unused
// second operand type with kTypeUnknown. The array size must equal the number of rows.
inline constexpr std::array<MapCmdOperatorRow, 15> MapCmdOperatorTable{{
    {kTokUnaryMinus, 10, 2, 0xffff0045, kTypeReal, {kTypeReal, kTypeUnknown}},
    {kTokTimes, 9, 3, 0xffff0042, kTypeReal, {kTypeReal, kTypeReal}},
    {kTokDivide, 9, 3, 0xffff0043, kTypeReal, {kTypeReal, kTypeReal}},
    {kTokPercent, 8, 3, 0xffff0044, kTypeReal, {kTypeReal, kTypeReal}},
    {kTokPlus, 7, 3, 0xffff0040, kTypeReal, {kTypeReal, kTypeReal}},
    {kTokMinus, 7, 3, 0xffff0041, kTypeReal, {kTypeReal, kTypeReal}},
    {kTokEqual, 6, 3, 0xffff0047, kTypeBoolean, {kTypeReal, kTypeReal}},
    {kTokNotEqual, 6, 3, 0xffff0048, kTypeBoolean, {kTypeReal, kTypeReal}},
    {kTokGreaterEqual, 6, 3, 0xffff0049, kTypeBoolean, {kTypeReal, kTypeReal}},
    {kTokLessEqual, 6, 3, 0xffff004b, kTypeBoolean, {kTypeReal, kTypeReal}},
    {kTokGreater, 6, 3, 0xffff004a, kTypeBoolean, {kTypeReal, kTypeReal}},
    {kTokLess, 6, 3, 0xffff004c, kTypeBoolean, {kTypeReal, kTypeReal}},
    {kTokNot, 5, 2, 0xffff0014, kTypeBoolean, {kTypeBoolean, kTypeUnknown}},
    {kTokAnd, 4, 3, 0xffff0015, kTypeBoolean, {kTypeBoolean, kTypeBoolean}},
    {kTokOr, 3, 3, 0xffff0016, kTypeBoolean, {kTypeBoolean, kTypeBoolean}},
}};
