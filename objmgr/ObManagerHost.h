// IObManagerHost: what the object manager needs of the application object: the editor document template
// its editor frames come from, the list window that shows usages and notes, and the printer setup dialog.
// The application installs its implementation; without one the manager opens no windows and says so.
#pragma once

#include "platform/base/Types.h"

#include <string>
#include <vector>

class CDocTemplate;
class CEDILogicalDB;
struct PrinterSettings;

class IObManagerHost {
public:
    virtual ~IObManagerHost() = default;
    // The application's editor template (template 1), made on first use; nullptr when there is none.
    virtual CDocTemplate* GetEditorTemplate() = 0;
    // Opens a list window over the usage queries of a system under the title. FALSE after a report.
    virtual BOOL OpenListWindow(CEDILogicalDB* system, const std::vector<std::string>& usages, int listKind,
                                const std::string& title) = 0;
    // The printer setup dialog: IDOK with the chosen printer in settings, anything else to print nothing.
    virtual int RunPrinterSetup(PrinterSettings& settings) = 0;
};

// nullptr until the application installs its host.
IObManagerHost* GetObManagerHost();
void SetObManagerHost(IObManagerHost* host);
