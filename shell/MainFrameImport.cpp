// CMainFrame: opening an import file, and importing a file as one object into a system.
#include "core/EDILogicalDB.h"
#include "exchange/EIFile.h"
#include "platform/base/StrUtil.h"
#include "services/MessageLog.h"
#include "shell/ConfigAgent.h"
#include "shell/EDIApp.h"
#include "shell/MainFrame.h"
#include "shell/SelectSystemDlg.h"

namespace {
constexpr const char* kModule = "Mainfrm";
constexpr UINT kCommandUnavailable = 12037;
constexpr const char* kDtdExtension = "dtd";
} // namespace

void CMainFrame::OnOpenImportFile() {
    auto file = std::make_unique<CEIFile>();
    if (!file->SelectAndOpenImport())
        return;
    if (!str::EqualsNoCase(file->GetExtension(), kDtdExtension)) {
        if (CEDIApp* app = GetEDIApp())
            app->OpenImportFileTree(std::move(file));
        return;
    }
    ImportFileIntoSystem(*file);
}

void CMainFrame::ImportFileIntoSystem(CEIFile& file) {
    CEDIApp* app = GetEDIApp();
    const CConfigAgent* agent = GetShellDialogHost().agent;
    std::string systemName;
    if (app == nullptr || agent == nullptr) {
        file.Close();
        return;
    }
    try {
        if (agent->GetSystemList().size() == 1) {
            GetSelectedProject(systemName);
        } else {
            CSelectSystemDlg dialog(this);
            if (!dialog.ChooseInstalledSystem()) {
                file.Close();
                return;
            }
            systemName = dialog.m_strSelectedSystem;
        }
    } catch (...) {
        CMessageLog::ReportOutOfMemory();
        file.Close();
        return;
    }
    // The XML DTD kind takes a DTD file into the system as one object once it is there.
    if (app->OpenSystem(systemName) != nullptr)
        GetMessageLog().ReportMessage(kModule, __LINE__, kCommandUnavailable, "Importing an XML DTD file");
    file.Close();
}
