/*
 * Checks the small conversions the generator applies to data type codes, numbers and padded text,
 * each by a table of inputs and expected results.
 */
#include "compile/generator/DataTypeClass.h"
#include "compile/generator/TextFormat.h"

#include <gtest/gtest.h>

#include <string>

namespace csgen {
namespace {

TEST(DataTypeClassTest, ClassAndDecimalsOfTypeCodes) {
    // The high byte is the class and the low byte the decimals: N2 gives 0x08 and 2. The default
    // decimals serve LD and HX but not N with a blank digit. A date flag turns CH or AN into class
    // 5 with the flag as low byte, yet N3 ignores it.
    const struct {
        const char* code;
        int dateFlag;
        int defaultDecimals;
        std::int32_t expected;
    } cases[] = {
        {"N2", 0, 0, 0x0802}, {"CH", 3, 0, 0x0503}, {"LD", 0, 4, 0x0A04}, {"QQ", 0, 0, 0x0400},
        {"CH", 0, 0, 0x0400}, {"AN", 3, 0, 0x0503}, {"ID", 0, 0, 0x0200}, {"N ", 0, 4, 0x0800},
        {"R7", 0, 0, 0x0707}, {"HX", 0, 2, 0x1202}, {"DT", 0, 0, 0x0500}, {"N3", 2, 0, 0x0803},
        {"I ", 0, 0, 0x0D00}, {"SP", 0, 0, 0x0E00},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClassifyDataType(c.code, c.dateFlag, c.defaultDecimals), c.expected)
            << c.code << " date " << c.dateFlag << " default " << c.defaultDecimals;
}

TEST(DataTypeClassTest, StandardTypeOfTypeCodes) {
    const struct {
        const char* code;
        const char* expected;
    } cases[] = {{"P3", "N3"}, {"HX", "AN"}, {"N2", "N2"}, {"ZD", "N0"}, {"CH", "AN"},
                 {"R ", "R "}, {"DT", "DT"}, {"FN", "AN"}, {"QQ", "AN"}, {"H4", "N4"}};
    for (const auto& c : cases) {
        char result[2] = {};
        EXPECT_EQ(ToStandardType(c.code, result), 0);
        EXPECT_EQ(std::string(result, 2), c.expected) << c.code;
    }
}

TEST(DataTypeClassTest, NumbersInFixedFields) {
    // A positive width aligns right with zeros and, when too narrow, keeps the last digits; a
    // negative width aligns left with blanks and keeps the first. The result counts the characters
    // of the number, sign included, up to the width.
    const struct {
        std::int64_t value;
        int width;
        const char* text;
        int result;
    } cases[] = {
        {42, 5, "00042", 2}, {42, -5, "42   ", 2},  {-7, 4, "-007", 2},     {0, -3, "0  ", 1},
        {-7, -4, "-7  ", 2}, {123456, 3, "456", 3}, {123456, -3, "123", 3},
    };
    for (const auto& c : cases) {
        std::string buffer(8, '#');
        EXPECT_EQ(FormatNumber(c.value, buffer.data(), c.width), c.result) << c.value << " " << c.width;
        const std::size_t width = std::size_t(c.width < 0 ? -c.width : c.width);
        EXPECT_EQ(buffer.substr(0, width), c.text) << c.value << " " << c.width;
        EXPECT_EQ(buffer.substr(width), std::string(8 - width, '#')) << "written past the field";
    }
    char zoned[3];
    ToZonedDigits(7, zoned, 3);
    EXPECT_EQ(std::string(zoned, 3), "007");
}

TEST(DataTypeClassTest, TrimmedLengthsAndCommonPrefix) {
    // A length of 0 measures up to the terminating zero. Only the Z form also strips zero bytes.
    EXPECT_EQ(TrimmedLength("AB  ", 4), 2u);
    EXPECT_EQ(TrimmedLength("AB  ", 0), 2u);
    EXPECT_EQ(TrimmedLength("AB \0\0", 5), 5u);
    EXPECT_EQ(TrimmedLengthZ("AB \0\0", 5), 2u);
    // The result is the 1-based position of the first difference, so four equal characters give 5.
    EXPECT_EQ(CommonPrefixLength("ABCD", "ABXD", 4), 3);
    EXPECT_EQ(CommonPrefixLength("ABCD", "ABCD", 4), 5);
}

} // namespace
} // namespace csgen
