/*
 * Checks the conversions that put data into the target platform's form: characters through a
 * 256-entry table, integers by byte order. The table is first compared as a whole with the
 * published rows, then single characters go through the routine that uses it. The platform name
 * selects a set of three routines, for text, 32-bit and 16-bit integers, and each is run on one
 * sample. The expected bytes assume a client that stores the low byte first.
 */
#include "compile/generator/HostConversion.h"
#include "compile/generator/AsciiToEbcdicTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

namespace csgen {
namespace {

// The target-platform conversion table of the data transformation map writer, row by row as it is
// published there; both writers must send the same bytes.
constexpr const char* kPublishedRows[16] = {
    "00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F", "10 11 12 13 14 15 16 17 18 19 1A 1B 1C 1D 1E 1F",
    "40 5A 7F 7B 5B 6C 50 7D 4D 5D 5C 4E 6B 60 4B 61", "F0 F1 F2 F3 F4 F5 F6 F7 F8 F9 7A 5E 4C 7E 6E 6F",
    "7C C1 C2 C3 C4 C5 C6 C7 C8 C9 D1 D2 D3 D4 D5 D6", "D7 D8 D9 E2 E3 E4 E5 E6 E7 E8 E9 AD E0 BD 5F 6D",
    "79 81 82 83 84 85 86 87 88 89 91 92 93 94 95 96", "97 98 99 A2 A3 A4 A5 A6 A7 A8 A9 C0 4F D0 A1 2F",
    "20 21 22 23 24 3D 2E 26 28 29 2A 2B 2C 2D 25 27", "30 31 3F 33 34 35 36 32 38 39 3A 3B 37 3C 3E E1",
    "41 42 43 44 45 46 47 48 49 51 52 53 54 55 56 57", "58 59 62 63 64 65 66 67 68 69 70 71 72 73 74 75",
    "76 77 78 80 8A 8B 8C 8D 8E 8F 90 9A 9B 9C 9D 9E", "9F A0 AA AB AC 4A AE AF B0 B1 B2 B3 B4 B5 B6 B7",
    "B8 B9 BA BB BC 6A BE BF CA CB CC CD CE CF DA DB", "DC DD DE DF EA EB EC ED EE EF FA FB FC FD FE FF",
};

TEST(HostConversionTest, TheEbcdicTableIsThePublishedPermutation) {
    // Each code takes three characters of a row string, two digits and a blank, so column * 3
    // finds it: input 65 is row 4, column 1, read at position 3 as C1.
    for (int row = 0; row < 16; ++row)
        for (int column = 0; column < 16; ++column)
            EXPECT_EQ(kAsciiToEbcdic[row * 16 + column],
                      std::stoul(std::string(kPublishedRows[row] + column * 3, 2), nullptr, 16))
                << "input " << row * 16 + column;
    // With 256 inputs and 256 possible codes, a code used twice would leave another one unseen and
    // its flag false.
    std::array<bool, 256> seen{};
    for (const unsigned char code : kAsciiToEbcdic)
        seen[code] = true;
    EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](bool b) { return b; })) << "not a permutation";
}

TEST(HostConversionTest, TextGoesThroughTheTable) {
    const struct {
        unsigned char ascii, ebcdic;
    } cases[] = {{'A', 0xC1},  {'a', 0x81},  {'0', 0xF0}, {'[', 0xAD}, {']', 0xBD},
                 {'^', 0x5F},  {'!', 0x5A},  {'|', 0x4F}, {'~', 0xA1}, {0x7F, 0x2F},
                 {0x80, 0x20}, {0xFF, 0xFF}, {' ', 0x40}, {0x0A, 0x0A}};
    // Some cases lie in the upper half, where a signed character used as an index would turn
    // negative: 0x80 has to give 0x20.
    for (const auto& c : cases) {
        unsigned char converted = 0;
        TranslateToEbcdic(&converted, &c.ascii, 1);
        EXPECT_EQ(converted, c.ebcdic) << int(c.ascii);
    }
}

TEST(HostConversionTest, ThePlatformNameChoosesTheConversions) {
    const std::int32_t value = 0x11223344;
    const std::int16_t half = 0x5566;
    const struct {
        const char* platform;
        unsigned char text;  // of 'A'
        unsigned char int32; // first byte of 0x11223344
        unsigned char int16; // first byte of 0x5566
    } cases[] = {
        {"HPX-KR/770", 0xC1, 0x11, 0x55}, {"KTPS", 0xC1, 0x11, 0x55}, {"OVX", 'A', 0x11, 0x55},
        {"Windows", 'A', 0x44, 0x66},     {"KTP", 'A', 0x44, 0x66},   {"", 'A', 0x44, 0x66},
    };
    // KTP, one letter short of KTPS, gets the client's own form, as an empty name does. OVX mixes
    // the two: text stays unchanged, but integers have the high byte first.
    for (const auto& c : cases) {
        const HostConversions convert = SelectHostConversions(c.platform);
        unsigned char text = 'A';
        convert.text(&text, &text, 1);
        std::int32_t wide = value;
        convert.int32(&wide, &wide, 4);
        std::int16_t narrow = half;
        convert.int16(&narrow, &narrow, 2);
        EXPECT_EQ(text, c.text) << c.platform;
        EXPECT_EQ(reinterpret_cast<unsigned char*>(&wide)[0], c.int32) << c.platform;
        EXPECT_EQ(reinterpret_cast<unsigned char*>(&narrow)[0], c.int16) << c.platform;
    }
}

TEST(HostConversionTest, ByteOrderRoutinesWorkOnSeparateAreasAndInPlace) {
    const unsigned char source[4] = {1, 2, 3, 4};
    unsigned char reversed[4];
    ReverseBytes(reversed, source, 4);
    EXPECT_EQ(std::memcmp(reversed, "\x04\x03\x02\x01", 4), 0);
    unsigned char pairs[4];
    SwapBytePairs(pairs, source, 4);
    EXPECT_EQ(std::memcmp(pairs, "\x02\x01\x04\x03", 4), 0);
    // Source and target are the same area here, so both bytes of a pair must be read before either
    // is written. The second swap turns 2 1 4 3 back into 1 2 3 4.
    SwapBytePairs(pairs, pairs, 4);
    EXPECT_EQ(std::memcmp(pairs, source, 4), 0);
}

} // namespace
} // namespace csgen
