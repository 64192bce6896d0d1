/*
 * Starts and stops a stopwatch back to back and checks the reported box: label, seconds with two
 * decimals, and the information style.
 */
#include "core/Stopwatch.h"

#include "platform/base/Seams.h"

#include <gtest/gtest.h>

namespace {

TEST(StopwatchTest, ReportShowsLabelAndSeconds) {
    ScriptedMessageBoxes boxes;
    CStopwatch watch;
    watch.Start();
    watch.Stop();
    watch.Report("Loading took");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Loading took 0.00 seconds");
    EXPECT_EQ(boxes.shown[0].style, MB_OK | MB_ICONINFORMATION);
}

} // namespace
