// CReportWnd: the preview window of a report: an MDI child that holds one started job of the report engine
// and shows the engine's window of it in its client area. The window owns its job: closing the window
// closes the job.
#pragma once

#include "platform/ui/MDIChildWnd.h"

#include <string>

class IReportEngine;

class CReportWnd : public CMDIChildWnd {
    DECLARE_DYNAMIC(CReportWnd)

public:
    // Help contexts: the preview, and the export and print dialogs shown over it.
    static constexpr DWORD kPreviewHelp = 0x10001;
    static constexpr DWORD kExportHelp = 0x10002;
    static constexpr DWORD kPrintHelp = 0x27008;
    static constexpr const char* kExportDialogCaption = "Export";
    static constexpr const char* kPrintDialogCaption = "Print";

    explicit CReportWnd(IReportEngine& engine);
    ~CReportWnd() override;

    // The preview window with the caption, as an MDI child of the main frame; nullptr when it cannot be made.
    static CReportWnd* Open(IReportEngine& engine, const std::string& caption, DWORD style);

    // Takes the job over and shows it: its output to this window, the job started, the engine's window
    // kept. FALSE for job 0 or when a step fails (the job is this window's all the same).
    BOOL AttachJob(int job);
    int GetJob() const { return m_nJob; }
    // The engine's window inside this one; nullptr until the job has started.
    CWnd* GetEngineWindow() const { return m_pEngineWnd; }

private:
    IReportEngine& m_engine;
    int m_nJob = 0;
    CWnd* m_pEngineWnd = nullptr;
};
