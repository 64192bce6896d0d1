// CReportEngine: the program's report engine. A job holds a layout (read from the layout folder or built
// in, or prepared by the program), the log-on values and locations of its tables, its statement and title,
// and where its output goes. Starting a job reads its rows through the connection the program lent for
// its tables' data source (never through a connection of its own), reads each subreport's rows per row of
// the report with the subreport's statement prepared once, and then prints the pages (to a printer, or to a
// PDF file) or shows them in a preview window inside the window given.
#pragma once

#include "platform/report/ReportEngine.h"

#include <map>
#include <memory>
#include <string>

class CReportEngine : public IReportEngine {
public:
    CReportEngine();
    ~CReportEngine() override;

    BOOL OpenEngine() override;
    void CloseEngine() override;
    int OpenJob(const std::string& path) override;
    int OpenPreparedJob(const std::string& name, const std::string& layoutText) override;
    BOOL CloseJob(int job) override;
    BOOL StartJob(int job) override;
    BOOL OutputToWindow(int job, const CRect& rect, DWORD style, CWnd* parent) override;
    CWnd* GetJobWindow(int job) override;
    int GetErrorCode(int job) override;
    std::string GetErrorText(int job) override;
    BOOL OutputToPrinter(int job, int copies) override;
    BOOL SelectPrinter(int job, const std::string& driver, const std::string& device, const std::string& port,
                       const std::vector<BYTE>& deviceMode) override;
    void SetTitle(int job, const std::string& title) override;
    BOOL SetDataFile(int job, const std::string& path) override;
    int GetTableCount(int job) override;
    BOOL GetTableLogOn(int job, int table, ReportLogOn& logOn) override;
    BOOL SetTableLogOn(int job, int table, const ReportLogOn& logOn, BOOL propagate) override;
    BOOL GetTableLocation(int job, int table, std::string& location) override;
    BOOL SetTableLocation(int job, int table, const std::string& location) override;
    BOOL GetStatement(int job, std::string& statement) override;
    BOOL SetStatement(int job, const std::string& statement) override;
    BOOL LogOnConnection(const std::string& driver,
                         const std::shared_ptr<IReportConnection>& connection) override;
    int GetSectionCount(int job) override;
    int GetSectionCode(int job, int section) override;
    int GetSubreportCount(int job, int sectionCode) override;
    DWORD GetSubreport(int job, int sectionCode, int index) override;
    BOOL GetSubreportInfo(int job, DWORD subreport, std::string& name) override;
    int OpenSubreport(int job, const std::string& name) override;

    struct Job;

private:
    Job* FindJob(int job);
    int AddJob(std::unique_ptr<Job> job);
    BOOL Fail(Job& job, const std::string& text);

    BOOL m_bOpen = FALSE;
    int m_nextJob = 1;
    std::map<int, std::unique_ptr<Job>> m_jobs;
    std::map<std::string, std::weak_ptr<IReportConnection>> m_connections;
};
