// The separator lists: the server platform picks the EBCDIC or the ASCII names, each entry starts with its
// own byte value, and the graphic characters show as UTF-8.
#include "editor/SeparatorNames.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

TEST(SeparatorNames, ThePlatformPicksTheListAndEachEntryNamesItsByte) {
    const struct {
        const char* platform;
        int byte;
        const char* text;
    } cases[] = {{"KTPS", 0x04, "04 - SEL"},   {"KTPS", 0x40, "40 - (use default)"},
                 {"OVX", 0x04, "04 - EOT"},    {"OVX", 0x20, "20 - (use default)"},
                 {"OVX", 0x2A, "2A - *"},      {"OVX", 0x7F, "7F - DEL"},
                 {"OVX", 0x80, "80 - (None)"}, {"", 0x4A, "4A - \u00A2"},
                 {"HPX", 0x5F, "5F - \u00AC"}, {"HPX-KR/770", 0xC1, "C1 - A"},
                 {"HPX", 0x3E, "3E - (None)"}, {"HPX", 0xFF, "FF - EO"},
                 {"hpx", 0x04, "04 - EOT"}};
    for (const auto& c : cases)
        EXPECT_STREQ(SeparatorNamesFor(c.platform)[std::size_t(c.byte)], c.text)
            << c.platform << " " << c.byte;
    for (const SeparatorNameTable* table : {&SeparatorNamesAscii, &SeparatorNamesEbcdic})
        for (int byte = 0; byte < 256; ++byte) {
            char head[8];
            std::snprintf(head, sizeof head, "%02X - ", byte);
            ASSERT_NE((*table)[std::size_t(byte)], nullptr) << byte;
            EXPECT_EQ(std::string((*table)[std::size_t(byte)]).rfind(head, 0), 0u)
                << (*table)[std::size_t(byte)];
        }
}

} // namespace
