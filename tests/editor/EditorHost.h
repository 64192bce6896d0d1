// The application's side of the editors in the editor tests: their document template in a main frame,
// installed as the object managers' host while it lives.
#pragma once

#include "editor/EDIEditTabView.h"
#include "objmgr/EDIObManager.h"
#include "objmgr/ObManagerHost.h"
#include "objmgr/Query.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/WinApp.h"
#include "shell/EDIEditFrame.h"
#include "tests/shell/TestMainFrame.h"

#include <memory>
#include <string>
#include <vector>

// Lets object managers under test open real editors without the application's own shell. The
// constructor builds the main frame, registers a template that ties document, frame and tab view
// together, and announces itself as host last, when the template is ready to be asked for. The
// destructor withdraws the host first, then destroys the frame and drains pending events while
// m_app still exists. Requests for a list window or printer setup are declined.
class EditorHost : public IObManagerHost {
public:
    EditorHost() {
        m_main = CreateTestMainFrame(m_app);
        m_template = new CMultiDocTemplate(6, RUNTIME_CLASS(CEDIObManager), RUNTIME_CLASS(CEDIEditFrame),
                                           RUNTIME_CLASS(CEDIEditTabView));
        m_app.AddDocTemplate(m_template);
        SetObManagerHost(this);
    }
    ~EditorHost() override {
        SetObManagerHost(nullptr);
        m_main->DestroyWindow();
        ui::ProcessPendingEvents();
    }
    CDocTemplate* GetEditorTemplate() override { return m_template; }
    BOOL OpenListWindow(CEDILogicalDB*, std::vector<std::unique_ptr<CQuery>>, int,
                        const std::string&) override {
        return FALSE;
    }
    int RunPrinterSetup(PrinterSettings&) override { return IDCANCEL; }

private:
    CWinApp m_app;
    CMDIFrameWnd* m_main = nullptr;
    CMultiDocTemplate* m_template = nullptr;
};
