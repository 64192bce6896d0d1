/*
 * Converts text between UTF-16 and UTF-8 in both directions, with characters of one to four UTF-8
 * bytes, and checks that malformed units turn into U+FFFD.
 */
#include "platform/xml/XercesText.h"

#include <gtest/gtest.h>

namespace {

TEST(XercesTextTest, ConvertsEveryPlaneBothWays) {
    struct Case {
        std::u16string utf16;
        std::string utf8;
    };
    const Case cases[] = {
        {u"order-line", "order-line"},
        {u"\u00e9t\u00e9", "\xC3\xA9t\xC3\xA9"},
        {u"\u20ac\u4e2d", "\xE2\x82\xAC\xE4\xB8\xAD"},
        {u"\U0001D11E", "\xF0\x9D\x84\x9E"}, // a surrogate pair
        {u"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.utf8, ToUtf8(c.utf16.c_str()));
        EXPECT_EQ(c.utf16, FromUtf8(c.utf8));
    }
    const char16_t loneSurrogate[] = {u'a', 0xD800, u'b', 0};
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // escape \xBD.
    EXPECT_EQ("a\xEF\xBF\xBD"
              "b",
              ToUtf8(loneSurrogate));
    EXPECT_EQ("", ToUtf8(nullptr));
    // A lead byte without its continuation, and a byte that leads nothing.
    EXPECT_EQ(u"a\uFFFD(b\uFFFD", FromUtf8("a\xC3(b\xC0"));
}

} // namespace
