/*
 * Pins down the edge rules of cString and cStringList. A string may have no text at all, which is
 * a state apart from the empty text, and failed lookups report themselves through it. The other
 * tests cover bounds, independent copies and walking a list from its front.
 */
#include "schemaloom/String.h"
#include "schemaloom/StringList.h"

#include <gtest/gtest.h>

namespace {

TEST(cStringTest, NoTextDiffersFromEmptyText) {
    cString none;
    cString empty("");
    EXPECT_TRUE(none.isNull());
    // isEmpty means a text of length zero, so it is false without a text; isZeroLength covers both
    // states.
    EXPECT_FALSE(none.isEmpty());
    EXPECT_TRUE(none.isZeroLength());
    EXPECT_FALSE(empty.isNull());
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_TRUE(empty.isZeroLength());
    EXPECT_EQ(nullptr, none.text());
    // Strings without text equal nothing, not even each other or the empty text.
    EXPECT_FALSE(none == cString());
    EXPECT_FALSE(none.equals(""));
    EXPECT_FALSE(none.startsWith(""));
    EXPECT_TRUE(empty == cString(""));
    EXPECT_TRUE(empty.equals(""));
    EXPECT_EQ(-1, none.reverseFind('a'));
}

TEST(cStringTest, ConstructorsCopyWhatTheyAreGiven) {
    EXPECT_STREQ("x", cString('x').text());
    EXPECT_STREQ("ab", cString("abc", 2).text());
    // A count beyond the end stops at the terminator.
    EXPECT_STREQ("abc", cString("abc", 10).text());
    EXPECT_TRUE(cString(static_cast<const char*>(nullptr)).isNull());
}

TEST(cStringTest, AtGivesNulAtTheEndAndForBadIndexes) {
    cString text("abc");
    EXPECT_EQ('a', text.at(0));
    EXPECT_EQ('c', text.at(2));
    // Index 3 is the terminator of "abc"; indexes outside the text give the same NUL.
    EXPECT_EQ('\0', text.at(3));
    EXPECT_EQ('\0', text.at(-1));
    EXPECT_EQ('\0', text.at(4));
}

// A count past the end is cut, so 1,10 gives "bcd". A start at or past the end gives no text,
// whereas a zero count inside the text gives an empty one.
TEST(cStringTest, SubstringRules) {
    struct Case {
        int start;
        int count;
        const char* expected; // nullptr: no text
    };
    const Case cases[] = {
        {0, 2, "ab"}, {1, 10, "bcd"}, {3, 1, "d"}, {4, 1, nullptr}, {-1, 2, nullptr}, {2, 0, ""},
    };
    cString text("abcd");
    for (const Case& c : cases) {
        cString part = text.substring(c.start, c.count);
        if (c.expected)
            EXPECT_STREQ(c.expected, part.text()) << c.start << "," << c.count;
        else
            EXPECT_TRUE(part.isNull()) << c.start << "," << c.count;
    }
}

TEST(cStringTest, AppendLeavesCopiesUnchanged) {
    cString original("abc");
    cString copy = original;
    copy.append(cString("def"));
    EXPECT_STREQ("abc", original.text());
    EXPECT_STREQ("abcdef", copy.text());
    EXPECT_STREQ("abcxyz", original.concat("xyz").text());
    EXPECT_STREQ("abc", original.text());

    cString none;
    none.append(cString());
    // Appending nothing to nothing must not turn it into an empty text.
    EXPECT_TRUE(none.isNull());
    none.append(cString("q"));
    EXPECT_STREQ("q", none.text());
}

TEST(cStringTest, UpperCaseAndSearch) {
    EXPECT_STREQ("MY-DOC.1", cString("my-doc.1").toUpper().text());
    EXPECT_EQ(4, cString("a/b/c").reverseFind('c'));
    EXPECT_EQ(3, cString("a/b/c").reverseFind('/'));
    EXPECT_EQ(-1, cString("abc").reverseFind('/'));
    EXPECT_TRUE(cString("$SQ0001").startsWith("$"));
}

TEST(cStringListTest, FirstAndRemoveFirstWalkTheList) {
    cStringList list;
    EXPECT_TRUE(list.first().isNull());
    list.append("$CH0001");
    list.append("$SQ0001");
    EXPECT_STREQ("$CH0001", list.first().text());
    list.removeFirst();
    EXPECT_STREQ("$SQ0001", list.first().text());
    list.removeFirst();
    // The list is already empty here, and removing again must do no harm.
    list.removeFirst();
    EXPECT_TRUE(list.first().isNull());
}

} // namespace
