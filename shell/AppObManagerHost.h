// CAppObManagerHost: the application's side of the object manager. Editors open in frames of the
// application's editor template and usage and notes lists in its list windows; the printer of a batch
// print is chosen in the printer setup dialog (a printer, or a PDF file); the target of an export to another
// system is picked in dialog 288 and opened as the program opens systems.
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
    CEDILogicalDB* ChooseTargetSystem(CEDILogicalDB& source) override;

private:
    CEDIApp& m_app;
};
