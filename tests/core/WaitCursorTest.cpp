/*
 * Records the calls a wait-cursor guard makes through its replaceable seam, to check that it
 * undoes exactly what it did, in a fixed order.
 */
#include "core/WaitCursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct RecordingSeam : IWaitCursorSeam {
    std::vector<std::string> calls;
    // Its address serves as a recognisable previous cursor.
    int arrow = 0;
    void* ShowWaitCursor() override {
        calls.push_back("wait");
        return &arrow;
    }
    void RestoreCursor(void* previous) override { calls.push_back(previous == &arrow ? "restore" : "wrong"); }
    void CaptureMouse(CWnd*) override { calls.push_back("capture"); }
    void ReleaseMouseCapture() override { calls.push_back("release"); }
};

TEST(WaitCursorTest, GuardRestoresWhatItChanged) {
    RecordingSeam seam;
    SetWaitCursorSeam(&seam);
    { CCaptureWaitCursor plain; }
    auto* window = reinterpret_cast<CWnd*>(&seam); // only passed through, never used
    {
        CCaptureWaitCursor capturing(window);
        SetWaitCursorSeam(nullptr); // a seam removed meanwhile does not strand the cursor
    }
    // The guard without a window never captures; the other restores the cursor before it releases
    // the mouse.
    EXPECT_EQ(seam.calls,
              (std::vector<std::string>{"wait", "restore", "wait", "capture", "restore", "release"}));
}

} // namespace
