/*
 * Reads UTF-8 text one character at a time and turns single characters back into bytes. Next is
 * the step that counting, finding an offset and upper-casing a text share: each call moves the
 * caller's offset by at least one byte, so their loops end on malformed input too. Left cuts where
 * ByteOffset points, and the upper case of a text runs from Next through the single-character
 * Upper to Encode.
 */
#include "platform/base/Utf8Text.h"

#include <clocale>
#include <cwctype>
#include <locale.h>

namespace utf8 {
namespace {
constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the sequence a lead byte starts, 0 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    // 0xC0 and 0xC1 are left out because they could only start longer forms of characters below
    // 0x80.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    // 0xF5 would already give 5 << 18 = 0x140000, above the last code point 0x10FFFF.
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// The character table of the C library's built-in UTF-8 locale, which knows every alphabet's case pairs
// whatever locale the program runs in; 0 when the library has none (then only ASCII changes case).
locale_t CharacterLocale() {
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr));
    return locale;
}
} // namespace

char32_t Next(std::string_view text, std::size_t& offset) {
    // The byte is read without a check, so the offset must be below the text's size.
    const auto lead = static_cast<unsigned char>(text[offset]);
    const std::size_t length = SequenceLength(lead);
    if (length == 0 || offset + length > text.size()) {
        ++offset;
        return kReplacement;
    }
    // The shift leaves the lead byte's own bits: masks 0x1F, 0x0F and 0x07 for lengths 2, 3 and 4.
    // E2 82 AC gives 0x2, then 0x82, then 0x20AC.
    char32_t ch = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[offset + i]);
        if (!IsContinuation(byte)) {
            // Only the lead byte is passed over, so the byte that broke the sequence is read again
            // as a possible start.
            ++offset;
            return kReplacement;
        }
        ch = (ch << 6) | (byte & 0x3F);
    }
    offset += length;
    return ch;
}

std::size_t CharCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count)
        Next(text, offset);
    return count;
}

std::size_t ByteOffset(std::string_view text, std::size_t position) {
    std::size_t offset = 0;
    for (std::size_t i = 0; i < position && offset < text.size(); ++i)
        Next(text, offset);
    return offset;
}

std::string Left(std::string_view text, std::size_t count) {
    return std::string(text.substr(0, ByteOffset(text, count)));
}

std::string Encode(char32_t ch) {
    if (ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF))
        ch = kReplacement;
    std::string bytes;
    if (ch < 0x80) {
        bytes += char(ch);
    } else if (ch < 0x800) {
        bytes += char(0xC0 | (ch >> 6));
        bytes += char(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        bytes += char(0xE0 | (ch >> 12));
        bytes += char(0x80 | ((ch >> 6) & 0x3F));
        bytes += char(0x80 | (ch & 0x3F));
    } else {
        bytes += char(0xF0 | (ch >> 18));
        bytes += char(0x80 | ((ch >> 12) & 0x3F));
        bytes += char(0x80 | ((ch >> 6) & 0x3F));
        bytes += char(0x80 | (ch & 0x3F));
    }
    return bytes;
}

char32_t Upper(char32_t ch) {
    if (ch < 0x80)
        return ch >= 'a' && ch <= 'z' ? ch - ('a' - 'A') : ch;
    const locale_t locale = CharacterLocale();
    return locale ? char32_t(towupper_l(wint_t(ch), locale)) : ch;
}

std::string Upper(std::string_view text) {
    std::string upper;
    upper.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        const char32_t ch = Next(text, offset);
        // A byte that starts no character stays as it was.
        if (ch == kReplacement && offset - start == 1 && static_cast<unsigned char>(text[start]) >= 0x80)
            upper += text[start];
        else
            upper += Encode(Upper(ch));
    }
    return upper;
}

} // namespace utf8
