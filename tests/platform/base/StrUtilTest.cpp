/*
 * Checks the string helpers on the inputs where they could go wrong: long output, blank or empty
 * text, bytes beyond ASCII and empty fields.
 */
#include "platform/base/StrUtil.h"

#include <gtest/gtest.h>

TEST(StrUtil, FormatGrowsPastAnySmallBuffer) {
    std::string long_arg(5000, 'x');
    // %05.1f rounds to 3.1 and fills with zeros to a width of five, giving 003.1.
    EXPECT_EQ(str::Format("%d-%s-%05.1f", 42, long_arg.c_str(), 3.14159), "42-" + long_arg + "-003.1");
    EXPECT_EQ(str::Format("%s", ""), "");
}

TEST(StrUtil, TrimAndCase) {
    EXPECT_EQ(str::TrimRight("AB  \t"), "AB");
    EXPECT_EQ(str::Trim("   "), "");
    // Only ASCII letters change case; the byte E4 stays.
    EXPECT_EQ(str::Upper("abc\xE4z"), "ABC\xE4Z");
    EXPECT_TRUE(str::EqualsNoCase("Config41", "CONFIG41"));
    EXPECT_FALSE(str::EqualsNoCase("A", "AB"));
}

TEST(StrUtil, SplitKeepsEmptyFields) {
    // Three separators give four fields, including the empty one at the end.
    EXPECT_EQ(str::Split("a,,b,", ','), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(str::Split("", ','), (std::vector<std::string>{""}));
    EXPECT_EQ(str::ReplaceAll("&HLQ.T &HLQ.U", "&HLQ.", "Q."), "Q.T Q.U");
}
