// CMainFrame, command 32837: the "Release Migration" wizard collects what to migrate; Finish hands it to
// the migration driver, which reports its progress and result in the Execution Status Window.
#include "shell/MainFrame.h"

#include "exchange/MigrateRelease.h"
#include "exchange/MigrationSystems.h"
#include "platform/ui/PropertySheet.h"
#include "services/RetryLoop.h"
#include "shell/EDIApp.h"
#include "shell/MigRelWizard.h"

namespace {
constexpr const char* kModule = "Mainfrm";
} // namespace

void CMainFrame::OnReleaseMigration() {
    CEDIApp* app = GetEDIApp();
    IMigrationSystems* systems = GetMigrationSystems();
    if (app == nullptr || systems == nullptr)
        return;
    try {
        CMigRelWizard wizard(app->GetConfigAgent().GetSystemList(), app->GetProfile(), this);
        if (!wizard.PrepareWizard() || wizard.DoModal() != INT_PTR(ID_WIZFINISH))
            return;
        CMigrateRelease migration(*systems);
        migration.Run(wizard.GetChoice());
    } catch (...) {
        ReportCurrentException(kModule, __LINE__);
    }
}
