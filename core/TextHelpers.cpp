/*
 * Byte-wise text helpers in which only the space character counts as blank, so tabs and line ends
 * are ordinary text.
 */
#include "core/TextHelpers.h"

BOOL TrimLeadingBlanks(std::string& text, char mark) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == 0 || first == std::string::npos)
        return TRUE;
    if (mark == ' ' || text[first] == mark)
        text.erase(0, first);
    return TRUE;
}

BOOL IsBlankText(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

std::string ByteToHex(BYTE value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    return {kDigits[value >> 4], kDigits[value & 0x0F]};
}

namespace {
BYTE Nibble(char digit) {
    if (digit >= '0' && digit <= '9')
        return static_cast<BYTE>(digit - '0');
    if (digit >= 'A' && digit <= 'F')
        return static_cast<BYTE>(digit - 'A' + 10);
    // Any other character counts as zero, lower-case letters included: 'A' gives 10, but 'a' gives
    // 0.
    return 0;
}
} // namespace

BYTE HexToByte(char high, char low) {
    return static_cast<BYTE>((Nibble(high) << 4) | Nibble(low));
}
