// The separator lists: the server platform picks the EBCDIC or the ASCII names, each entry starts with its
// own byte value, the graphic characters show as UTF-8, and both lists read whole as the golden file has them.
#include "editor/SeparatorNames.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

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
                 {"hpx", 0x04, "04 - EOT"},    {"HPX-KR/770", 0x05, "05 - HT"},
                 {"HPX-KR/770", 0x1F, "1F - ITB/IUS"}, {"OVX", 0x05, "05 - ENQ"},
                 {"OVX", 0x1F, "1F - US"},     {"OVX", 0x00, "00 - (use default)"},
                 {"OVX", 0x2C, "2C - ,"},      {"HPX", 0x6B, "6B - ,"},
                 // The host list's repeated names stand as they always have.
                 {"HPX", 0x60, "60 - -"},      {"HPX", 0x6D, "6D - -"},
                 {"HPX", 0xBF, "BF - -"},      {"HPX", 0x8B, "8B - {"},
                 {"HPX", 0xC0, "C0 - {"}};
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

// The golden file's entries of one list ("ASCII" or "EBCDIC"), in file order.
std::vector<std::string> GoldenEntries(const std::string& list) {
    std::ifstream in(std::string(VL_SOURCE_DIR) + "/tests/data/editor/separator_lists.txt");
    std::vector<std::string> entries;
    for (std::string line; std::getline(in, line);)
        if (line.compare(0, list.size() + 1, list + " ") == 0)
            entries.push_back(line.substr(list.size() + 1));
    return entries;
}

TEST(SeparatorNames, EachPlatformGetsItsListWhole) {
    const std::vector<std::string> ascii = GoldenEntries("ASCII");
    const std::vector<std::string> ebcdic = GoldenEntries("EBCDIC");
    ASSERT_EQ(ascii.size(), 256u);
    ASSERT_EQ(ebcdic.size(), 256u);
    const struct {
        const char* platform;
        bool ebcdic;
    } cases[] = {{"HPX-KR/770", true}, {"KTPS", true}, {"HPX", true},   {"", true},
                 {"OVX", false},       {"hpx", false}, {"HPX ", false}, {"WINDOWS", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.platform + "\"");
        const SeparatorNameTable& table = SeparatorNamesFor(c.platform);
        EXPECT_EQ(std::vector<std::string>(table.begin(), table.end()), c.ebcdic ? ebcdic : ascii);
    }
}

} // namespace
