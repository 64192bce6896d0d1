#include "shell/AppObManagerHost.h"

#include "editor/EDIEditTabView.h"
#include "objmgr/EDIObManager.h"
#include "objmgr/Query.h"
#include "services/MessageLog.h"
#include "shell/EDIApp.h"
#include "shell/EDIEditFrame.h"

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

BOOL CAppObManagerHost::OpenListWindow(CEDILogicalDB* system, std::vector<std::unique_ptr<CQuery>> queries,
                                       int listKind, const std::string& title) {
    return m_app.OpenListWindow(system, std::move(queries), listKind, title);
}

int CAppObManagerHost::RunPrinterSetup(PrinterSettings&) {
    ReportNotAvailable();
    return IDCANCEL;
}
