/*
 * Converts lists of strings and integers to comma-separated text and back. Strings are quoted,
 * with inner quotes doubled, and an empty element is written as nothing between commas. Malformed
 * text is reported in message boxes, but the elements that could be read are still delivered.
 */
#include "core/QuotedList.h"

#include "platform/base/Seams.h"

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

TEST(QuotedListTest, WrittenListsReadBack) {
    const struct {
        Strings list;
        const char* text;
    } cases[] = {
        {{"A", "", "B"}, "\"A\",,\"B\""},
        {{"", "x"}, ",\"x\""},
        {{"say \"hi\"", "a,b"}, "\"say \"\"hi\"\"\",\"a,b\""},
        {{}, ""},
    };
    for (const auto& c : cases) {
        std::string text = "old";
        // TRUE replaces what the text held, so "old" must vanish; the next test passes FALSE to
        // append.
        ASSERT_TRUE(ExchangeStringList(text, c.list, TRUE));
        EXPECT_EQ(text, c.text);
        Strings read;
        ScriptedMessageBoxes boxes;
        EXPECT_TRUE(SplitToStringArray(read, text, TRUE)) << text;
        EXPECT_EQ(read, c.list) << text;
        EXPECT_TRUE(boxes.shown.empty());
    }
}

TEST(QuotedListTest, AppendingAndTrailingEmptyElement) {
    std::string text = "\"A\"";
    ASSERT_TRUE(ExchangeStringList(text, {"B", ""}, FALSE));
    EXPECT_EQ(text, "\"A\",\"B\",");
    Strings read = {"kept"};
    EXPECT_TRUE(SplitToStringArray(read, text, FALSE));
    EXPECT_EQ(read, (Strings{"kept", "A", "B"})); // the trailing empty element is lost
}

// Parsing goes on after an error. The text abc gives three reports, one per stray character, while
// the stray x after "A" gives one report and "B" is still read.
TEST(QuotedListTest, MalformedTextsAreReported) {
    const struct {
        const char* text;
        std::size_t reports;
        const char* firstReport;
        Strings list;
    } cases[] = {
        {"abc", 3, "An unexpected character followed a token in a parsed string.", {}},
        {"\"A\"x,\"B\"", 1, "An unexpected character followed a token in a parsed string.", {"A", "B"}},
        {"\"A\",\"B", 1, "The last token in a parsed string terminated unexpectedly.", {"A"}},
    };
    for (const auto& c : cases) {
        ScriptedMessageBoxes boxes;
        Strings read;
        EXPECT_FALSE(SplitToStringArray(read, c.text, TRUE)) << c.text;
        ASSERT_EQ(boxes.shown.size(), c.reports) << c.text;
        EXPECT_NE(boxes.shown[0].text.find(c.firstReport), std::string::npos) << boxes.shown[0].text;
        EXPECT_EQ(read, c.list) << c.text;
    }
}

TEST(QuotedListTest, IntegerLists) {
    std::string text;
    std::vector<int> numbers = {3, 10, 7};
    // The text decides the direction: an empty text is filled from the numbers, and a text with
    // content is parsed and appended to them. That is why the 1 stays in front below.
    ASSERT_TRUE(ExchangeIntList(text, numbers));
    EXPECT_EQ(text, "3,10,7");

    std::vector<int> read = {1};
    ASSERT_TRUE(ExchangeIntList(text, read));
    EXPECT_EQ(read, (std::vector<int>{1, 3, 10, 7}));

    std::string empty;
    std::vector<int> none;
    ASSERT_TRUE(ExchangeIntList(empty, none));
    EXPECT_EQ(empty, "");
}

} // namespace
