#include "platform/ui/StatusLines.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/Font.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowStyles.h"
#include "tests/platform/ui/TestTemplates.h"
#include "tests/support/TimeLimit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {
using namespace testdlg;

class StatusLinesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Install();
        ASSERT_TRUE(dialog.Create(kStatus));
    }
    CListBox& Lines() { return *dynamic_cast<CListBox*>(dialog.GetDlgItem(kLines)); }

    CDialog dialog;
};

std::string Repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

TEST_F(StatusLinesTest, ExtentGrowsToTheLongestLineCountedInTheWindowsUnit) {
    const std::string umlauts = Repeated("\xC3\xA4", 60); // 60 characters, 120 bytes
    struct Case {
        LineLength length;
        std::string text;
        int extentBefore;
        int extentAfter;
    };
    const Case cases[] = {
        {LineLength::Characters, std::string(120, 'x'), 400, 960},
        {LineLength::Characters, std::string(20, 'x'), 400, 400}, // never shrinks
        {LineLength::Characters, umlauts, 0, 480},
        {LineLength::Bytes, umlauts, 0, 960},
        {LineLength::Bytes, "", 0, 0},
    };
    for (const Case& c : cases) {
        Lines().SetHorizontalExtent(c.extentBefore);
        AppendStatusLine(Lines(), c.text, c.length);
        EXPECT_EQ(Lines().GetHorizontalExtent(), c.extentAfter) << c.text;
        EXPECT_EQ(Lines().GetText(Lines().GetCount() - 1), c.text);
        EXPECT_EQ(Lines().GetCurSel(), Lines().GetCount() - 1);
    }
}

// Letters wider than the 8 pixels a unit the rule counts: the scroll range still reaches the line's end.
TEST_F(StatusLinesTest, ScrollRangeReachesTheEndOfLinesOfWideLetters) {
    dialog.ShowWindow(SW_SHOW);
    const std::string text = "EDI STANDARD DICTIONARY " + std::string(80, 'W') + " IMPORTED";
    AppendStatusLine(Lines(), text, LineLength::Characters);
    const int width = Lines().GetFont().GetTextExtent(text).cx;
    EXPECT_GT(width, kStatusPixelsPerUnit * int(text.size()));
    EXPECT_GE(Lines().GetHorizontalExtent(), width);
    EXPECT_GE(ui::HorizontalScrollOf(Lines()).reach, width);
}

// A long run fills the list and then drops its oldest line for each new one. The window is hidden, as the
// status windows are between their operations: no line may cost a pass over all the others.
TEST_F(StatusLinesTest, KeepsTheLast10001LinesWithoutSlowingDown) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 10003; ++i)
        AppendStatusLine(Lines(), "line " + std::to_string(i), LineLength::Characters);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(Lines().GetCount(), 10001);
    EXPECT_EQ(Lines().GetText(0), "line 2");
    EXPECT_EQ(Lines().GetText(10000), "line 10002");
    EXPECT_EQ(Lines().GetCurSel(), 10000);
    EXPECT_LT(elapsed, testenv::TimeLimit(std::chrono::milliseconds(500)));

    // Shown, the list opens on the newest line.
    dialog.ShowWindow(SW_SHOW);
    EXPECT_GT(Lines().GetTopIndex(), 9900);
}
} // namespace
