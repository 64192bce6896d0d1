// Key and mouse-button presses reach the application's PreTranslateMessage before their window.
#include "platform/ui/AppMessageFilter.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Msg.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WinApp.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// Records the window and message number of whatever reaches PreTranslateMessage, and returns FALSE
// so that the message still goes on to its window. The test installs the filter, presses a key on
// an active frame and expects that key press as the first record.
class WatchingApp : public CWinApp {
public:
    BOOL PreTranslateMessage(MSG* msg) override {
        seen.push_back({msg->hwnd, msg->message});
        return FALSE;
    }
    std::vector<std::pair<CWnd*, UINT>> seen;
};
} // namespace

TEST(AppMessageFilter, AKeyPressGoesToTheApplicationFirst) {
    WatchingApp app;
    InstallAppMessageFilter();
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->LoadFrame(0));
    frame->ActivateFrame();
    ui::PressKey(*frame, 'A');
    // Stops the test here if nothing arrived, since front() on an empty vector is undefined.
    ASSERT_FALSE(app.seen.empty());
    EXPECT_EQ(app.seen.front(), std::make_pair(static_cast<CWnd*>(frame), WM_KEYDOWN));
    frame->DestroyWindow();
    ui::ProcessPendingEvents();
}
