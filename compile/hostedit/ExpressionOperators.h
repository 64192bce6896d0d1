// The operators of the host's expression language: code, spelling and precedence (higher binds tighter).
// Spellings are compared exactly, so the words are operators only in upper case.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace csgen {

struct ExpressionOperator {
    std::int16_t code;
    std::string_view spelling;
    int precedence;
    bool unary;
};

inline constexpr std::int16_t kOpMinus = 2;
inline constexpr std::int16_t kOpDivide = 4;
inline constexpr std::int16_t kOpNegate = 16;

// One row per spelling; a code with two spellings has two rows. "-" stands first so that it is found as
// the subtraction; where an operand is expected it becomes the negation (16).
inline constexpr std::array<ExpressionOperator, 39> kExpressionOperators{{
    {1, "+", 8, false},       {2, "-", 8, false},     {3, "*", 9, false},    {4, "/", 9, false},
    {5, "|", 4, false},       {5, "OR", 4, false},    {6, "&", 5, false},    {6, "AND", 5, false},
    {7, ">", 7, false},       {7, "GT", 7, false},    {8, ">=", 7, false},   {8, "GE", 7, false},
    {9, "<", 7, false},       {9, "LT", 7, false},    {10, "<=", 7, false},  {10, "LE", 7, false},
    {11, "=", 7, false},      {11, "EQ", 7, false},   {12, "!=", 7, false},  {12, "NE", 7, false},
    {13, "IN", 10, false},    {14, "TL", 10, false},  {15, "TS", 10, false}, {17, ":", 11, false},
    {17, "RD", 11, false},    {18, ";", 11, false},   {18, "TU", 11, false}, {19, "UE", 10, false},
    {20, "IS", 10, false},    {21, "TO", 10, false},  {22, "SC", 11, false}, {23, "SR", 11, false},
    {24, "FD", 10, false},    {25, "TD", 10, false},  {26, "!", 12, true},   {26, "NOT", 12, true},
    {27, "NUMBER", 12, true}, {28, "CHAR", 12, true}, {16, "-", 12, true},
}};

// The row of a spelling (the first one for "-"), or nullptr.
constexpr const ExpressionOperator* FindOperator(std::string_view spelling) {
    for (const ExpressionOperator& op : kExpressionOperators)
        if (op.spelling == spelling)
            return &op;
    return nullptr;
}

// The row of a code, or nullptr.
constexpr const ExpressionOperator* FindOperatorCode(std::int16_t code) {
    for (const ExpressionOperator& op : kExpressionOperators)
        if (op.code == code)
            return &op;
    return nullptr;
}

} // namespace csgen
