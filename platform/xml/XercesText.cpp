/*
 * Converts between the parser's zero-terminated UTF-16 and UTF-8 strings, one character at a time.
 * Bad input does not stop either direction: it turns into U+FFFD and the loop goes on, so a round
 * trip may change a damaged name. ToUtf8 ends at the first zero unit and gives an empty string for
 * null; FromUtf8 goes by the string's length and keeps zero bytes.
 */
#include "platform/xml/XercesText.h"

std::string ToUtf8(const XMLCh* text) {
    std::string utf8;
    if (!text)
        return utf8;
    // Written out here rather than through the parser's transcoding service, which makes a transcoder for
    // every call (names are converted by the thousand in a conversion) and needs the library started.
    for (const XMLCh* at = text; *at; ++at) {
        char32_t code = *at;
        // at[1] is at worst the terminating zero, which fails the range test, so looking ahead
        // stays inside the text.
        if (code >= 0xD800 && code <= 0xDBFF && at[1] >= 0xDC00 && at[1] <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (at[1] - 0xDC00);
            ++at;
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            code = 0xFFFD; // a lone surrogate
        }
        if (code < 0x80) {
            utf8 += static_cast<char>(code);
        } else if (code < 0x800) {
            utf8 += static_cast<char>(0xC0 | (code >> 6));
            utf8 += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            // U+20AC becomes E2 82 AC.
            utf8 += static_cast<char>(0xE0 | (code >> 12));
            utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            utf8 += static_cast<char>(0xF0 | (code >> 18));
            utf8 += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return utf8;
}

std::u16string FromUtf8(const std::string& text) {
    std::u16string utf16;
    // Enough for any input: no sequence yields more UTF-16 units than it has bytes.
    utf16.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        auto byte = static_cast<unsigned char>(text[at]);
        size_t length = byte < 0x80           ? 1
                        : (byte >> 5) == 0x6  ? 2
                        : (byte >> 4) == 0xE  ? 3
                        : (byte >> 3) == 0x1E ? 4
                                              : 0;
        char32_t code = length == 1   ? byte
                        : length == 2 ? byte & 0x1F
                        : length == 3 ? byte & 0x0F
                                      : byte & 0x07;
        bool valid = length > 0 && at + length <= text.size();
        for (size_t i = 1; valid && i < length; ++i) {
            auto next = static_cast<unsigned char>(text[at + i]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past the last plane are not characters either.
        static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        // C0 80 decodes to 0, below the 0x80 that a two-byte form must reach, and is rejected.
        valid = valid && code >= kSmallest[length] && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
        if (!valid) {
            utf16 += u'\uFFFD';
            // Moves on by one byte, not by length, so that a good character after a broken one
            // survives: E2 82 41 gives U+FFFD twice and then "A".
            ++at;
            continue;
        }
        if (code >= 0x10000) {
            utf16 += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            utf16 += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            utf16 += static_cast<char16_t>(code);
        }
        at += length;
    }
    return utf16;
}
