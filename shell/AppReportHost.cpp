/*
 * Connects stored reports to the application: recordsets are opened and closed through the same
 * configuration agent, and report runs go to the application's report manager. The agent and the
 * manager are fetched from the application on each call, so nothing here goes stale when they
 * change.
 */
#include "shell/AppReportHost.h"

#include "objmgr/Report.h"
#include "objmgr/ReportManager.h"
#include "shell/EDIApp.h"

CReportManager* CAppReportHost::GetReportManager() {
    return m_app.GetReportManager();
}

CEDIObSet* CAppReportHost::OpenReportSet(int reportType, const std::string& reportName) {
    return m_app.GetConfigAgent().OpenReportSet(reportType, reportName);
}

CEDIObSet* CAppReportHost::OpenListDocSet(const std::string& documentName) {
    return m_app.GetConfigAgent().OpenListDocSet(documentName);
}

void CAppReportHost::CloseRecordset(CEDIObSet* set) {
    m_app.GetConfigAgent().CloseRecordset(set);
}

CEDILogicalDB* CAppReportHost::GetConfigDB() {
    return m_app.GetConfigAgent().GetConfigDB();
}

CEDILogicalDB* CAppReportHost::OpenSelectedSystem() {
    // The empty name stands for the system selected in the main frame.
    return m_app.OpenSystem("");
}

std::string CAppReportHost::GetReportLayoutName(int objectType, const std::string& layoutName) {
    // The leading :: picks the free function; without it the method would call itself without end.
    return ::GetReportLayoutName(objectType, layoutName);
}

BOOL CAppReportHost::RunReport(const std::string& layoutFile, const std::string& selection, int objectType,
                               CEDILogicalDB* system, const std::string& windowTitle,
                               const PrinterSettings* printer, BOOL toPrinter) {
    CReportManager* manager = m_app.GetReportManager();
    // The null test comes first, so a missing manager yields FALSE and is never called.
    return manager != nullptr &&
           manager->RunReport(layoutFile, selection, objectType, system, windowTitle, printer, toPrinter);
}
