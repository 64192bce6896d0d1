// The program's command 32837 on two systems of the embedded default: Cancel in the wizard leaves nothing
// behind, and an export chosen in the wizard writes the chosen system's data into a new migration folder,
// connecting the system for the migration alone and reporting in the Execution Status Window.
#include "exchange/MigrateRelease.h"
#include "platform/base/PrivateProfile.h"
#include "platform/base/ProfileStore.h"
#include "platform/odbc/Database.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/PropertyPage.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/WindowMessages.h"
#include "shell/AppState.h"
#include "shell/EDIApp.h"
#include "shell/ExecStatusDlg.h"
#include "shell/LoginDlg.h"
#include "shell/MainFrame.h"
#include "shell/MigRelWizPathPages.h"
#include "shell/MigRelWizSystemPages.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/AppSessionSteps.h"
#include "tests/shell/RunningApp.h"
#include "tests/support/TestEnvironment.h"
#include "tools/schema/DatabaseSetup.h"
#include "tools/schema/OdbcIniRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
using appsteps::kReleaseMigration;
constexpr const char* kSection = "Release Migration";

using Texts = std::vector<std::string>;

std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class ReleaseMigrationApp : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* system : {"SYS1", "SYS2"}) {
            DatabaseSetup::CreateSqlite(DatabaseSetup::DefaultDataFolder(),
                                        {system, "", DatabaseSetup::LoginName()});
        }
        m_base = testenv::MakeTempDir("migrationapp");
        appsteps::WatchStatusWindow(m_app.GetMessageLog(), m_status);
    }

    std::string m_base;
    RunningApp<CEDIApp> m_app;
    CExecStatusDlg* m_status = nullptr;
};

// The wizard opened and cancelled on its path page: no window stays, the migration folder's control file
// is as it was and no result line is written.
TEST_F(ReleaseMigrationApp, CancelInTheWizardLeavesEverythingAsItWas) {
    const std::string folder = m_base + "/mig";
    fs::create_directories(folder);
    ASSERT_TRUE(WritePrivateProfileString(kSection, "Version", "040100", folder + "/VLClient.mig"));
    const std::string before = FileText(folder + "/VLClient.mig");
    m_app.whileRunning = [&](RunningApp<CEDIApp>& app) {
        app.GetProfile().WriteProfileString(kSection, "Last Path", folder);
        ScriptedDialogs scripts;
        std::vector<UINT> pages;
        scripts.On(0, [&](CWnd& window) {
            auto& wizard = dynamic_cast<CPropertySheet&>(window);
            pages.push_back(wizard.GetActivePage()->GetTemplateId());
            wizard.PressButton(PSBTN_NEXT);
            wizard.PressButton(PSBTN_NEXT);
            pages.push_back(wizard.GetActivePage()->GetTemplateId());
            wizard.PressButton(PSBTN_CANCEL);
        });
        app.GetMainFrame()->SendMessage(WM_COMMAND, kReleaseMigration);
        ui::ProcessPendingEvents();
        EXPECT_EQ(pages, (std::vector<UINT>{323, 335}));
        EXPECT_EQ(scripts.opened, std::vector<UINT>{0});
        EXPECT_EQ(app.GetMainFrame()->MDIGetActive(), nullptr);
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
        EXPECT_TRUE(m_status == nullptr ||
                    (!m_status->IsWindowVisible() && appsteps::StatusLines(*m_status).empty()));
    };
    RunProgram();
    EXPECT_EQ(FileText(folder + "/VLClient.mig"), before);
    EXPECT_EQ(fs::directory_iterator(folder)->path().filename(), "VLClient.mig");
}

// An export of SYS2 into a new folder: the folder is made on OK to 10911, the system is connected for the
// export and let go afterwards, its data sets are written and the result line says so.
TEST_F(ReleaseMigrationApp, AnExportChosenInTheWizardWritesTheSystemsData) {
    const std::string folder = m_base + "/new/mig";
    m_app.whileRunning = [&](RunningApp<CEDIApp>& app) {
        ScriptedDialogs scripts;
        scripts.On(0, [&](CWnd& window) {
            appsteps::AnswerMigrationExport(dynamic_cast<CPropertySheet&>(window), "SYS2", folder);
        });
        appsteps::LetLoginConnect(scripts);
        app.GetMainFrame()->SendMessage(WM_COMMAND, kReleaseMigration);
        ui::ProcessPendingEvents();
        ASSERT_NE(m_status, nullptr) << ::testing::PrintToString(app.BoxTexts());
        const Texts lines = appsteps::StatusLines(*m_status);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), "Exporting for release migration...");
        EXPECT_EQ(lines.back(), "Release migration completed") << ::testing::PrintToString(lines);
        // Connected for the migration alone, the system is let go again.
        EXPECT_EQ(app.GetAppState().CountObjects(CAppState::kindSystem, "SYS2"), 0);
        guitest::Screenshot(*m_status, "vlclient_release_migration_export");
    };
    RunProgram();
    const std::string control = folder + "/VLClient.mig";
    EXPECT_EQ(GetPrivateProfileString(kSection, "LDB 1 Name", "", control), "SYS2");
    EXPECT_EQ(GetPrivateProfileString(kSection, "LDB 1 Status", "", control), "Y");
    EXPECT_EQ(GetPrivateProfileString(kSection, "Count", "", control), "1");
    EXPECT_TRUE(fs::is_regular_file(folder + "/LDB1/Runtime/TPPROF.mig"));
    EXPECT_TRUE(fs::is_regular_file(folder + "/LDB1/Custtime/MAPHEAD.mig"));
}
} // namespace
