/*
 * Decides whether a text is exactly one SQL literal, or a parenthesised list of them, that suits a
 * column type. The type is first mapped to a LiteralKind, then the operator picks the list or the
 * single check, and both end in IsLiteralOf. Each check must account for the whole text it is
 * given, so a valid start followed by anything else is refused. No state is kept between calls.
 */
#include "objmgr/FilterLiteral.h"

#include "core/TypedValue.h"
#include "platform/base/StrUtil.h"

#include <cctype>
#include <string_view>

namespace {

enum class LiteralKind { quoted, integer, real, hex, timestamp };

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The kind ParseTypedValue writes for the type.
LiteralKind KindOf(int type) {
    if (type == tcTimestamp)
        return LiteralKind::timestamp;
    // Tested before the storage class, so these types are quoted whatever they are stored as.
    if (IsCharacterType(type) || type == tcFixedText || type == tcDate8 || type == tcTime6)
        return LiteralKind::quoted;
    switch (GetStorageClass(type)) {
    case tcBinary:
    case tcByte:
        return LiteralKind::hex;
    case tcDouble:
    case tcFloat16:
        return LiteralKind::real;
    default:
        return LiteralKind::integer;
    }
}

// Reads one quoted literal at text[at] ('...' with inner quotes doubled); the position after it, or npos.
std::size_t SkipQuoted(std::string_view text, std::size_t at) {
    if (at >= text.size() || text[at] != '\'')
        return std::string_view::npos;
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        if (text[i] != '\'')
            continue;
        // A doubled quote is text, not the end: in 'it''s' the scan passes both inner quotes and
        // returns 7.
        if (i + 1 < text.size() && text[i + 1] == '\'') {
            ++i;
            continue;
        }
        return i + 1;
    }
    return std::string_view::npos;
}

bool IsQuoted(std::string_view text) {
    // For 'a' OR 1 the literal ends at 3 but the text at 8, so it is refused.
    return SkipQuoted(text, 0) == text.size();
}

bool IsInteger(std::string_view text) {
    std::size_t i = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    // Refuses empty text and a lone sign.
    if (i == text.size())
        return false;
    for (; i < text.size(); ++i)
        if (!IsDigit(text[i]))
            return false;
    return true;
}

bool IsReal(std::string_view text) {
    std::size_t i = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    std::size_t digits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i)
        ++digits;
    if (i < text.size() && text[i] == '.')
        for (++i; i < text.size() && IsDigit(text[i]); ++i)
            ++digits;
    // Digits on either side of the point will do: 5. and .5 pass, a lone point does not.
    if (digits == 0)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            ++i;
        const std::size_t exponentStart = i;
        while (i < text.size() && IsDigit(text[i]))
            ++i;
        if (i == exponentStart)
            return false;
    }
    return i == text.size();
}

bool IsHex(std::string_view text) {
    // Bare digits only: 0x1F fails on the x.
    return !text.empty() && text.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

// The ODBC timestamp escape: {ts '<digits, blanks, '-', ':' and '.'>'}.
bool IsTimestamp(std::string_view text) {
    constexpr std::string_view open = "{ts '";
    constexpr std::string_view close = "'}";
    // The size test comes first because {ts '} matches both ends with one shared quote, and the
    // inner length would wrap below zero.
    if (text.size() < open.size() + close.size() || text.substr(0, open.size()) != open ||
        text.substr(text.size() - close.size()) != close)
        return false;
    const std::string_view inner = text.substr(open.size(), text.size() - open.size() - close.size());
    return !inner.empty() && inner.find_first_not_of("0123456789 -:.") == std::string_view::npos;
}

bool IsLiteralOf(std::string_view text, LiteralKind kind, bool patternToo) {
    // LIKE '12%' is thus accepted for an integer column, and a plain 12 still passes below.
    if (patternToo && IsQuoted(text))
        return true;
    switch (kind) {
    case LiteralKind::quoted:
        return IsQuoted(text);
    case LiteralKind::integer:
        return IsInteger(text);
    case LiteralKind::real:
        return IsReal(text);
    case LiteralKind::hex:
        return IsHex(text);
    case LiteralKind::timestamp:
        return IsTimestamp(text);
    }
    return false;
}

// "(a, b, c)": items split at commas outside quotes, each a literal of the kind.
bool IsLiteralList(std::string_view text, LiteralKind kind) {
    if (text.size() < 2 || text.front() != '(' || text.back() != ')')
        return false;
    const std::string_view inner = text.substr(1, text.size() - 2);
    std::size_t start = 0;
    // Running one past the last character closes the final item as a comma would: (1, 2) gives 1
    // and 2, while () gives one empty item and is refused.
    for (std::size_t i = 0; i <= inner.size(); ++i) {
        if (i < inner.size() && inner[i] == '\'') {
            i = SkipQuoted(inner, i);
            if (i == std::string_view::npos)
                return false;
            // Undoes the loop's own step, so the character after the closing quote is examined
            // next.
            --i;
            continue;
        }
        if (i < inner.size() && inner[i] != ',')
            continue;
        const std::string item = str::Trim(std::string(inner.substr(start, i - start)), " ");
        if (!IsLiteralOf(item, kind, false))
            return false;
        start = i + 1;
    }
    return true;
}

} // namespace

BOOL NormalizeFilterLiteral(const std::string& text, int type, const std::string& sqlOperator,
                            std::string& literal) {
    const std::string trimmed = str::Trim(text, " ");
    const LiteralKind kind = KindOf(type);
    // The operator must match with its surrounding blanks; any other spelling is checked as a
    // single literal.
    const bool list = sqlOperator == " IN " || sqlOperator == " NOT IN ";
    const bool pattern = sqlOperator == " LIKE " || sqlOperator == " NOT LIKE ";
    if (list ? !IsLiteralList(trimmed, kind) : !IsLiteralOf(trimmed, kind, pattern))
        return FALSE;
    // Left untouched when the check fails.
    literal = trimmed;
    return TRUE;
}
