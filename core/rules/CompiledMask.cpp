/*
 * Turns a mask into a list of positions once, then tests single characters against a position by
 * its index. Match may rewrite the character it accepts, so the caller must go on with the changed
 * value; a refused character stays as it was.
 */
#include "core/rules/CompiledMask.h"

namespace {

// The classes of the mask are ASCII classes; any other character fits only the positions that take any.
bool IsLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}
bool IsLetterOrDigit(char32_t c) {
    return IsLetter(c) || IsDigit(c);
}
char32_t ToUpper(char32_t c) {
    return c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c;
}
char32_t ToLower(char32_t c) {
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

constexpr std::string_view kNameSymbols = "@#$%.*()?/+-_";
constexpr std::string_view kMemberSymbols = "@$#/+-";

bool MatchUpper(char32_t& c, std::string_view symbols) {
    // Code points from 0x80 up are refused before the narrowing to char, which could otherwise
    // turn one into a listed symbol: U+0140 would be cut to 0x40, the "@".
    if (!IsLetterOrDigit(c) && (c >= 0x80 || symbols.find(char(c)) == std::string_view::npos))
        return false;
    c = ToUpper(c);
    return true;
}

} // namespace

CompiledMask::CompiledMask(std::string_view mask) {
    m_positions.reserve(mask.size());
    for (std::size_t i = 0; i < mask.size(); ++i) {
        // The mask 99/-A gives four positions, the third a literal "-"; without the "/" the "-"
        // would be dropped. A "/" at the very end adds nothing.
        if (mask[i] == kEscape) {
            if (++i < mask.size())
                m_positions.push_back({mask[i], true});
        } else if (kMaskCharacters.find(mask[i]) != std::string_view::npos) {
            m_positions.push_back({mask[i], false});
        }
    }
}

bool CompiledMask::Match(std::size_t p, char32_t& c) const {
    if (p >= m_positions.size())
        return false;
    const Position& position = m_positions[p];
    // A literal compares exactly, with no case conversion. The cast keeps a byte above 0x7F from
    // being sign-extended.
    if (position.literal)
        return c == char32_t(static_cast<unsigned char>(position.code));
    switch (position.code) {
    case '9':
        return IsDigit(c);
    case 'A':
        return IsLetter(c);
    case 'N':
        return IsLetterOrDigit(c);
    case 'L':
        if (!IsLetter(c))
            return false;
        c = ToLower(c);
        return true;
    case 'U':
        if (!IsLetter(c))
            return false;
        c = ToUpper(c);
        return true;
    case 'C':
    case 'c':
        return MatchUpper(c, kNameSymbols);
    case 'M':
        return MatchUpper(c, kMemberSymbols);
    default: // "X", "*" and "?"
        return true;
    }
}
