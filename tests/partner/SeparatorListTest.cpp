// The separator drop-down's entries by platform, against the two lists written down in the golden file.
#include "partner/SeparatorList.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// The golden file's entries of one list ("ASCII" or "EBCDIC"), in file order.
std::vector<std::string> GoldenEntries(const std::string& list) {
    // A file that cannot be opened yields no lines, so the result is an empty vector and the
    // 256-entry asserts of the caller fail.
    std::ifstream in(std::string(VL_SOURCE_DIR) + "/tests/data/partner/separator_lists.txt");
    std::vector<std::string> entries;
    // The prefix compared includes the blank after the list name. For "ASCII" that is six
    // characters, and the entry kept starts at index 6, so a line "ASCII 2C - ," gives "2C - ,".
    for (std::string line; std::getline(in, line);)
        if (line.compare(0, list.size() + 1, list + " ") == 0)
            entries.push_back(line.substr(list.size() + 1));
    return entries;
}

TEST(SeparatorList, EachPlatformGetsItsListWhole) {
    const std::vector<std::string> ascii = GoldenEntries("ASCII");
    const std::vector<std::string> ebcdic = GoldenEntries("EBCDIC");
    // One entry per byte value, so an entry's index is its byte; the next test relies on this when
    // it looks entries up by byte.
    ASSERT_EQ(ascii.size(), 256u);
    ASSERT_EQ(ebcdic.size(), 256u);
    // The match is exact: lower-case "hpx" and "HPX " with a trailing blank get the ASCII list,
    // while an empty platform gets the EBCDIC one.
    const struct {
        const char* platform;
        bool ebcdic;
    } cases[] = {{"HPX-KR/770", true}, {"KTPS", true}, {"HPX", true},   {"", true},
                 {"OVX", false},       {"hpx", false}, {"HPX ", false}, {"WINDOWS", false}};
    for (const auto& c : cases) {
        // The quotes keep the empty name and the trailing blank visible in a failure message.
        SCOPED_TRACE(std::string("\"") + c.platform + "\"");
        EXPECT_EQ(UsesEbcdicSeparators(c.platform), c.ebcdic);
        EXPECT_EQ(SeparatorEntries(c.platform), c.ebcdic ? ebcdic : ascii);
    }
}

TEST(SeparatorList, EntriesReadAsUsersKnowThem) {
    const struct {
        const char* platform;
        int byte;
        const char* text;
    } cases[] = {
        {"HPX-KR/770", 0x05, "05 - HT"},
        {"HPX-KR/770", 0x1F, "1F - ITB/IUS"},
        {"OVX", 0x05, "05 - ENQ"},
        {"OVX", 0x1F, "1F - US"},
        {"OVX", 0x00, "00 - (use default)"},
        {"OVX", 0x2C, "2C - ,"},
        {"OVX", 0x80, "80 - (None)"},
        {"OVX", 0x20, "20 - (use default)"},
        {"OVX", 0x7F, "7F - DEL"},
        // The host list's repeated names stand as they always have.
        {"HPX", 0x60, "60 - -"},
        {"HPX", 0x6D, "6D - -"},
        {"HPX", 0xBF, "BF - -"},
        {"HPX", 0x8B, "8B - {"},
        {"HPX", 0xC0, "C0 - {"},
        {"HPX", 0x6B, "6B - ,"},
        {"HPX", 0xFF, "FF - EO"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + " " + std::to_string(c.byte));
        // Byte 0x2C is index 44, whose text starts with the same value in hex. at() throws if the
        // list is too short, instead of reading past its end.
        EXPECT_EQ(SeparatorEntries(c.platform).at(std::size_t(c.byte)), c.text);
    }
}

} // namespace
