// CReportManager: the program's one door to the report engine. It opens and closes the engine with the
// application, runs a layout against the database of a system (the engine reads through the link's own
// open connection, every table of the layout and of its subreports is pointed at the system's qualifier,
// and a record selection is spliced into the layout's statement), shows a prepared layout unchanged, and
// sends the result to a printer (or a PDF file) or to a preview window, CReportWnd. The generic detail
// layout is expanded for the object type before its job opens.
#pragma once

#include "platform/base/Object.h"
#include "platform/base/Types.h"

#include <memory>
#include <string>

class CEDILogicalDB;
class IReportConnection;
class IReportEngine;
struct PrinterSettings;
struct ReportLogOn;

class CReportManager : public CObject {
public:
    // The folder of the site's own layouts, beside the program.
    static constexpr const char* kLayoutFolder = "CRW/";
    // The driver under which the engine is lent the link's connection.
    static constexpr const char* kConnectionDriver = "PDSODBC.DLL";
    // The layout the "Detail Format" rows name by default: expanded for the object type printed.
    static constexpr const char* kGenericDetailLayout = "DETAIL.RPT";
    // A log-on value fills a field of 128 characters with its terminator.
    static constexpr std::size_t kMaxLogOnValue = 127;

    explicit CReportManager(IReportEngine& engine);

    // Sets the layout folder beside the running program and opens the engine; when it does not open, asks
    // 13001 whether to go on without reports (Yes: TRUE, and every later run reports that the engine is
    // off). FALSE ends the program's start-up.
    BOOL OpenEngine();
    // The same for the program file at programPath.
    BOOL OpenEngineFor(const std::string& programPath);
    BOOL CloseEngine();

    // Runs the layout (a name in the layout folder, else a built-in one) on the database of the system that
    // serves objectType with the selection spliced into its statement: printed when toPrinter (on the printer
    // given, else the default one), else previewed in a window titled windowTitle. FALSE after the engine's
    // reason; silently for an empty layout, no system, a missing or closed link or a job that did not open.
    BOOL RunReport(const std::string& layoutFile, const std::string& selection, int objectType,
                   CEDILogicalDB* system, const std::string& windowTitle, const PrinterSettings* printer,
                   BOOL toPrinter);
    // Prints or previews the layout as it stands: no log-on, locations or statement changes (a layout that
    // reads a prepared data file).
    BOOL ShowLayout(const std::string& layoutFile, const std::string& windowTitle,
                    const PrinterSettings* printer, BOOL toPrinter);
    // The same for a layout that reads a data file the program wrote at dataFile.
    BOOL ShowLayout(const std::string& layoutFile, const std::string& dataFile,
                    const std::string& windowTitle, const PrinterSettings* printer, BOOL toPrinter);
    // Whether the layout reads a data file the program prepares rather than tables of a database.
    BOOL ReadsDataFile(const std::string& layoutFile) const;
    // Reports the engine's last error of the job with 13002 when it has one; the returned text is empty.
    std::string GetEngineError(int job);

    const std::string& GetLayoutFolder() const { return m_strLayoutFolder; }
    IReportEngine& GetEngine() { return m_engine; }

private:
    BOOL CheckEngine(const std::string& layoutFile);
    int OpenLayoutJob(const std::string& layoutFile, int objectType);
    BOOL PointTables(int job, const ReportLogOn& logOn, const std::string& qualifier, BOOL checked);
    BOOL SetUpJob(int job, const std::string& selection, int objectType, CEDILogicalDB* system,
                  const std::shared_ptr<IReportConnection>& connection);
    BOOL Output(int job, const std::string& windowTitle, const PrinterSettings* printer, BOOL toPrinter);
    BOOL FailJob(int job);

    IReportEngine& m_engine;
    std::string m_strLayoutFolder;
    BOOL m_bEngineOpen = FALSE;
};
