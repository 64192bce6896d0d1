/*
 * Follows the splash window from showing to its end by a press, by its timer or with its owner.
 * The live splash and the switch that allows it are reached through static calls and outlast a
 * single test, so the fixture turns the switch on before each test and clears both afterwards.
 * Messages go straight to PreTranslateAppMessage, whose result tells whether the splash used them
 * up.
 */
#include "shell/SplashWnd.h"

#include "platform/ui/ImageResource.h"
#include "platform/ui/RenderedPixels.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/WindowStyles.h"
#include "resources/images/ClientImages.h"
#include "tests/platform/ui/GuiTestEnvironment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {
// A main frame stand-in for the splash to centre over.
struct Owner : CWnd {
    // The owner is 800 by 600 with its centre at 500, 350, away from the screen's origin, so a
    // splash left at 0, 0 would not pass as centred.
    Owner() { CreateEx(0, "owner", WS_POPUP | WS_VISIBLE, CRect{100, 50, 900, 650}, nullptr); }
};

MSG Message(UINT message) {
    MSG msg;
    msg.message = message;
    return msg;
}

class SplashWndTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallClientImages();
        CSplashWnd::EnableSplashScreen(TRUE);
    }
    void TearDown() override {
        // A splash a failed test left behind goes with a click.
        MSG click = Message(WM_LBUTTONDOWN);
        CSplashWnd::PreTranslateAppMessage(&click);
        CSplashWnd::EnableSplashScreen(FALSE);
    }
    Owner m_owner;
};
} // namespace

// Runs first, before any test installs the pictures (each test also runs alone in its own process).
TEST(SplashWithoutPicture, StartUpGoesOnWithoutASplash) {
    // The test means something only while no picture is registered under this id; a fixture test
    // run earlier in the same process would break that.
    ASSERT_EQ(BitmapResources::Find(CSplashWnd::kBitmapId), nullptr);
    CSplashWnd::EnableSplashScreen(TRUE);
    Owner owner;
    CSplashWnd::ShowSplashScreen(&owner);
    EXPECT_EQ(CSplashWnd::GetLiveSplash(), nullptr);
    // With no splash up, the key must be left for the program.
    MSG key = Message(WM_KEYDOWN);
    EXPECT_FALSE(CSplashWnd::PreTranslateAppMessage(&key));
    CSplashWnd::EnableSplashScreen(FALSE);
}

TEST_F(SplashWndTest, ShowingSwitchedOffShowsNothing) {
    CSplashWnd::EnableSplashScreen(FALSE);
    CSplashWnd::ShowSplashScreen(&m_owner);
    EXPECT_EQ(CSplashWnd::GetLiveSplash(), nullptr);
}

TEST_F(SplashWndTest, ShowsItsPictureOnceCentredOverTheOwner) {
    CSplashWnd::ShowSplashScreen(&m_owner);
    CSplashWnd* splash = CSplashWnd::GetLiveSplash();
    ASSERT_NE(splash, nullptr);
    ASSERT_TRUE(splash->IsWindowVisible());
    CRect rect;
    splash->GetWindowRect(&rect);
    EXPECT_EQ(rect.Width(), 326);
    EXPECT_EQ(rect.Height(), 245);
    CRect owner;
    m_owner.GetWindowRect(&owner);
    // The height of 245 is odd, so its middle falls on half a pixel; the tolerance of 1 allows for
    // the rounding.
    EXPECT_NEAR(rect.CenterPoint().x, owner.CenterPoint().x, 1);
    EXPECT_NEAR(rect.CenterPoint().y, owner.CenterPoint().y, 1);
    // The picture fills the window: its corner is not the blank window's colour.
    EXPECT_NE(ui::RenderedPixel(*splash, 40, 200), ui::RenderedPixel(m_owner, 5, 5));
    EXPECT_FALSE(guitest::Screenshot(*splash, "splash_219").empty());

    // A second call while the splash is up must keep the same window, which comparing the pointers
    // shows.
    CSplashWnd::ShowSplashScreen(&m_owner);
    EXPECT_EQ(CSplashWnd::GetLiveSplash(), splash);
}

TEST_F(SplashWndTest, KeyOrButtonPressHidesItAndIsUsedUp) {
    // Presses on a window's frame (the NC messages) count as well as those inside it.
    const UINT hiding[] = {WM_KEYDOWN,     WM_SYSKEYDOWN,    WM_LBUTTONDOWN,   WM_RBUTTONDOWN,
                           WM_MBUTTONDOWN, WM_NCLBUTTONDOWN, WM_NCRBUTTONDOWN, WM_NCMBUTTONDOWN};
    for (UINT message : hiding) {
        SCOPED_TRACE(message);
        // The press of the round before took the splash away, so each round needs a new one.
        CSplashWnd::ShowSplashScreen(&m_owner);
        ASSERT_NE(CSplashWnd::GetLiveSplash(), nullptr);
        // Moving the mouse is no press: it is passed on and the splash stays.
        MSG other = Message(WM_MOUSEMOVE);
        EXPECT_FALSE(CSplashWnd::PreTranslateAppMessage(&other));
        EXPECT_NE(CSplashWnd::GetLiveSplash(), nullptr);
        MSG msg = Message(message);
        EXPECT_TRUE(CSplashWnd::PreTranslateAppMessage(&msg));
        EXPECT_EQ(CSplashWnd::GetLiveSplash(), nullptr);
        // With the splash gone, input goes on to the program.
        EXPECT_FALSE(CSplashWnd::PreTranslateAppMessage(&msg));
    }
}

TEST_F(SplashWndTest, ClosesItselfAfterThreeSeconds) {
    CSplashWnd::ShowSplashScreen(&m_owner);
    ASSERT_NE(CSplashWnd::GetLiveSplash(), nullptr);
    const auto start = std::chrono::steady_clock::now();
    // The loop has to process events, or the splash's timer would never be handled. The limit of 6
    // seconds ends the wait if the splash stays up, and the check for null below then fails.
    while (CSplashWnd::GetLiveSplash() &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(6)) {
        ui::ProcessPendingEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const auto shown = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(CSplashWnd::GetLiveSplash(), nullptr);
    // The window system's coarse timers may fire up to 5 % early.
    EXPECT_GE(shown, std::chrono::milliseconds(2800));
}

TEST_F(SplashWndTest, TheOwnersWindowTakesTheSplashWithIt) {
    {
        // The inner scope destroys the owner while its splash is still up; the live pointer must
        // then be null and not refer to a window that is gone.
        Owner shortLived;
        CSplashWnd::ShowSplashScreen(&shortLived);
        ASSERT_NE(CSplashWnd::GetLiveSplash(), nullptr);
    }
    EXPECT_EQ(CSplashWnd::GetLiveSplash(), nullptr);
}
