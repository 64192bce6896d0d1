/*
 * Works through the special literals of one literal value on a local copy. CheckSpecialLiterals
 * looks up the next one in the remaining text, and CheckOneLiteral notes it in the flags, checks
 * what belongs to it and cuts it, until none is found or a check refuses. Refusals travel back as
 * message ids; only substitution values are written to the message here, so setting the id is left
 * to the caller. The flags are not cleared on entry, so what the caller passes in takes part in
 * the order and combination rules.
 */
#include "compile/hostedit/SpecialLiteralChecks.h"

#include "compile/generator/SpecialLiterals.h"
#include "compile/hostedit/ExpressionParser.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

namespace csgen {

namespace {

constexpr int kLiteralWidth = 80;
constexpr int kMaxVariableName = 16;
constexpr int kMaxErrorText = 64;

// Empty text counts as digits, which lets the numbers of an &ERR group be left out;
// TakeVariableClause rules out empty parts itself.
bool IsDigitText(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int SkipBlanks(const char* text, int from, int length) {
    while (from < length && text[from] == ' ')
        ++from;
    return from;
}

// Cuts the first `count` bytes and the blanks after them from the text.
void Consume(char* text, int& length, int count) {
    // For "ABC  DEF" and a count of 3, end is 5, and "DEF" with length 3 remains.
    const int end = SkipBlanks(text, std::min(count, length), length);
    std::memmove(text, text + end, std::size_t(length - end));
    length -= end;
}

// The end of the part that starts at `from`: the first of the stop characters, or the end.
int PartEnd(const char* text, int from, int length, std::string_view stops) {
    while (from < length && stops.find(text[from]) == std::string_view::npos)
        ++from;
    return from;
}

// The state of one walk. The text has no terminator, so `length` is its only bound and must change
// with every cut.
struct Walk {
    HostMessage& message;
    char* text;
    int length;
    bool send;
    SpecialFlags& flags;
};

// Returns the id of the first rule the name breaks, or nullptr. The empty test must stay first
// because the later ones read name[0], and the name must already be in upper case.
const char* CheckVariableName(Walk& walk, int code, std::string_view name) {
    if (name.empty())
        return "TP0423";
    if (int(name.size()) > kMaxVariableName)
        return "TP0422";
    const char first = name[0];
    if (first == 'P')
        return "TP0430";
    if (name.starts_with("VL") && !LookupSpecialVariable(name.data(), int(name.size()), walk.send))
        return "TP0431";
    if (first == 'G' && (code == literal::kLSave || code == literal::kLSet))
        return "TP0432";
    if (std::isdigit(static_cast<unsigned char>(first)))
        return "TP0438";
    if (first == '&')
        return "TP0439";
    if (first == '(')
        return "TP0440";
    return nullptr;
}

// The variable clause at the start of the text: "name[,part[,part]]", each part digits or "*". With
// `check` off the clause is only passed over. The clause and the blanks after it are cut.
const char* TakeVariableClause(Walk& walk, int code, bool check) {
    char* text = walk.text;
    const int nameEnd = PartEnd(text, 0, walk.length, " ,");
    // The name rules compare with capitals only, so this comes before them; the cast keeps
    // negative char values out of toupper.
    std::transform(text, text + nameEnd, text,
                   [](char c) { return char(std::toupper(static_cast<unsigned char>(c))); });
    const char* refusal =
        check ? CheckVariableName(walk, code, std::string_view(text, std::size_t(nameEnd))) : nullptr;
    int end = nameEnd;
    // For "ab,2,* X" the end moves from 2 to 4 to 6, and the cut leaves "X". A third part is
    // refused when checking; with `check` off any number of parts is passed over.
    for (int part = 0; !refusal && end < walk.length && text[end] == ','; ++part) {
        const int partEnd = PartEnd(text, end + 1, walk.length, " ,");
        const std::string_view value(text + end + 1, std::size_t(partEnd - end - 1));
        if (check && (part == 2 || (value != "*" && (value.empty() || !IsDigitText(value)))))
            refusal = "TP0424";
        end = partEnd;
    }
    Consume(text, walk.length, end);
    return refusal;
}

// The &ERR group at the start of the text: (level,error code,FA code,text), each part optional from the
// second on; nothing but blanks may follow it.
const char* CheckErrorGroup(Walk& walk) {
    const char* text = walk.text;
    const int length = walk.length;
    if (length == 0 || text[0] != '(')
        return "TP0434";
    int at = PartEnd(text, 1, length, ",)");
    // The level must be exactly one character from 0 to 3. The width test comes first, so text[1]
    // is not read when the text is only "(".
    if (at - 1 != 1 || text[1] < '0' || text[1] > '3')
        return "TP0434";
    const char* const numberMessages[] = {"TP0435", "TP0436"};
    // The message id follows the position of the number. In "(2,10,20,'text')" `at` goes from 2 to
    // 5 to 8; a group that closes early leaves the loop at its ")".
    for (const char* numberMessage : numberMessages) {
        if (at >= length || text[at] != ',')
            break;
        const int end = PartEnd(text, at + 1, length, ",)");
        if (!IsDigitText(std::string_view(text + at + 1, std::size_t(end - at - 1))))
            return numberMessage;
        at = end;
    }
    if (at < length && text[at] == ',') {
        const int start = at + 1;
        int textLength = 0;
        // A quoted text may contain ")" because it runs to the next quote of the same sort; an
        // unquoted one ends at the first ")".
        if (start < length && (text[start] == '\'' || text[start] == '"')) {
            const char* close = std::find(text + start + 1, text + length, text[start]);
            if (close == text + length)
                return "TP0437";
            textLength = int(close - text) - start - 1;
            at = int(close - text) + 1;
        } else {
            at = PartEnd(text, start, length, ")");
            textLength = at - start;
        }
        // The quotes are not counted in the 64 characters.
        if (textLength > kMaxErrorText)
            return "TP0437";
    }
    if (at >= length || text[at] != ')')
        return "TP0437";
    if (SkipBlanks(text, at + 1, length) != length)
        return "TP0433";
    walk.length = 0;
    return nullptr;
}

// Allows one named variable per set of flags: the first clause raises kNamedVariableCount, and any
// later one is refused.
const char* CheckVariableLiteral(Walk& walk, int code) {
    SpecialFlags& flags = walk.flags;
    if (code == literal::kUse) {
        // Not counted once a variable is named, so a &USE that follows &SAVE leaves kUseCount at 0
        // and its TP0428 is not replaced by TP0441 at the end of the walk.
        if (flags[kNamedVariableCount] == 0)
            ++flags[kUseCount];
        if (flags[kUseCount] > 1 || flags[kNamedVariableCount] > 0)
            return "TP0428";
    } else if (code == literal::kSave || code == literal::kLSave) {
        flags[kSeenSave] = 1;
    } else {
        flags[kSeenSet] = 1;
    }
    if (flags[kNamedVariableCount] > 0)
        return flags[kSeenDeferred] ? "TP0427" : "TP0428";
    ++flags[kNamedVariableCount];
    RemoveSpecialLiteral(walk.text, &walk.length, code, true);
    // After a deferred literal the clause is cut without being checked.
    return TakeVariableClause(walk, code, !flags[kSeenDeferred]);
}

// Checks one literal of the walk and cuts it (with what belongs to it) from the text.
const char* CheckOneLiteral(Walk& walk, int code, bool first) {
    SpecialFlags& flags = walk.flags;
    switch (code) {
    case literal::kIfData:
        flags[kSeenIfData] = 1;
        break;
    case literal::kIfNoData:
        flags[kSeenIfNoData] = 1;
        break;
    case literal::kIfNoVar:
        flags[kSeenIfNoVar] = 1;
        break;
    case literal::kZeroSig:
        flags[kSeenZeroSig] = 1;
        break;
    case literal::kBlankSig:
        flags[kSeenBlankSig] = 1;
        break;
    case literal::kLoopBreak:
        flags[kSeenLoopBreak] = 1;
        break;
    case literal::kLoopCheck:
        flags[kSeenLoopCheck] = 1;
        break;
    case literal::kSameAs:
        flags[kSeenSameAs] = 1;
        break;
    case literal::kUse:
    case literal::kSave:
    case literal::kLSave:
    case literal::kSet:
    case literal::kLSet:
        return CheckVariableLiteral(walk, code);
    case literal::kIf:
    case literal::kAssert:
    case literal::kE:
        // kIf and kAssert must open the literal value, while kE may stand anywhere in it.
        if (code != literal::kE && !first)
            return "TP0421";
        flags[code == literal::kIf ? kSeenIf : code == literal::kE ? kSeenE : kSeenAssert] = 1;
        // Parsed before the removal below, while the text is still whole; on failure
        // CheckExpression has already stored the substitution value.
        if (!CheckExpression(walk.message, walk.text, walk.length))
            return "TP0266";
        break;
    case literal::kDeferred:
        if (!walk.send)
            return "TP0425";
        // These two tests make the deferred literal come before the variable it applies to.
        if (flags[kUseCount] > 0)
            return "TP0426";
        if (flags[kNamedVariableCount] > 0)
            return "TP0427";
        flags[kSeenDeferred] = 1;
        break;
    case literal::kErr:
        flags[kSeenErr] = 1;
        // Cut first, because CheckErrorGroup expects the "(" at the very start of the text.
        RemoveSpecialLiteral(walk.text, &walk.length, code, true);
        return CheckErrorGroup(walk);
    default:
        break;
    }
    RemoveSpecialLiteral(walk.text, &walk.length, code, true);
    return nullptr;
}

} // namespace

bool CheckExpression(HostMessage& message, const char* text, int length) {
    // Without a "(" this is the end of the text, and the parser is given what ParenthesisedLength
    // makes of zero bytes.
    const char* open = std::find(text, text + length, '(');
    const int start = int(open - text);
    const int span = ParenthesisedLength(open, length - start);
    ExpressionParser parser;
    InitExpressionParser(parser, kExpressionAreaSize, open, span);
    if (ParseExpression(parser) >= 0)
        return true;
    // The token position counts from the "(", so the offset of that is added: "(" at 4 and a token
    // at 3 give 7.
    const int stop = start + parser.tokenStart;
    SetMessageValue(message, std::string_view(text + stop, std::size_t(length - stop)));
    return false;
}

const char* CheckSpecialLiterals(HostMessage& message, const char* literal, int length, bool send,
                                 SpecialFlags& flags) {
    char text[kLiteralWidth];
    // Bytes beyond the 80 of the buffer are left out of the walk, and a negative length counts as
    // 0.
    const int width = std::clamp(length, 0, kLiteralWidth);
    std::memcpy(text, literal, std::size_t(width));
    Walk walk{message, text, width, send, flags};
    const char* refusal = nullptr;
    for (bool first = true; !refusal; first = false) {
        int prefix = 0;
        const int found = LookupSpecialLiteral(walk.text, walk.length, nullptr, &prefix);
        if (found == 0)
            break;
        // A negative result is an unknown literal; its text up to the first blank becomes the
        // value of the message.
        if (found < 0) {
            SetMessageValue(
                message, std::string_view(walk.text, std::size_t(PartEnd(walk.text, 0, walk.length, " "))));
            refusal = "TP0420";
            break;
        }
        // Both numbers are one higher than the code, since 0 means none; a nonzero prefix takes
        // precedence over `found`.
        refusal = CheckOneLiteral(walk, (prefix ? prefix : found) - 1, first);
    }
    // These rules can only be judged after the whole walk, because a later literal may still
    // supply the variable or the use.
    if (!refusal && flags[kSeenIfNoVar] && flags[kNamedVariableCount] == 0)
        refusal = "TP0429";
    else if (!refusal && flags[kSeenDeferred] && flags[kUseCount] == 0)
        refusal = "TP0427";
    // This combination overrides any refusal found before it.
    if ((flags[kSeenIfData] || flags[kSeenIfNoData]) && flags[kUseCount] > 0) {
        // The earlier refusal may have stored a value that does not belong to TP0441, so it is
        // blanked, unless the block already holds a set message.
        if (refusal && !message.set) {
            std::memset(message.result.values, ' ', sizeof message.result.values);
            message.result.valueCount = 0;
        }
        refusal = "TP0441";
    }
    return refusal;
}

} // namespace csgen
