// The checking parser of the host's expression language (the conditions of &IF, &ASSERTn and &E): an
// operator-precedence parser with an explicit stack. Its nodes and its stack share one bounded work area;
// an expression that would need more is a syntax failure, never a write past it. Nothing is evaluated.
#pragma once

#include <array>
#include <cstdint>

namespace csgen {

inline constexpr int kExpressionAreaSize = 2048;

enum class TokenKind : std::uint8_t { End, Literal, Name, Operator, Parenthesis, Unterminated };
enum class ValueClass : std::uint8_t { Untyped, Numeric, Character };

// One token or intermediate result; the text is an offset into the parsed text.
struct ExpressionNode {
    std::int16_t offset = 0;
    std::int16_t length = 0;
    TokenKind kind = TokenKind::End;
    ValueClass valueClass = ValueClass::Untyped;
    std::int16_t code = 0; // operator code, or 1 "(" and 2 ")"
};

struct ExpressionParser {
    static constexpr int kNodeBytes = 40; // a node's share of the work area
    static constexpr int kStackEntryBytes = 4;
    static constexpr int kMaxNodes = kExpressionAreaSize / kNodeBytes;
    static constexpr int kMaxStack = kExpressionAreaSize / kStackEntryBytes;

    const char* text = nullptr;
    int textLength = 0;
    int position = 0;   // the rest of the text starts here
    int tokenStart = 0; // where the current token starts: what a syntax error reports
    int areaSize = 0;   // usable bytes: the size rounded down to 8, less 4
    int nodesTaken = 0; // nodes taken from the front of the area
    int nesting = 0;
    std::array<ExpressionNode, kMaxNodes> nodes{};
    std::array<std::int16_t, kMaxNodes> freeNodes{};
    int freeCount = 0;
    std::array<std::int16_t, kMaxStack> stack{}; // node indexes, or kLevelMark where a level begins
    int stackDepth = 0;
};

// Prepares the parser over the text with a work area of the given size (at most kExpressionAreaSize).
void InitExpressionParser(ExpressionParser& parser, int areaSize, const char* text, int length);

// Parses the rest of the text. Returns the result node's index, or -1 on a syntax error; then tokenStart
// is where parsing stopped (the remaining length is textLength - tokenStart).
int ParseExpression(ExpressionParser& parser);

} // namespace csgen
