#include "shell/AppObManagerHost.h"

#include "editor/EDIEditTabView.h"
#include "objmgr/EDIObManager.h"
#include "shell/EDIApp.h"
#include "shell/EDIEditFrame.h"
#include "shell/MessageLog.h"

#include <array>

namespace {
constexpr const char* kModule = "Main";
constexpr UINT kNotAvailable = 11599;

// The application makes its templates from class names, and nothing else in the program names the
// editor's classes: this table is what links them in, so it is kept though nothing reads it.
[[gnu::used]] const std::array kEditorClasses = {RUNTIME_CLASS(CEDIObManager), RUNTIME_CLASS(CEDIEditFrame),
                                                 RUNTIME_CLASS(CEDIEditTabView)};

BOOL ReportNotAvailable() {
    GetMessageLog().ReportMessage(kModule, __LINE__, kNotAvailable);
    return FALSE;
}
} // namespace

CDocTemplate* CAppObManagerHost::GetEditorTemplate() {
    return m_app.GetDocTemplate(CEDIApp::editorTemplate);
}

// The usage and notes lists arrive as names without the queries a list window runs.
BOOL CAppObManagerHost::OpenListWindow(CEDILogicalDB*, const std::vector<std::string>&, int,
                                       const std::string&) {
    return ReportNotAvailable();
}

int CAppObManagerHost::RunPrinterSetup(PrinterSettings&) {
    ReportNotAvailable();
    return IDCANCEL;
}
