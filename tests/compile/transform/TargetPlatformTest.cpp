/*
 * Converts numbers and text to the byte form of a target platform and compares the bytes as spaced
 * hex. Code 1 stands for big-endian integers, hexadecimal floating point and EBCDIC text; code 2
 * keeps big-endian integers but has little-endian IEEE doubles and ASCII; code 3 is little-endian
 * throughout. The conversions read the code from state shared by the whole process, so a test sets
 * it through PlatformScope, which puts the start value back when it goes out of scope.
 */
#include "compile/transform/TargetPlatform.h"
#include "tests/compile/transform/TransformTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

// Names are compared with case and blanks: "windows" and "Windows " are both unknown. An unknown
// or empty name gives code 1 and no error.
TEST(TargetPlatform, ServerPlatformNamesGiveTheirCodeExactly) {
    const struct {
        const char* name;
        int32_t code;
    } cases[] = {{"Windows", 3}, {"windows", 1},    {"", 1},     {"OVX", 2},
                 {"ovx", 1},     {"HPX-KR/770", 1}, {"KTPS", 1}, {"Windows ", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(ParseTargetPlatform(c.name), c.code) << '"' << c.name << '"';
}

// Holds in any test order just because PlatformScope puts code 1 back. A test that set the code
// directly and left it would break this one.
TEST(TargetPlatform, StartsAtCodeOne) {
    EXPECT_EQ(GetTargetPlatform(), 1);
}

TEST(TargetPlatform, IntegersRealsAndTextsTakeThePlatformsForm) {
    const struct {
        int32_t code;
        const char* int32One;
        const char* int16;
        const char* realOne;
        const char* text;
        const char* text16;
    } cases[] = {
        {1, "00 00 00 01", "01 02", "41 10 00 00 00 00 00 00", "C1 F1 40 A9", "00 41 00 42 00 00 00 00"},
        {2, "00 00 00 01", "01 02", "00 00 00 00 00 00 F0 3F", "41 31 20 7A", "00 41 00 42 00 00 00 00"},
        {3, "01 00 00 00", "02 01", "00 00 00 00 00 00 F0 3F", "41 31 20 7A", "41 00 42 00 00 00 00 00"},
    };
    for (const auto& c : cases) {
        // Lives for one pass of the loop, so the code is back at its start value before the next
        // case sets its own.
        const PlatformScope platform(c.code);
        int32_t one = 1;
        ToTargetInt32(&one);
        EXPECT_EQ(HexBytes(&one, 4), c.int32One) << c.code;
        // Two different bytes, so that a swap shows.
        int16_t pair = 0x0102;
        ToTargetInt16(&pair);
        EXPECT_EQ(HexBytes(&pair, 2), c.int16) << c.code;
        double real = 1.0;
        EXPECT_TRUE(ToTargetDouble(&real));
        EXPECT_EQ(HexBytes(&real, 8), c.realOne) << c.code;
        char text[] = "A1 z";
        // The length leaves out the terminating zero. The text is changed in place.
        ToTargetText(text, 4);
        EXPECT_EQ(HexBytes(text, 4), c.text) << c.code;
        uint8_t units[8];
        // A fill that no expected result contains shows up units that weren't written. The
        // capacity below is 4 units, not bytes: "AB" takes two and the other two must be zeroed.
        std::memset(units, 0xEE, sizeof units);
        CopyTextToTarget16("AB", units, 4);
        EXPECT_EQ(HexBytes(units, 8), c.text16) << c.code;
    }
}

TEST(TargetPlatform, SixteenBitTextIsSignExtendedCutAndNeverEbcdic) {
    const PlatformScope platform(kTargetHexFloat);
    uint8_t units[6];
    // The literal is split because a hex escape takes in all hex digits that follow: "\x7Fa" would
    // be one character. With code 1 an EBCDIC conversion would turn the a into 81, but 00 61 is
    // expected.
    CopyTextToTarget16("\x80\x7F"
                       "a",
                       units, 3);
    EXPECT_EQ(HexBytes(units, 6), "FF 80 00 7F 00 61");
    // A text as long as the capacity gets no zero unit, a longer one is cut.
    uint8_t two[6];
    // The buffer has one unit more than the capacity passed, so a write past the end would replace
    // the last EE EE.
    std::memset(two, 0xEE, sizeof two);
    CopyTextToTarget16("xyz", two, 2);
    EXPECT_EQ(HexBytes(two, 6), "00 78 00 79 EE EE");
}

// Texts of eight characters and more are converted in blocks: sign extension and unit order must hold on
// both sides of a block's end.
TEST(TargetPlatform, LongSixteenBitTextKeepsSignAndOrderAcrossBlocks) {
    const struct {
        int32_t code;
        const char* units;
    } cases[] = {
        {2, "FF 80 00 41 00 42 00 43 00 44 00 45 00 46 FF FF 00 47 FF 81 00 00"},
        {3, "80 FF 41 00 42 00 43 00 44 00 45 00 46 00 FF FF 47 00 81 FF 00 00"},
    };
    for (const auto& c : cases) {
        const PlatformScope platform(c.code);
        uint8_t units[22];
        std::memset(units, 0xEE, sizeof units);
        // The first eight characters end in \xFF, so there is a negative value at either end of
        // the first block, and G and \x81 come after it. Ten characters in 11 units leave room for
        // one zero unit.
        CopyTextToTarget16("\x80"
                           "ABCDEF\xFF"
                           "G\x81",
                           units, 11);
        EXPECT_EQ(HexBytes(units, sizeof units), c.units) << c.code;
    }
}

// The first byte holds the sign bit and a power of 16 plus 64; the other seven hold the fraction.
// So 1.0 is 1/16 times 16^1, giving 41 10, and -2.5 is 0x0.28 times 16^1 with the sign bit, giving
// C1 28. Negative zero loses its sign. A leading digit of 1 wastes three of the 56 fraction bits,
// and the 53 left still hold a double.
TEST(TargetPlatform, HexFloatTruncatesItsFraction) {
    const struct {
        double value;
        const char* bytes;
    } cases[] = {
        {0.0, "00 00 00 00 00 00 00 00"},
        {-0.0, "00 00 00 00 00 00 00 00"},
        {1.0, "41 10 00 00 00 00 00 00"},
        // The double nearest 0.1 is 0x1.999999999999Ap-4: its 53 bits fill the fraction exactly and end
        // in 9A; truncating the decimal 0.1 itself would give ...99, a value the client never holds.
        {0.1, "40 19 99 99 99 99 99 9A"},
        {0.1 - std::ldexp(1.0, -56), "40 19 99 99 99 99 99 99"},
        {-2.5, "C1 28 00 00 00 00 00 00"},
        {1.0 / 16, "40 10 00 00 00 00 00 00"},
        {16.0, "42 10 00 00 00 00 00 00"},
        {255.0, "42 FF 00 00 00 00 00 00"},
        // The ends of the format's exponents: 16^62 and 16^-65.
        {std::ldexp(1.0, 248), "7F 10 00 00 00 00 00 00"},
        {std::ldexp(1.0, -260), "00 10 00 00 00 00 00 00"},
    };
    for (const auto& c : cases) {
        const auto bytes = ToHexFloat(c.value);
        ASSERT_TRUE(bytes) << c.value;
        EXPECT_EQ(HexBytes(bytes->data(), 8), c.bytes) << c.value;
    }
}

// The exponent byte has seven bits for the power. 16^63 would need 64 + 64 = 128, and 16^-66 would
// need -65 + 64 = -1. Values that are too small are refused too, not turned into zero.
TEST(TargetPlatform, HexFloatRefusesWhatItCannotHold) {
    const double refused[] = {
        std::numeric_limits<double>::infinity(),  -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(), std::ldexp(1.0, 252),  // 16^63
        std::numeric_limits<double>::max(),       std::ldexp(1.0, -264), // 16^-66
        std::numeric_limits<double>::denorm_min()};
    for (const double value : refused)
        EXPECT_FALSE(ToHexFloat(value)) << value;

    // ToHexFloat above takes no account of the code, but ToTargetDouble gives this form just for
    // the platform set here.
    const PlatformScope platform(kTargetHexFloat);
    double infinity = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(ToTargetDouble(&infinity));
    EXPECT_TRUE(std::isinf(infinity)); // left as it was
}
