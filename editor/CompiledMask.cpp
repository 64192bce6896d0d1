/*
 * Compiles a mask into positions, then tests single characters against them. Escapes and unknown
 * characters take no position, so Match's index counts compiled positions, not characters of the
 * mask text. Match may also change the character it accepts, so callers must use it as it comes
 * back.
 */
#include "editor/CompiledMask.h"

#include <cctype>

namespace {

bool IsLetter(char c) {
    // The cast matters: a negative char passed to isalpha is undefined behaviour.
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsLetterOrDigit(char c) {
    return IsLetter(c) || IsDigit(c);
}
char ToUpper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}
char ToLower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

constexpr std::string_view kNameSymbols = "@#$%.*()?/+-_";
constexpr std::string_view kMemberSymbols = "@$#/+-";

bool MatchUpper(char& c, std::string_view symbols) {
    if (!IsLetterOrDigit(c) && symbols.find(c) == std::string_view::npos)
        return false;
    c = ToUpper(c);
    return true;
}

} // namespace

CompiledMask::CompiledMask(std::string_view mask) {
    m_positions.reserve(mask.size());
    for (std::size_t i = 0; i < mask.size(); ++i) {
        // An escape before "9" gives one literal position that takes only "9", not every digit; an
        // escape that ends the mask adds nothing.
        if (mask[i] == kEscape) {
            if (++i < mask.size())
                m_positions.push_back({mask[i], true});
        } else if (kMaskCharacters.find(mask[i]) != std::string_view::npos) {
            m_positions.push_back({mask[i], false});
        }
    }
}

bool CompiledMask::Match(std::size_t p, char& c) const {
    if (p >= m_positions.size())
        return false;
    const Position& position = m_positions[p];
    // Literals are compared exactly, with no change of case.
    if (position.literal)
        return c == position.code;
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
