// The envelope defaults are EBCDIC codes: an ASCII platform stores the same characters' ASCII codes.
#include "standards/EnvelopeDelimiterCode.h"

#include <gtest/gtest.h>

namespace {

TEST(EnvelopeDelimiterCode, EveryDefaultDelimiterKeepsItsCharacterOnEitherPlatform) {
    const struct {
        unsigned char ebcdic;
        unsigned char ascii;
    } cases[] = {
        {0x4E, 0x2B}, // +
        {0x7A, 0x3A}, // :
        {0x7D, 0x27}, // '
        {0x6F, 0x3F}, // ?
        {0x5C, 0x2A}, // *
        {0x5A, 0x21}, // !
        {0x6C, 0x25}, // %
        {0x5E, 0x3B}, // ;
        {0x40, 0x20}, // the blank: use the default
        {0x15, 0x0A}, // new line to line feed
        {0x04, 0x00}, // SEL has no ASCII twin
        {0x4A, 0x00}, // nor has the cent sign
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.ebcdic));
        for (const char* ebcdicPlatform : {"KTPS", "HPX", "HPX-KR/770", ""})
            EXPECT_EQ(EnvelopeDelimiterCode(c.ebcdic, ebcdicPlatform), c.ebcdic) << ebcdicPlatform;
        EXPECT_EQ(EnvelopeDelimiterCode(c.ebcdic, "OVX"), c.ascii);
    }
}

} // namespace
