// The application object with its object-manager host, run on the embedded default: a displayed field
// label opened through the object manager shows in an editor frame inside the main frame, and the
// manager's printer setup is the print dialog, whose Cancel prints nothing.
#include "shell/AppObManagerHost.h"

#include "core/EDILogicalDB.h"
#include "editor/CtlTabCtrl.h"
#include "editor/CustomTabPageGeneral.h"
#include "editor/EDIEditTabView.h"
#include "objmgr/EDIObManager.h"
#include "platform/odbc/Database.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/PrintDialog.h"
#include "shell/EDIApp.h"
#include "shell/EDIEditFrame.h"
#include "shell/MainFrame.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/RunningApp.h"
#include "tools/schema/DatabaseSetup.h"
#include "tools/schema/OdbcIniRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {
constexpr int kDisplayedLabel = 7;

// Opens the stored object through a manager as a list window's Open action does; the editor frame then
// owns the manager.
CEDIObManager* OpenThroughManager(CEDILogicalDB* system, int kind, const std::string& key) {
    auto manager = std::make_unique<CEDIObManager>();
    if (!manager->Init(system, kind, nullptr) || !manager->InitSelectionKeys(nullptr, nullptr, FALSE) ||
        !manager->AddSelection({&key}) || !manager->OnOpenDocument(nullptr))
        return nullptr;
    return manager.release();
}
} // namespace

class AppObManagerHostTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        DatabaseSetup::CreateSqlite(DatabaseSetup::DefaultDataFolder(),
                                    {"Local", "", DatabaseSetup::LoginName()});
        CDatabase config;
        config.OpenEx(std::string("DSN=") + kConfigDsn);
        config.ExecuteSQL("INSERT INTO EDISCRN (KEYNAME, DATA, SCREEN, LOGLOCK) "
                          "VALUES ('PARTNERNAME', 'Partner', 'Partner', '')");
        config.Close();
    }
};

TEST_F(AppObManagerHostTest, ADisplayedLabelOpensInAnEditorFrameInsideTheMainFrame) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        CMainFrame* main = app.GetMainFrame();
        ASSERT_NE(main, nullptr);
        CEDIObManager* manager =
            OpenThroughManager(app.GetConfigAgent().GetConfigDB(), kDisplayedLabel, "PARTNERNAME");
        ASSERT_NE(manager, nullptr) << ::testing::PrintToString(app.BoxTexts());
        ui::ProcessPendingEvents();

        auto* frame = dynamic_cast<CEDIEditFrame*>(main->MDIGetActive());
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->GetActiveDocument(), manager);
        EXPECT_EQ(manager->GetDocTemplate(), app.GetDocTemplate(CEDIApp::editorTemplate));
        EXPECT_EQ(manager->GetTitle(), std::string(kConfigDsn) + " - Customize - PARTNERNAME");
        auto* view = dynamic_cast<CEDIEditTabView*>(frame->GetActiveView());
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->GetPageCount(), 1);
        EXPECT_EQ(view->GetTabCtrl()->GetItemText(0), "General");
        auto* page = dynamic_cast<CCustomTabPageGeneral*>(view->GetPage(0));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->GetLabelEdit().GetWindowText(), "Partner");
        EXPECT_FALSE(guitest::Screenshot(*main, "vlclient_displayed_label_editor").empty());

        // Printing asks the printer setup first; cancelled, nothing is printed and nothing is said.
        ScriptedDialogs dialogs;
        dialogs.On(kPrintDialogScriptId,
                   [](CWnd& dialog) { dynamic_cast<CPrintDialog&>(dialog).EndDialog(IDCANCEL); });
        EXPECT_TRUE(manager->PrintSelected(TRUE, nullptr));
        EXPECT_EQ(dialogs.opened, std::vector<UINT>{kPrintDialogScriptId});
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
    };
    EXPECT_EQ(RunProgram(), 0);
}
