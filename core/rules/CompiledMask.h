// An input mask compiled into positions. Mask characters stand for a class of characters: "9" a digit,
// "A" a letter, "N" a letter or digit, "L" a letter (to lower case), "U" a letter (to upper case), "C" and
// "c" a name character (to upper case), "M" a member-name character (to upper case), "X", "*" and "?"
// any character, ASCII or not. "/" makes the next character a literal position, which takes only that
// character; every other character of the mask is dropped.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

class CompiledMask {
public:
    static constexpr std::string_view kMaskCharacters = "9ANLUX*?CcM";
    static constexpr char kEscape = '/';

    explicit CompiledMask(std::string_view mask);

    std::size_t Size() const { return m_positions.size(); }
    // TRUE when the character (a code point) fits position p (rewriting it where the position converts
    // case); a position beyond the mask fits nothing.
    bool Match(std::size_t p, char32_t& c) const;
    bool MatchLast(char32_t& c) const { return !m_positions.empty() && Match(m_positions.size() - 1, c); }

private:
    struct Position {
        char code;
        bool literal;
    };
    std::vector<Position> m_positions;
};
