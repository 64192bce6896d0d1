// CMainFrame: opening an import file, and importing a file as one object into a system.
#include "core/EDILogicalDB.h"
#include "exchange/EIFile.h"
#include "objmgr/EDIObManager.h"
#include "platform/base/StrUtil.h"
#include "services/MessageLog.h"
#include "shell/ConfigAgent.h"
#include "shell/EDIApp.h"
#include "shell/MainFrame.h"
#include "shell/SelectSystemDlg.h"
#include "standards/XmlDtdKinds.h"

namespace {
constexpr const char* kDtdExtension = "dtd";
} // namespace

void CMainFrame::OnOpenImportFile() {
    if (m_bImporting)
        return;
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
    if (m_bImporting || app == nullptr || agent == nullptr) {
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
    // A DTD file enters the system as one XML DTD object: its dialog names it, its rows hold the text.
    m_bImporting = TRUE;
    if (CEDILogicalDB* system = app->OpenSystem(systemName)) {
        CEDIObManager manager;
        manager.m_bAutoDelete = FALSE;
        if (manager.Init(system, dtdkind::kDtd, nullptr))
            manager.ImportObjectFile(&file, file.GetPath());
    }
    m_bImporting = FALSE;
    file.Close();
}

void CMainFrame::OnClose() {
    // Closing would destroy the documents and the system under the running import.
    if (m_bImporting)
        return;
    CMDIFrameWnd::OnClose();
}
