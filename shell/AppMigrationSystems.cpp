#include "shell/AppMigrationSystems.h"

#include "core/EDILogicalDB.h"
#include "services/MessageLog.h"
#include "shell/EDIApp.h"

namespace {
constexpr const char* kModule = "Appmigsys";
constexpr UINT kSystemNotOpened = 12023;
} // namespace

CEDILogicalDB* CAppMigrationSystems::GetConfigDatabase() {
    CEDILogicalDB* configuration = m_app.GetConfigAgent().GetConfigDB();
    if (configuration == nullptr)
        GetMessageLog().ReportMessage(kModule, __LINE__, kSystemNotOpened,
                                      m_app.GetConfigAgent().GetConfigName());
    return configuration;
}

CEDILogicalDB* CAppMigrationSystems::AttachSystem(const std::string& name, BOOL& connectedHere) {
    connectedHere = FALSE;
    // An empty name would mean the system selected in the main frame, which the migration never chose.
    if (name.empty()) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kSystemNotOpened, name);
        return nullptr;
    }
    CEDILogicalDB* configuration = m_app.GetConfigAgent().GetConfigDB();
    if (m_app.GetAppState().CountObjects(CAppState::kindSystem, name) != 0 ||
        (configuration != nullptr && configuration->GetSystemName() == name))
        return m_app.OpenSystem(name);
    // Connecting registers the system in the application until the migration deletes it.
    CEDILogicalDB* system = m_app.OpenSystem(name);
    connectedHere = system != nullptr;
    return system;
}

void CAppMigrationSystems::ReleaseSystem(CEDILogicalDB* system) {
    delete system;
}
