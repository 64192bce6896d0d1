// CAppReportHost: the application's side of reports. Stored reports read TReport and the list windows'
// TListDoc through the configuration agent, run on the system selected in the main frame or on the
// configuration database, and reach the application's report manager, which also serves the detail print
// of every stored object.
#pragma once

#include "core/ReportRunner.h"
#include "objmgr/ReportHost.h"

class CEDIApp;

class CAppReportHost : public IReportHost, public IReportRunner {
public:
    explicit CAppReportHost(CEDIApp& app) : m_app(app) {}

    CReportManager* GetReportManager() override;
    CEDIObSet* OpenReportSet(int reportType, const std::string& reportName) override;
    CEDIObSet* OpenListDocSet(const std::string& documentName) override;
    void CloseRecordset(CEDIObSet* set) override;
    CEDILogicalDB* GetConfigDB() override;
    CEDILogicalDB* OpenSelectedSystem() override;

    std::string GetReportLayoutName(int objectType, const std::string& layoutName) override;
    // FALSE without a report manager (before start-up made it, or after exit closed it).
    BOOL RunReport(const std::string& layoutFile, const std::string& selection, int objectType,
                   CEDILogicalDB* system, const std::string& windowTitle, const PrinterSettings* printer,
                   BOOL toPrinter) override;

private:
    CEDIApp& m_app;
};
