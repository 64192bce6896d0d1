// IReportRunner: what a stored object's detail print needs of the report manager, which stands a layer
// above: the layout file stored for a format name of the object type, and a run of a layout on a system.
// The program installs the application's report manager behind it.
#pragma once

#include "platform/base/Types.h"

#include <string>

class CEDILogicalDB;
struct PrinterSettings;

class IReportRunner {
public:
    virtual ~IReportRunner() = default;
    // The layout file of the first stored report of the type whose layout name is the text; empty when none.
    virtual std::string GetReportLayoutName(int objectType, const std::string& layoutName) = 0;
    // Runs the layout on the system with the record selection: printed on the printer (the default one when
    // none is given) when toPrinter, else previewed in a window titled windowTitle. FALSE after a report.
    virtual BOOL RunReport(const std::string& layoutFile, const std::string& selection, int objectType,
                           CEDILogicalDB* system, const std::string& windowTitle,
                           const PrinterSettings* printer, BOOL toPrinter) = 0;
};

// nullptr until the program installs its report manager: nothing can be printed then.
IReportRunner* GetReportRunner();
void SetReportRunner(IReportRunner* runner);
