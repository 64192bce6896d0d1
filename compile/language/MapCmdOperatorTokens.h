// The operator and punctuation tokens, searched in order: each two-character operator stands before its
// one-character prefix so that the longer one wins.
#pragma once

#include "compile/language/MapCmdToken.h"
#include "compile/language/MapCmdTokenRow.h"

#include <array>

inline constexpr std::array<MapCmdTokenRow, 16> MapCmdOperatorTokens{{
    {"!=", kTokNotEqual, kCatOperator},
    {"<>", kTokNotEqual, kCatOperator},
    {"<=", kTokLessEqual, kCatOperator},
    {">=", kTokGreaterEqual, kCatOperator},
    {"=", kTokEqual, kCatOperator},
    {"(", kTokLeftParen, kCatPunctuation},
    {")", kTokRightParen, kCatPunctuation},
    {",", kTokComma, kCatPunctuation},
    {"+", kTokPlus, kCatOperator},
    {"-", kTokMinus, kCatOperator},
    {"*", kTokTimes, kCatOperator},
    {"/", kTokDivide, kCatOperator},
    {"%", kTokPercent, kCatOperator},
    {">", kTokGreater, kCatOperator},
    {"<", kTokLess, kCatOperator},
    {"!", kTokNot, kCatOperator},
}};
