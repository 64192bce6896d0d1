// CAppObManagerHost: the application's side of the object manager. Editors open in frames of the
// application's editor template and usage and notes lists in its list windows; the target of an export to
// another system is picked in dialog 288 and opened as the program opens systems; the printer setup belongs
// to the report engine, which this version does not offer to the manager, so it says so.
#pragma once

#include "objmgr/ObManagerHost.h"

class CEDIApp;

class CAppObManagerHost : public IObManagerHost {
public:
    explicit CAppObManagerHost(CEDIApp& app) : m_app(app) {}

    CDocTemplate* GetEditorTemplate() override;
    BOOL OpenListWindow(CEDILogicalDB* system, std::vector<std::unique_ptr<CQuery>> queries, int listKind,
                        const std::string& title) override;
    // Reports that the function is not available and answers IDCANCEL, so nothing is printed.
    int RunPrinterSetup(PrinterSettings& settings) override;
    CEDILogicalDB* ChooseTargetSystem(CEDILogicalDB& source) override;

private:
    CEDIApp& m_app;
};
