// The main window's rectangle across starts and exits of the program on a desktop whose windows have
// frames (the offscreen platform configured with frame margins): what the exit stores is what the next
// start shows, also for a window partly off the left edge.
#include "platform/ui/UiApplication.h"
#include "shell/EDIApp.h"
#include "shell/MainFrame.h"
#include "tests/shell/RunningApp.h"
#include "tools/schema/DatabaseSetup.h"
#include "tools/schema/OdbcIniRegistry.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {
using Rect = std::tuple<LONG, LONG, LONG, LONG>;

Rect Outer(CWnd& window) {
    CRect rect;
    window.GetWindowRect(&rect);
    return {rect.left, rect.top, rect.right, rect.bottom};
}

// Starts the program; places its main window (when a rectangle is given) and notes where it is; exits.
Rect RunOnce(const Rect* place) {
    Rect shown;
    RunningApp<CEDIApp> app;
    app.whileRunning = [&](RunningApp<CEDIApp>& app) {
        CMainFrame* frame = app.GetMainFrame();
        if (place != nullptr) {
            const auto [left, top, right, bottom] = *place;
            frame->SetMaximizeMainWindow(FALSE);
            frame->MoveWindow(left, top, right - left, bottom - top);
            ui::ProcessPendingEvents();
        }
        shown = Outer(*frame);
    };
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_EQ(app.BoxTexts(), std::vector<std::string>{});
    return shown;
}
} // namespace

class MainFramePlacementTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        DatabaseSetup::CreateSqlite(DatabaseSetup::DefaultDataFolder(),
                                    {"Local", "", DatabaseSetup::LoginName()});
    }
};

TEST_F(MainFramePlacementTest, TheWindowComesBackWithTheRectangleItLeftWith) {
    const Rect placed{100, 60, 1124, 828}; // 1024 x 768
    EXPECT_EQ(RunOnce(&placed), placed);
    for (int start = 0; start < 3; ++start)
        EXPECT_EQ(RunOnce(nullptr), placed) << "start " << start;
}

TEST_F(MainFramePlacementTest, AWindowPartlyOffTheLeftEdgeComesBackThere) {
    const Rect placed{-8, 40, 792, 640};
    RunOnce(&placed);
    EXPECT_EQ(RunOnce(nullptr), placed);
}
