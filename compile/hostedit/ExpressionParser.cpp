/*
 * Checks the syntax of an expression by operator precedence without computing a value.
 * InitExpressionParser must run first; ParseExpression then starts ParseLevel, which reads tokens,
 * stores them as nodes and pushes their indexes on a stack. An arriving binary operator first
 * reduces the operators before it that bind at least as tightly, and each opening parenthesis
 * starts a nested ParseLevel above its own mark. Nodes and stack entries are charged to one area
 * size, and reductions return nodes to a free list, so long expressions can reuse them.
 */
#include "compile/hostedit/ExpressionParser.h"

#include "compile/hostedit/ExpressionOperators.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <string_view>

namespace csgen {

namespace {

// Lies just below a level's base. Reductions stay at or above the base, so the mark is never used
// as a node index.
constexpr std::int16_t kLevelMark = -1;
// Parenthesis codes overlap operator codes (1 is also "+"), so a node's kind must be tested before
// its code.
constexpr std::int16_t kOpenParenthesis = 1;
constexpr int kFailed = -1;

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Released nodes stay charged, since nodesTaken never falls, while stack entries are charged by
// current depth. "A+B" before its reduction uses 3 nodes and 4 entries with the mark: 3 * 40 + 4 *
// 4 = 136 bytes.
int UsedBytes(const ExpressionParser& p) {
    return p.nodesTaken * ExpressionParser::kNodeBytes + p.stackDepth * ExpressionParser::kStackEntryBytes;
}

// A node from the free list or from the front of the area; -1 when the area is full.
int TakeNode(ExpressionParser& p, const ExpressionNode& value) {
    int index = 0;
    if (p.freeCount > 0) {
        index = p.freeNodes[std::size_t(--p.freeCount)];
    } else {
        if (p.nodesTaken >= ExpressionParser::kMaxNodes ||
            UsedBytes(p) + ExpressionParser::kNodeBytes > p.areaSize)
            return kFailed;
        index = p.nodesTaken++;
    }
    p.nodes[std::size_t(index)] = value;
    return index;
}

// The node's content stays readable until TakeNode hands it out again. An index must not be
// released twice, or two entries would share one node.
void ReleaseNode(ExpressionParser& p, int index) {
    p.freeNodes[std::size_t(p.freeCount++)] = std::int16_t(index);
}

bool Push(ExpressionParser& p, int entry) {
    if (p.stackDepth >= ExpressionParser::kMaxStack ||
        UsedBytes(p) + ExpressionParser::kStackEntryBytes > p.areaSize)
        return false;
    p.stack[std::size_t(p.stackDepth++)] = std::int16_t(entry);
    return true;
}

const ExpressionNode& NodeAt(const ExpressionParser& p, int stackIndex) {
    return p.nodes[std::size_t(p.stack[std::size_t(stackIndex)])];
}

// End counts as an operand because it is the result of an empty expression.
bool IsOperand(const ExpressionNode& node) {
    return node.kind == TokenKind::Literal || node.kind == TokenKind::Name || node.kind == TokenKind::End;
}

// Also moves the read position to the token's end; a quoted literal must then step over its
// closing quote itself.
ExpressionNode MakeToken(ExpressionParser& p, TokenKind kind, int start, int end,
                         ValueClass valueClass = ValueClass::Untyped) {
    p.position = end;
    ExpressionNode node;
    node.offset = std::int16_t(start);
    node.length = std::int16_t(end - start);
    node.kind = kind;
    node.valueClass = valueClass;
    return node;
}

ExpressionNode NextToken(ExpressionParser& p) {
    const char* text = p.text;
    const int length = p.textLength;
    int i = p.position;
    while (i < length && text[i] == ' ')
        ++i;
    // Set before the token is classified, so a failure points at the token's first character, for
    // an unterminated text at its quote.
    p.tokenStart = i;
    if (i == length)
        return MakeToken(p, TokenKind::End, i, i);
    const char c = text[i];
    if (c == '\'' || c == '"') {
        // A doubled quote is no escape: 'A''B' gives two literals in a row, and the parser refuses
        // the second.
        const char* close = std::find(text + i + 1, text + length, c);
        if (close == text + length)
            return MakeToken(p, TokenKind::Unterminated, i + 1, length, ValueClass::Character);
        ExpressionNode node =
            MakeToken(p, TokenKind::Literal, i + 1, int(close - text), ValueClass::Character);
        p.position = int(close - text) + 1;
        return node;
    }
    if (IsDigit(c) || c == '.') {
        bool point = false;
        int end = i;
        // A second point ends the number, so "1.2.3" becomes "1.2" and ".3", which fails as two
        // operands in a row.
        while (end < length && (IsDigit(text[end]) || (text[end] == '.' && !point))) {
            point = point || text[end] == '.';
            ++end;
        }
        return MakeToken(p, TokenKind::Literal, i, end, ValueClass::Numeric);
    }
    if (c == '(' || c == ')') {
        ExpressionNode node = MakeToken(p, TokenKind::Parenthesis, i, i + 1);
        node.code = c == '(' ? kOpenParenthesis : 2;
        return node;
    }
    int end = i + 1;
    // An ampersand followed by letters or digits begins a name, so "A & B" is a conjunction while
    // "A&B" reads as the names A and &B and fails.
    if (IsLetter(c) || (c == '&' && end < length && text[end] != ' ')) {
        while (end < length && (IsLetter(text[end]) || IsDigit(text[end])))
            ++end;
    } else if (end < length && text[end] == '=' && (c == '>' || c == '<' || c == '!')) {
        ++end;
    }
    ExpressionNode node = MakeToken(p, TokenKind::Name, i, end);
    if (const ExpressionOperator* op = FindOperator(std::string_view(text + i, std::size_t(end - i)))) {
        node.kind = TokenKind::Operator;
        node.code = op->code;
    }
    return node;
}

// The node must be an operator: its code then comes from the table, or is the negation code, which
// has a row too, so the pointer is not null.
const ExpressionOperator& OperatorOf(const ExpressionNode& node) {
    return *FindOperatorCode(node.code);
}

enum class Step { Failed, Reduced, Done };

// One reduction on the level that begins at `base`.
Step ReduceStep(ExpressionParser& p, int base) {
    if (p.stackDepth <= base)
        return Step::Failed;
    // A trailing operator is caught here: in "A+" the top entry is the operator, not an operand.
    const int right = p.stack[std::size_t(p.stackDepth - 1)];
    if (!IsOperand(p.nodes[std::size_t(right)]))
        return Step::Failed;
    if (p.stackDepth - 1 == base)
        return Step::Done;
    const ExpressionNode& op = NodeAt(p, p.stackDepth - 2);
    if (op.kind != TokenKind::Operator)
        return Step::Failed;
    const int opIndex = p.stack[std::size_t(p.stackDepth - 2)];
    // Entries replaced by the result: operator and operand, or three with a left operand.
    int consumed = 2;
    if (!OperatorOf(op).unary) {
        if (p.stackDepth - 3 < base)
            return Step::Failed;
        const ExpressionNode& left = NodeAt(p, p.stackDepth - 3);
        if (!IsOperand(left))
            return Step::Failed;
        // Division turns its operands into numbers: an empty text is none.
        const auto empty = [](const ExpressionNode& n) {
            return n.valueClass == ValueClass::Character && n.length == 0;
        };
        if (op.code == kOpDivide && (empty(left) || empty(p.nodes[std::size_t(right)])))
            return Step::Failed;
        ReleaseNode(p, p.stack[std::size_t(p.stackDepth - 3)]);
        consumed = 3;
    }
    // Built as a local copy before anything is taken, because TakeNode reuses the node released
    // last, which is the operator's own.
    ExpressionNode result;
    result.offset = op.offset;
    result.length = op.length;
    result.kind = TokenKind::Literal;
    result.valueClass = ValueClass::Numeric;
    ReleaseNode(p, right);
    ReleaseNode(p, opIndex);
    p.stackDepth -= consumed;
    // The released nodes make room for the result and its stack entry.
    Push(p, TakeNode(p, result));
    return Step::Reduced;
}

// Reduces the level to its one result, pops it with the level's mark and returns it.
int FinishLevel(ExpressionParser& p, int base, bool atEnd) {
    // An empty level is valid at the end of the text but not before a closing parenthesis, so "()"
    // fails.
    if (p.stackDepth == base) {
        if (!atEnd)
            return kFailed;
        const int end = TakeNode(p, ExpressionNode{});
        if (end == kFailed)
            return kFailed;
        ReleaseNode(p, end);
        p.stackDepth = base - 1;
        return end;
    }
    // Each reduction shortens the stack, so the loop ends. "A+B*C" reduces B*C first, then A plus
    // that result.
    for (;;) {
        const Step step = ReduceStep(p, base);
        if (step == Step::Failed)
            return kFailed;
        if (step == Step::Done)
            break;
    }
    const int result = p.stack[std::size_t(base)];
    // Drops the mark along with the result's entry; the result's node stays taken so that the
    // caller can push it.
    p.stackDepth = base - 1;
    return result;
}

// On failure the stack and nodes are left as they are, so the parser must be initialized again
// before another text.
int ParseLevel(ExpressionParser& p) {
    if (!Push(p, kLevelMark))
        return kFailed;
    const int base = p.stackDepth;
    bool expectOperand = true;
    for (;;) {
        ExpressionNode token = NextToken(p);
        switch (token.kind) {
        case TokenKind::End:
            return FinishLevel(p, base, true);
        case TokenKind::Unterminated:
            return kFailed;
        case TokenKind::Parenthesis: {
            if (token.code != kOpenParenthesis)
                return p.nesting > 0 ? FinishLevel(p, base, false) : kFailed;
            if (!expectOperand)
                return kFailed;
            // The nested level moves tokenStart on. If its result finds no room, the error goes
            // back to the opening parenthesis.
            const int openedAt = p.tokenStart;
            ++p.nesting;
            const int inner = ParseLevel(p);
            --p.nesting;
            if (inner == kFailed)
                return kFailed;
            if (!Push(p, inner)) {
                p.tokenStart = openedAt;
                return kFailed;
            }
            expectOperand = false;
            break;
        }
        case TokenKind::Operator: {
            // Prefix operators are pushed without reducing, so "NOT NOT A" piles up and reduces
            // from the right.
            if (expectOperand) {
                if (token.code == kOpMinus)
                    token.code = kOpNegate;
                if (!OperatorOf(token).unary)
                    return kFailed;
            } else {
                const ExpressionOperator& op = OperatorOf(token);
                if (op.unary)
                    return kFailed;
                // Equal precedence reduces too, which makes "A-B-C" group from the left. In
                // "A+B*C=D" the "=" (7) first reduces "*" (9), then "+" (8).
                while (p.stackDepth - 2 >= base && NodeAt(p, p.stackDepth - 2).kind == TokenKind::Operator &&
                       OperatorOf(NodeAt(p, p.stackDepth - 2)).precedence >= op.precedence) {
                    if (ReduceStep(p, base) != Step::Reduced)
                        return kFailed;
                }
                expectOperand = true;
            }
            const int node = TakeNode(p, token);
            if (node == kFailed || !Push(p, node))
                return kFailed;
            break;
        }
        default: {
            if (!expectOperand)
                return kFailed;
            const int node = TakeNode(p, token);
            if (node == kFailed || !Push(p, node))
                return kFailed;
            expectOperand = false;
            break;
        }
        }
    }
}

} // namespace

void InitExpressionParser(ExpressionParser& parser, int areaSize, const char* text, int length) {
    parser = ExpressionParser{};
    parser.text = text;
    // Offsets and lengths are stored in 16 bits, so text beyond 32767 characters is not parsed.
    // The text is not copied and must outlive the parser.
    parser.textLength = std::clamp(length, 0, int(std::numeric_limits<std::int16_t>::max()));
    // For example 2048 gives 2044 and 100 gives 92. A size below 8 gives -4, so even the first
    // mark does not fit and parsing fails.
    parser.areaSize = std::clamp(areaSize, 0, kExpressionAreaSize) / 8 * 8 - 4;
}

int ParseExpression(ExpressionParser& parser) {
    parser.nesting = 0;
    return ParseLevel(parser);
}

} // namespace csgen
