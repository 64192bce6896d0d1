/*
 * Checks how a loaded string splits into its leading numbers and the format text, including
 * strings whose prefix is absent or incomplete.
 */
#include "services/MessageText.h"

#include <gtest/gtest.h>

namespace {

TEST(MessageTextTest, PrefixNumbersAndFormat) {
    const struct {
        const char* loaded;
        int a, b, route, d;
        const char* format;
    } cases[] = {
        {"5,3,2,0,A directory is full.", 5, 3, 3, 0, "A directory is full."},
        {"0,3,0,21100,See %s, then %s.", 0, 3, 1, 21100, "See %s, then %s."},
        {"Insufficient memory.  Try", 0, 0, 1, 0, "Insufficient memory.  Try"},
        {"Plain text, with, commas, here, and more", 0, 0, 1, 0, "Plain text, with, commas, here, and more"},
        {"1,2,", 1, 2, 1, 0, "1,2,"},
    };
    for (const auto& c : cases) {
        const MessageText m = ParseMessageText(c.loaded);
        EXPECT_EQ(m.buttons, c.a) << c.loaded;
        EXPECT_EQ(m.icon, c.b) << c.loaded;
        // The route is not the loaded number: 2 becomes 3, and 0 or no number becomes 1. An
        // incomplete prefix such as "1,2," still sets buttons and icon but stays in the format.
        EXPECT_EQ(m.route, c.route) << c.loaded;
        EXPECT_EQ(m.help, c.d) << c.loaded;
        EXPECT_EQ(m.format, c.format) << c.loaded;
    }
}

} // namespace
