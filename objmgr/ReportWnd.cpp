/*
 * Makes an MDI child that shows a report job in its client area and closes that job when the
 * window object goes. Open has to come before AttachJob, which sizes the engine's output by the
 * client area of a created window. Help requests are routed by the caption of the active window.
 */
#include "objmgr/ReportWnd.h"

#include "platform/report/ReportEngine.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/StandardIds.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowStyles.h"

IMPLEMENT_DYNAMIC(CReportWnd, CMDIChildWnd)

CReportWnd::CReportWnd(IReportEngine& engine) : m_engine(engine) {
    MapMessage(WM_COMMANDHELP, [this](WPARAM, LPARAM) -> LRESULT {
        WinHelp(kPreviewHelp, HELP_CONTEXT);
        return TRUE;
    });
    // F1 over the engine's own export and print dialogs opens their topics; elsewhere the application's
    // help, which asks this window for its topic.
    MapCommand(ID_HELP, [this] {
        const std::string active = GetActiveWindowText();
        if (active == kExportDialogCaption)
            WinHelp(kExportHelp, HELP_CONTEXT);
        else if (active == kPrintDialogCaption)
            WinHelp(kPrintHelp, HELP_CONTEXT);
        else if (CWinApp* app = AfxGetApp())
            app->OnHelp();
    });
}

CReportWnd::~CReportWnd() {
    // 0 means no job was attached; a job whose output or start failed is still closed here.
    if (m_nJob != 0)
        m_engine.CloseJob(m_nJob);
}

CReportWnd* CReportWnd::Open(IReportEngine& engine, const std::string& caption, DWORD style) {
    CWinApp* app = AfxGetApp();
    auto* mainFrame = app ? dynamic_cast<CMDIFrameWnd*>(app->m_pMainWnd) : nullptr;
    if (mainFrame == nullptr || !mainFrame->IsWindow())
        return nullptr;
    auto* window = new CReportWnd(engine);
    // Until the window stands, it is deleted here rather than by itself.
    window->m_bAutoDelete = FALSE;
    if (!window->Create(nullptr, caption, style, mainFrame)) {
        // Create can fail with a window already made, so that goes first; with auto-delete off the
        // object is still there for the delete below.
        if (window->IsWindow())
            window->DestroyWindow();
        delete window;
        return nullptr;
    }
    window->m_bAutoDelete = TRUE;
    window->ActivateFrame();
    return window;
}

BOOL CReportWnd::AttachJob(int job) {
    if (job == 0)
        return FALSE;
    // Stored before the first step that can fail, so the destructor closes the job even after
    // FALSE and the caller must not close it too.
    m_nJob = job;
    CRect client;
    GetClientRect(&client);
    if (!m_engine.OutputToWindow(job, client, WS_CHILD | WS_VISIBLE, this) || !m_engine.StartJob(job))
        return FALSE;
    m_pEngineWnd = m_engine.GetJobWindow(job);
    return TRUE;
}
