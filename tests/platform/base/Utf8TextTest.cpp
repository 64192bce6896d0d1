/*
 * Checks UTF-8 helpers that count, cut and convert by character while the text stays a byte
 * string. Malformed bytes must neither stop the counting nor disappear.
 */
#include "platform/base/Utf8Text.h"

#include <gtest/gtest.h>

TEST(Utf8Text, CountsAndPositionsAreCharacters) {
    struct Case {
        std::string text;
        std::size_t characters;
        std::size_t offsetOfSecond;
    };
    // The literals are split because a hex escape would otherwise take in following letters or
    // digits such as b, c or 1. The last number is the byte offset of the second character, or the
    // text's end if there is none.
    const Case cases[] = {
        {"abc", 3, 1},
        {"\xC3\xBC"
         "bc",
         3, 2}, // ü
        {"\xE2\x82\xAC"
         "1",
         2, 3}, // €
        {"\xF0\x9F\x98\x80"
         "x",
         2, 4}, // a character beyond 16 bits
        {"\xFF"
         "a",
         2, 1},         // a stray byte counts as one
        {"\xC3", 1, 1}, // a cut sequence too
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(utf8::CharCount(c.text), c.characters);
        EXPECT_EQ(utf8::ByteOffset(c.text, 1), c.offsetOfSecond);
        // An index past the last character gives the size in bytes.
        EXPECT_EQ(utf8::ByteOffset(c.text, 99), c.text.size());
    }
    EXPECT_EQ(utf8::Left("\xC3\xBC\xC3\xBC\xC3\xBC", 2), "\xC3\xBC\xC3\xBC");
}

TEST(Utf8Text, CharactersRoundTripAndChangeCaseInAnyAlphabet) {
    // The four samples take one, two, three and four bytes.
    for (char32_t ch : {char32_t('a'), char32_t(0xFC), char32_t(0x20AC), char32_t(0x1F600)}) {
        const std::string bytes = utf8::Encode(ch);
        std::size_t offset = 0;
        EXPECT_EQ(utf8::Next(bytes, offset), ch);
        EXPECT_EQ(offset, bytes.size());
    }
    // A surrogate is not a character, so U+FFFD is encoded in its place.
    EXPECT_EQ(utf8::Encode(0xD800), "\xEF\xBF\xBD");
    EXPECT_EQ(utf8::Upper(char32_t(0xFC)), char32_t(0xDC));   // ü Ü
    EXPECT_EQ(utf8::Upper(char32_t(0x3C9)), char32_t(0x3A9)); // ω Ω
    EXPECT_EQ(utf8::Upper(char32_t('1')), char32_t('1'));
    // C3 BC becomes C3 9C, while the stray FF passes through unchanged.
    EXPECT_EQ(utf8::Upper("ab\xC3\xBC"
                          "c\xFF"),
              "AB\xC3\x9C"
              "C\xFF");
}
