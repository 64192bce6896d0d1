/*
 * Measures and cuts UTF-8 text by lead bytes, without checking that the sequences are valid.
 */
#include "exchange/CharacterColumns.h"

namespace {
bool ContinuesCharacter(char byte) {
    // Continuation bytes have the top bits 10, so 0xA9 continues a character while 0x41 and 0xC3
    // start one.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}
} // namespace

namespace columns {

std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    for (char byte : text)
        count += !ContinuesCharacter(byte);
    return count;
}

std::size_t AdvanceCharacters(std::string_view text, std::size_t from, std::size_t count) {
    std::size_t position = from;
    for (; count > 0 && position < text.size(); --count) {
        ++position;
        while (position < text.size() && ContinuesCharacter(text[position]))
            ++position;
    }
    return position;
}

std::string FitToWidth(std::string_view text, std::size_t width) {
    // A two-character text of three bytes fitted to width 4 keeps all three and gains two blanks.
    const std::size_t end = AdvanceCharacters(text, 0, width);
    std::string fitted(text.substr(0, end));
    const std::size_t characters = CountCharacters(fitted);
    if (characters < width)
        fitted.append(width - characters, ' ');
    return fitted;
}

} // namespace columns
