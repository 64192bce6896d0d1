#include "shell/AppObManagerHost.h"

#include "core/EDILogicalDB.h"
#include "objmgr/Query.h"
#include "services/MessageLog.h"
#include "shell/EDIApp.h"
#include "shell/SelectSystemDlg.h"

namespace {
constexpr const char* kModule = "Main";
constexpr UINT kNotAvailable = 11599;

BOOL ReportNotAvailable() {
    GetMessageLog().ReportMessage(kModule, __LINE__, kNotAvailable);
    return FALSE;
}
} // namespace

CDocTemplate* CAppObManagerHost::GetEditorTemplate() {
    return m_app.GetDocTemplate(CEDIApp::editorTemplate);
}

BOOL CAppObManagerHost::OpenListWindow(CEDILogicalDB* system, std::vector<std::unique_ptr<CQuery>> queries,
                                       int listKind, const std::string& title) {
    return m_app.OpenListWindow(system, std::move(queries), listKind, title);
}

int CAppObManagerHost::RunPrinterSetup(PrinterSettings&) {
    ReportNotAvailable();
    return IDCANCEL;
}

CEDILogicalDB* CAppObManagerHost::ChooseTargetSystem(CEDILogicalDB& source) {
    CSelectSystemDlg dialog;
    dialog.m_strCurrentSystem = source.GetSystemName();
    if (!dialog.ChooseTargetSystem())
        return nullptr;
    return m_app.OpenSystem(dialog.m_strSelectedSystem);
}
