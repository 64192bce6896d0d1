// Private clipboard formats: one number per name for the run.
#include "platform/ui/ClipboardFormat.h"

#include <gtest/gtest.h>

// Registering a name twice gives the same number, at or above 0xC000 where registered formats
// begin; a number without a registered name reads back as an empty string.
TEST(ClipboardFormat, ANameKeepsItsNumberAndAnEmptyNameGetsNone) {
    const UINT data = RegisterClipboardFormat("VLClient Data");
    EXPECT_GE(data, 0xC000u);
    EXPECT_EQ(RegisterClipboardFormat("VLClient Data"), data);
    const UINT other = RegisterClipboardFormat("Other Data");
    EXPECT_NE(other, data);
    EXPECT_EQ(GetClipboardFormatName(other), "Other Data");
    EXPECT_EQ(GetClipboardFormatName(1), "");
    EXPECT_EQ(RegisterClipboardFormat(""), 0u);
}
