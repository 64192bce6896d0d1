// CAppObManagerHost: the application's side of the object manager. Editors open in frames of the
// application's editor template, usage and notes lists in its list windows, and the printer of a batch
// print is chosen in the printer setup dialog (a printer, or a PDF file).
#pragma once

#include "objmgr/ObManagerHost.h"

class CEDIApp;

class CAppObManagerHost : public IObManagerHost {
public:
    explicit CAppObManagerHost(CEDIApp& app) : m_app(app) {}

    CDocTemplate* GetEditorTemplate() override;
    BOOL OpenListWindow(CEDILogicalDB* system, std::vector<std::unique_ptr<CQuery>> queries, int listKind,
                        const std::string& title) override;
    int RunPrinterSetup(PrinterSettings& settings) override;

private:
    CEDIApp& m_app;
};
