/*
 * Trims text and writes numbers into fields the caller supplies, without adding a terminator. Both
 * number formatters start from the decimal digits of the magnitude, and the signed one places its
 * own minus sign.
 */
#include "compile/generator/TextFormat.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace csgen {
namespace {

std::string Digits(std::int64_t value) {
    // The subtraction is done unsigned because the lowest 64-bit value has no positive counterpart
    // and negating it signed would overflow.
    const std::uint64_t magnitude = value < 0 ? 0 - std::uint64_t(value) : std::uint64_t(value);
    return std::to_string(magnitude);
}

} // namespace

std::size_t TrimmedLength(const char* text, std::size_t length) {
    if (length == 0)
        length = std::strlen(text);
    while (length > 0 && text[length - 1] == ' ')
        --length;
    return length;
}

std::size_t TrimmedLengthZ(const char* text, std::size_t length) {
    while (length > 0 && (text[length - 1] == ' ' || text[length - 1] == '\0'))
        --length;
    return length;
}

void ToZonedDigits(std::int64_t value, char* buffer, int width) {
    if (width <= 0)
        return;
    const std::string digits = Digits(value);
    const std::size_t kept = std::min(digits.size(), std::size_t(width));
    std::memset(buffer, '0', std::size_t(width) - kept);
    // Copies from the end of the digits: 12345 in width 3 gives "345", and 42 in width 5 gives
    // "00042".
    std::memcpy(buffer + width - kept, digits.data() + digits.size() - kept, kept);
}

int FormatNumber(std::int64_t value, char* buffer, int width) {
    const std::string digits = Digits(value);
    const int sign = value < 0 ? 1 : 0;
    if (width > 0) {
        if (sign != 0)
            buffer[0] = '-';
        ToZonedDigits(value, buffer + sign, width - sign);
        // Leading zeros are not counted: -42 in width 5 writes "-0042" and returns 3.
        return std::min(int(digits.size()), width - sign) + sign;
    }
    const int field = -width;
    const std::string text = (sign != 0 ? "-" : "") + digits;
    const int written = std::min(int(text.size()), field);
    std::memcpy(buffer, text.data(), std::size_t(written));
    std::memset(buffer + written, ' ', std::size_t(field - written));
    return written;
}

int CommonPrefixLength(const char* first, const char* second, std::size_t length) {
    // "ABCD" and "ABXY" give 3; texts equal throughout give length + 1.
    return int(std::mismatch(first, first + length, second).first - first) + 1;
}

} // namespace csgen
