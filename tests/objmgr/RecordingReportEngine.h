// A report engine that records the operations the report manager asks of it, each as one line with its
// job and arguments (the counts it is asked for are answers, not steps, and are left out). Job 1 is the
// report, job 2 each subreport; the tables, the statement, the subreports of the details section and the
// operation that fails are set by the test.
#pragma once

#include "platform/report/ReportEngine.h"

#include <string>
#include <vector>

class RecordingReportEngine : public IReportEngine {
public:
    std::vector<std::string> calls;
    std::vector<ReportLogOn> logOns; // every log-on record set, in order
    BOOL opens = TRUE;
    std::vector<std::string> locations = {"OLDQUAL.EDIMAP"};
    std::vector<std::string> subreportLocations = {"OLDQUAL.EDIMAPAPPLCNTL"};
    int subreports = 1;
    std::string statement = "SELECT EDIMAP.MAPID FROM EDIMAP\r\nORDER BY\r\nEDIMAP.MAPID";
    std::string failing;   // the operation that answers FALSE (or job 0)
    std::string errorText; // the job's error text

    BOOL OpenEngine() override { return Step("OpenEngine") && opens; }
    void CloseEngine() override { calls.push_back("CloseEngine"); }
    int OpenJob(const std::string& path) override { return Step("OpenJob " + path) ? 1 : 0; }
    int OpenPreparedJob(const std::string& name, const std::string&) override {
        return Step("OpenPreparedJob " + name) ? 1 : 0;
    }
    BOOL CloseJob(int job) override { return Step("CloseJob", job); }
    BOOL StartJob(int job) override { return Step("StartJob", job); }
    BOOL OutputToWindow(int job, const CRect&, DWORD, CWnd*) override { return Step("OutputToWindow", job); }
    CWnd* GetJobWindow(int) override { return nullptr; }
    int GetErrorCode(int job) override { return Step("GetErrorCode", job) ? 0 : 1; }
    std::string GetErrorText(int job) override {
        Step("GetErrorText", job);
        return errorText;
    }
    BOOL OutputToPrinter(int job, int) override { return Step("OutputToPrinter", job); }
    BOOL SelectPrinter(int job, const std::string&, const std::string& device, const std::string& port,
                       const std::vector<BYTE>&) override {
        return Step("SelectPrinter", job, device + " " + port);
    }
    void SetTitle(int job, const std::string& title) override { Step("SetTitle", job, title); }
    BOOL SetDataFile(int job, const std::string& path) override { return Step("SetDataFile", job, path); }
    int GetTableCount(int job) override { return int(Tables(job).size()); }
    BOOL GetTableLogOn(int job, int table, ReportLogOn& logOn) override {
        logOn = {"template server", "template database", "template user", "template password"};
        return Step("GetTableLogOn", job, std::to_string(table));
    }
    BOOL SetTableLogOn(int job, int table, const ReportLogOn& logOn, BOOL) override {
        logOns.push_back(logOn);
        return Step("SetTableLogOn", job, std::to_string(table));
    }
    BOOL GetTableLocation(int job, int table, std::string& location) override {
        location = Tables(job)[std::size_t(table)];
        return Step("GetTableLocation", job, std::to_string(table));
    }
    BOOL SetTableLocation(int job, int table, const std::string& location) override {
        return Step("SetTableLocation", job, std::to_string(table) + " " + location);
    }
    BOOL GetStatement(int job, std::string& text) override {
        text = statement;
        return Step("GetStatement", job);
    }
    BOOL SetStatement(int job, const std::string& text) override { return Step("SetStatement", job, text); }
    BOOL LogOnConnection(const std::string& driver,
                         const std::shared_ptr<IReportConnection>& connection) override {
        return Step("LogOnConnection " + driver + " " + connection->GetDataSourceName());
    }
    int GetSectionCount(int) override { return 3; }
    int GetSectionCode(int, int section) override { return (section + 1) * kPageHeaderSection; }
    int GetSubreportCount(int, int sectionCode) override {
        return sectionCode == kDetailsSection ? subreports : 0;
    }
    DWORD GetSubreport(int, int, int index) override { return DWORD(0x100 + index); }
    BOOL GetSubreportInfo(int job, DWORD subreport, std::string& name) override {
        name = "Sub" + std::to_string(subreport - 0x100);
        return Step("GetSubreportInfo", job, name);
    }
    int OpenSubreport(int job, const std::string& name) override {
        return Step("OpenSubreport", job, name) ? 2 : 0;
    }

private:
    const std::vector<std::string>& Tables(int job) const {
        return job == 2 ? subreportLocations : locations;
    }
    // Records the step; FALSE when it is the failing one.
    BOOL Step(const std::string& operation, int job = 0, const std::string& detail = {}) {
        std::string line = operation;
        if (job != 0)
            line += " " + std::to_string(job);
        if (!detail.empty())
            line += " " + detail;
        calls.push_back(line);
        return operation.rfind(failing, 0) != 0 || failing.empty() ? TRUE : FALSE;
    }
};
