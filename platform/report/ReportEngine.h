// IReportEngine: the report engine as the report manager drives it. Each operation is one role of the
// engine: jobs opened on layouts, the tables of a job (log-on values and locations), its statement, its
// sections and subreports, its title, and its output to a window or a printer. A job is a small positive
// number, 0 for none; a subreport opened as a job is closed like one. Results are TRUE/FALSE; the reason of
// a failure is the job's error text.
#pragma once

#include "platform/base/Types.h"
#include "platform/odbc/Odbc.h"
#include "platform/ui/Geometry.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CWnd;

// The log-on values of a table: the data source (server) name, database name, user ID and password.
struct ReportLogOn {
    std::string server;
    std::string database;
    std::string user;
    std::string password;
};

// An ODBC connection the program already has open, lent to the engine so that it reads through it and
// never logs on a second time. The program's link notes each statement and runs it with the connection
// unable to write.
class IReportConnection {
public:
    virtual ~IReportConnection() = default;
    // The data source name the connection is known by; tables whose log-on names it read through it.
    virtual std::string GetDataSourceName() const = 0;
    virtual HDBC GetHandle() const = 0;
    // Notes the statement and runs `execute`, which executes it on the connection, read-only. Throws the
    // database's exception when that cannot be arranged.
    virtual void RunReadOnly(const std::string& statement, const std::function<void()>& execute) = 0;
};

class IReportEngine {
public:
    // The sections of a job: the subreports stand in the details section.
    static constexpr int kPageHeaderSection = 1000;
    static constexpr int kDetailsSection = 3000;
    static constexpr int kPageFooterSection = 5000;

    virtual ~IReportEngine() = default;

    virtual BOOL OpenEngine() = 0;
    virtual void CloseEngine() = 0;
    // A job on the layout file at path (a site's file in the folder, else the built-in of that name).
    virtual int OpenJob(const std::string& path) = 0;
    // A job on a layout the program prepared itself; name stands for the layout in messages.
    virtual int OpenPreparedJob(const std::string& name, const std::string& layoutText) = 0;
    virtual BOOL CloseJob(int job) = 0;
    // Reads the data and produces the output chosen for the job.
    virtual BOOL StartJob(int job) = 0;
    // The output goes to a window of the engine inside parent, at rect with the style.
    virtual BOOL OutputToWindow(int job, const CRect& rect, DWORD style, CWnd* parent) = 0;
    // The engine's window of the job once it has started in a window; nullptr before.
    virtual CWnd* GetJobWindow(int job) = 0;
    virtual int GetErrorCode(int job) = 0;
    virtual std::string GetErrorText(int job) = 0;
    // The output goes to the printer selected for the job (the default printer when none was).
    virtual BOOL OutputToPrinter(int job, int copies) = 0;
    // device "PDF" writes a PDF file named by port; any other device is a printer of that name. The device
    // mode holds the page layout and copies (PrinterDeviceMode).
    virtual BOOL SelectPrinter(int job, const std::string& driver, const std::string& device,
                               const std::string& port, const std::vector<BYTE>& deviceMode) = 0;
    virtual void SetTitle(int job, const std::string& title) = 0;
    // The job's layout reads its data file from path instead of beside the layout (a file the program
    // prepared in a folder of its own). FALSE when the layout reads no data file.
    virtual BOOL SetDataFile(int job, const std::string& path) = 0;

    virtual int GetTableCount(int job) = 0;
    virtual BOOL GetTableLogOn(int job, int table, ReportLogOn& logOn) = 0;
    virtual BOOL SetTableLogOn(int job, int table, const ReportLogOn& logOn, BOOL propagate) = 0;
    virtual BOOL GetTableLocation(int job, int table, std::string& location) = 0;
    virtual BOOL SetTableLocation(int job, int table, const std::string& location) = 0;
    virtual BOOL GetStatement(int job, std::string& statement) = 0;
    virtual BOOL SetStatement(int job, const std::string& statement) = 0;
    // Lends the engine an open connection under the driver's name; the engine keeps it only while the
    // caller does.
    virtual BOOL LogOnConnection(const std::string& driver,
                                 const std::shared_ptr<IReportConnection>& connection) = 0;

    virtual int GetSectionCount(int job) = 0;
    virtual int GetSectionCode(int job, int section) = 0;
    virtual int GetSubreportCount(int job, int sectionCode) = 0;
    virtual DWORD GetSubreport(int job, int sectionCode, int index) = 0;
    virtual BOOL GetSubreportInfo(int job, DWORD subreport, std::string& name) = 0;
    virtual int OpenSubreport(int job, const std::string& name) = 0;
};

// The program's engine, installed by its composition root; nullptr before.
IReportEngine* GetReportEngine();
void SetReportEngine(IReportEngine* engine);
