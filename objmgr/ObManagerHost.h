// IObManagerHost: what the object manager needs of the application object: the editor document template
// its editor frames come from, the list window that shows usages and notes, the printer setup dialog and
// the system an export to another system goes to.
// The application installs its implementation; without one the manager opens no windows and says so.
#pragma once

#include "platform/base/Types.h"

#include <memory>
#include <string>
#include <vector>

class CDocTemplate;
class CEDILogicalDB;
class CQuery;
struct PrinterSettings;

class IObManagerHost {
public:
    virtual ~IObManagerHost() = default;
    // The application's editor template (template 1), made on first use; nullptr when there is none.
    virtual CDocTemplate* GetEditorTemplate() = 0;
    // Opens a list window of a system with one tab per query (the window takes them over), the tab of the
    // list kind current, under the title. FALSE after a report.
    virtual BOOL OpenListWindow(CEDILogicalDB* system, std::vector<std::unique_ptr<CQuery>> queries,
                                int listKind, const std::string& title) = 0;
    // The printer setup dialog: IDOK with the chosen printer in settings, anything else to print nothing.
    virtual int RunPrinterSetup(PrinterSettings& settings) = 0;
    // The system objects of the source are copied to, chosen in dialog 288 (at once when there is only one
    // other) and opened; nullptr when there is no other system, the user cancelled or it did not open. A
    // host without systems offers none.
    virtual CEDILogicalDB* ChooseTargetSystem(CEDILogicalDB& source);
};

// nullptr until the application installs its host.
IObManagerHost* GetObManagerHost();
void SetObManagerHost(IObManagerHost* host);
