/*
 * Checks how a message format is filled from loosely typed arguments, first with conversions that
 * fit them, then with mismatched, missing or unknown ones, where a usable text must still come
 * out.
 */
#include "services/MessageArg.h"

#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::string Format(const char* format, std::vector<MessageArg> args) {
    return FormatMessageText(format, args);
}

TEST(MessageArgTest, ConversionsTakeArgumentsInTheirOwnForm) {
    EXPECT_EQ(Format("%d items in %s", {3, "list"}), "3 items in list");
    // The value 2.25 is an exact tie at one decimal and rounds to the even digit, so %5.1f gives
    // 2.2 padded to five places.
    EXPECT_EQ(Format("%ld / %5.1f / %-4s| %02X %%", {-7L, 2.25, std::string("ab"), 255}),
              "-7 /   2.2 / ab  | FF %");
    EXPECT_EQ(Format("%*d", {4, 7}), "   7");
    EXPECT_EQ(Format("%c%c", {'o', 'k'}), "ok");
    EXPECT_EQ(Format("cause %d", {CFileException::diskFull}), "cause 13");
}

TEST(MessageArgTest, MismatchedOrMissingArgumentsStaySafe) {
    EXPECT_EQ(Format("Drive: %s.", {19}), "Drive: 19.");
    EXPECT_EQ(Format("code %d", {"12abc"}), "code 12");
    EXPECT_EQ(Format("Module: %s.  Line: %d.", {}), "Module: .  Line: 0.");
    EXPECT_EQ(Format("%n%s", {"x"}), "x");
    EXPECT_EQ(Format("100%", {}), "100%");
    EXPECT_EQ(Format("%y", {1}), "%y");
}

} // namespace
