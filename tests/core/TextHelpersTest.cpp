/*
 * Checks the trimming of leading blanks, the test for blank texts, and the conversion of bytes to
 * hex digits and back.
 */
#include "core/TextHelpers.h"

#include <gtest/gtest.h>

namespace {

// Blanks go only when the first other character is the mark, with a blank mark standing for any
// character: "  *x" becomes "*x", but "  x*" stays. A text of blanks alone also stays.
TEST(TextHelpersTest, TrimLeadingBlanks) {
    const struct {
        const char* text;
        char mark;
        const char* result;
    } cases[] = {{"  abc", ' ', "abc"}, {"abc", ' ', "abc"},   {"   ", ' ', "   "},
                 {"  *x", '*', "*x"},   {"  x*", '*', "  x*"}, {"", ' ', ""}};
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_TRUE(TrimLeadingBlanks(text, c.mark));
        EXPECT_EQ(text, c.result) << "[" << c.text << "]";
    }
    EXPECT_TRUE(IsBlankText(""));
    EXPECT_TRUE(IsBlankText("   "));
    EXPECT_FALSE(IsBlankText(" a "));
}

TEST(TextHelpersTest, HexDigitsRoundTrip) {
    for (int value = 0; value < 256; ++value) {
        const std::string hex = ByteToHex(static_cast<BYTE>(value));
        ASSERT_EQ(hex.size(), 2u);
        EXPECT_EQ(HexToByte(hex[0], hex[1]), value) << hex;
    }
    EXPECT_EQ(ByteToHex(0x4F), "4F");
}

} // namespace
