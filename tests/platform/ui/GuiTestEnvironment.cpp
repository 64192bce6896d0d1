/*
 * Starts the headless application before gtest runs the first test and gives the GUI tests their
 * shared helpers. Each screenshot helper builds a path, hands it to the matching ui call and turns
 * a failed save into an empty string, so a test need only check for emptiness. The two dialog
 * helpers process pending events first, then judge the window by its ended state or its client
 * size.
 */
#include "tests/platform/ui/GuiTestEnvironment.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/DragTestDriver.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {
class HeadlessEnvironment : public ::testing::Environment {
public:
    void SetUp() override { ui::StartHeadless(); }
};

// Registered before main runs the tests; gtest owns the environment.
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new HeadlessEnvironment);
} // namespace

namespace {
// A program's tests may run on both databases at once: the PostgreSQL run keeps its pictures apart.
std::string ScreenshotPath(const std::string& name) {
    const char* server = std::getenv("VL_PG_STATE"); // given to `pg` tests only
    // A variable that is set but empty counts as unset, so the picture lands beside the others and
    // not under /pg/.
    const bool postgres = server != nullptr && *server != '\0';
    return std::string(VL_SCREENS_DIR) + (postgres ? "/pg/" : "/") + name + ".png";
}
} // namespace

namespace guitest {
std::string Screenshot(CWnd& window, const std::string& name) {
    const std::string path = ScreenshotPath(name);
    return ui::SaveScreenshot(window, path) ? path : std::string();
}

std::string ScreenshotWithPopups(CWnd& window, const std::string& name) {
    const std::string path = ScreenshotPath(name);
    return ui::SaveScreenshotWithPopups(window, path) ? path : std::string();
}

std::string ScreenshotWithDragImage(CWnd& window, const std::string& name) {
    const std::string path = ScreenshotPath(name);
    return ui::SaveScreenshotWithDragImage(window, path) ? path : std::string();
}

bool RunUntilDialogEnds(CWnd& dialog) {
    auto* running = dynamic_cast<CDialog*>(&dialog);
    // The limit of 500 rounds makes a dialog that stays open fail its test instead of hanging it.
    for (int round = 0; running != nullptr && !running->IsDialogEnded() && round < 500; ++round)
        ui::ProcessPendingEvents();
    return running != nullptr && running->IsDialogEnded();
}

std::string SizeAgainstTemplate(CWnd& dialog, unsigned templateId) {
    ui::ProcessPendingEvents();
    // The yardstick is a second window built from the same template, measured and destroyed before
    // the open one is measured.
    CDialog built(templateId);
    if (!built.Create(templateId))
        return "no template " + std::to_string(templateId);
    CRect expected;
    built.GetClientRect(&expected);
    built.DestroyWindow();
    CRect shown;
    dialog.GetClientRect(&shown);
    if (shown.Width() == expected.Width() && shown.Height() == expected.Height())
        return {};
    return "shown " + std::to_string(shown.Width()) + "x" + std::to_string(shown.Height()) + ", built " +
           std::to_string(expected.Width()) + "x" + std::to_string(expected.Height());
}
} // namespace guitest
