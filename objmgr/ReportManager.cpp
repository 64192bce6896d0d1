/*
 * Turns a layout file, a selection and a system into a job of the report engine, then prints it or
 * shows it in a preview window. The engine has to be opened first, which also sets the folder that
 * layout paths are built from. RunReport opens the job, SetUpJob binds it to the system's database
 * and adds the selection, and Output sends it out; the ShowLayout calls skip that binding. A job
 * must be closed once: FailJob does so after most failures, Output after printing, and in a
 * preview the window takes the job over.
 */
#include "objmgr/ReportManager.h"

#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "objmgr/DetailLayout.h"
#include "objmgr/LinkReportConnection.h"
#include "objmgr/PrinterSettings.h"
#include "objmgr/ReportWnd.h"
#include "platform/base/StrUtil.h"
#include "platform/base/Utf8Text.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportLayout.h"
#include "platform/report/ReportLayoutStore.h"
#include "platform/report/ReportStatement.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

#include <filesystem>
#include <memory>

namespace {
constexpr const char* kModule = "Rptmgr";
constexpr UINT kEngineNotLoaded = 13001;
constexpr UINT kEngineDifficulty = 13002;
constexpr const char* kEngineOff = "The report engine is not loaded";
constexpr const char* kBadLayoutName = "The layout name \"%s\" does not name a file of the layout folder.";
// The preview window: a visible MDI child with a caption, as the engine's window asks.
constexpr DWORD kPreviewStyle = 0x50CF0000;

bool FitsLogOnField(const std::string& value) {
    return utf8::CharCount(value) <= CReportManager::kMaxLogOnValue;
}
} // namespace

CReportManager::CReportManager(IReportEngine& engine) : m_engine(engine) {}

BOOL CReportManager::OpenEngine() {
    std::error_code error;
    // On Linux this link leads to the running program. If it cannot be read, the empty path makes
    // the layout folder relative to the current directory.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return OpenEngineFor(error ? std::string() : program.string());
}

BOOL CReportManager::OpenEngineFor(const std::string& programPath) {
    // The slash is kept: "/opt/app/prog" gives "/opt/app/" followed by kLayoutFolder, and a path
    // without a slash gives kLayoutFolder alone. File names are appended to the result directly,
    // so kLayoutFolder has to end with a slash itself.
    const std::size_t slash = programPath.rfind('/');
    m_strLayoutFolder =
        (slash == std::string::npos ? std::string() : programPath.substr(0, slash + 1)) + kLayoutFolder;
    m_bEngineOpen = RunWithRetry(kModule, __LINE__, [this] { return m_engine.OpenEngine(); });
    if (m_bEngineOpen)
        return TRUE;
    // Yes lets the program go on without the engine. TRUE therefore does not mean that it is open:
    // m_bEngineOpen stays FALSE and CheckEngine refuses each later run.
    return GetMessageLog().ReportMessage(kModule, __LINE__, kEngineNotLoaded) == IDYES;
}

BOOL CReportManager::CloseEngine() {
    // The flag makes a second call, or one after a failed opening, harmless to the engine.
    if (m_bEngineOpen)
        m_engine.CloseEngine();
    m_bEngineOpen = FALSE;
    return TRUE;
}

std::string CReportManager::GetEngineError(int job) {
    m_engine.GetErrorCode(job);
    std::string text = m_engine.GetErrorText(job);
    // The message ends the engine's sentence with its own full stop.
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    // An engine without an error text produces no message. The text goes to the message log only;
    // the string returned is empty in either case.
    if (!text.empty())
        GetMessageLog().ReportMessage(kModule, __LINE__, kEngineDifficulty, text);
    return {};
}

// An engine that did not open stays off; a layout name that would leave the folder is refused.
BOOL CReportManager::CheckEngine(const std::string& layoutFile) {
    if (!m_bEngineOpen) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kEngineDifficulty, std::string(kEngineOff));
        return FALSE;
    }
    if (!IsReportLayoutName(layoutFile)) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kEngineDifficulty,
                                      str::Format(kBadLayoutName, layoutFile.c_str()));
        return FALSE;
    }
    return TRUE;
}

int CReportManager::OpenLayoutJob(const std::string& layoutFile, int objectType) {
    const std::string path = m_strLayoutFolder + layoutFile;
    // The generic detail layout is a pattern that is expanded for the object type in memory, so
    // its job is opened from the expanded text, with the path passed along. Other layouts are
    // opened straight from their file. The result 0 means that there is no job, and so nothing to
    // close.
    if (!str::EqualsNoCase(layoutFile, kGenericDetailLayout))
        return m_engine.OpenJob(path);
    std::string generic;
    if (!ReadReportLayoutText(path, generic))
        return 0;
    const std::string expanded = ExpandDetailLayout(generic, objectType);
    return expanded.empty() ? 0 : m_engine.OpenPreparedJob(path, expanded);
}

BOOL CReportManager::ReadsDataFile(const std::string& layoutFile) const {
    std::string text;
    ReportLayout layout;
    std::string error;
    // The order matters: the name is checked before a path is built from it, and the text is read
    // before it is parsed. A layout that fails any step counts as one without a data file, and the
    // parse error is dropped.
    return IsReportLayoutName(layoutFile) && ReadReportLayoutText(m_strLayoutFolder + layoutFile, text) &&
           ParseReportLayout(text, layout, error) && !layout.report.dataFile.empty();
}

BOOL CReportManager::FailJob(int job) {
    // The error is asked for by job number, so it has to be read before the job is closed.
    GetEngineError(job);
    m_engine.CloseJob(job);
    return FALSE;
}

// Each table of the job reads through the log-on and is found under the qualifier: QUAL.TABLE becomes
// qualifier + TABLE. Unchecked (subreports), the engine's answers are not looked at.
BOOL CReportManager::PointTables(int job, const ReportLogOn& logOn, const std::string& qualifier,
                                 BOOL checked) {
    const int tables = m_engine.GetTableCount(job);
    for (int n = 0; n < tables; ++n) {
        const BOOL loggedOn = m_engine.SetTableLogOn(job, n, logOn, TRUE);
        std::string location;
        const BOOL read = m_engine.GetTableLocation(job, n, location);
        // Only the part up to the first dot is replaced: with the qualifier "EDI.", "OWNER.ORDERS"
        // becomes "EDI.ORDERS", and with an empty one it becomes "ORDERS". A location without a
        // dot is taken whole as the table name.
        const std::size_t dot = location.find('.');
        const std::string table = dot == std::string::npos ? location : location.substr(dot + 1);
        const BOOL moved = m_engine.SetTableLocation(job, n, qualifier + table);
        if (checked && (!loggedOn || !read || !moved))
            return FALSE;
    }
    return TRUE;
}

BOOL CReportManager::SetUpJob(int job, const std::string& selection, int objectType, CEDILogicalDB* system,
                              const std::shared_ptr<IReportConnection>& connection) {
    const std::string dataSource = connection->GetDataSourceName();
    if (!m_engine.LogOnConnection(kConnectionDriver, connection))
        return FALSE;
    ReportLogOn logOn;
    // The first table's log-on serves as the starting point; the four fields set below replace its
    // values, and the result is used for every table and subreport.
    if (!m_engine.GetTableLogOn(job, 0, logOn))
        return FALSE;
    logOn.server = dataSource;
    logOn.database = system->GetDatabaseName(objectType);
    logOn.user = system->GetUserIDFor(objectType);
    logOn.password = system->GetPassword(objectType);
    // A value over the limit fails the run here, before any table has been changed.
    for (const std::string* value : {&logOn.server, &logOn.database, &logOn.user, &logOn.password})
        if (!FitsLogOnField(*value))
            return FALSE;
    const std::string qualifierName = system->GetQualifier(objectType);
    // The dot belongs to the qualifier, so that a system without one yields "ORDERS" and not
    // ".ORDERS".
    const std::string qualifier = qualifierName.empty() ? std::string() : qualifierName + ".";
    if (!PointTables(job, logOn, qualifier, TRUE))
        return FALSE;

    // Subreports are jobs of their own that the loop over the main job's tables does not reach, so
    // each is opened, pointed at the same database and closed again. One that cannot be opened
    // fails the run; one whose tables cannot be moved does not.
    const int sections = m_engine.GetSectionCount(job);
    for (int s = 0; s < sections; ++s) {
        const int code = m_engine.GetSectionCode(job, s);
        const int subreports = m_engine.GetSubreportCount(job, code);
        for (int i = 0; i < subreports; ++i) {
            const DWORD handle = m_engine.GetSubreport(job, code, i);
            std::string name;
            m_engine.GetSubreportInfo(job, handle, name);
            const int subreport = m_engine.OpenSubreport(job, name);
            if (subreport == 0)
                return FALSE;
            PointTables(subreport, logOn, qualifier, FALSE);
            m_engine.CloseJob(subreport);
        }
    }

    // The outer joins are rewritten before the selection is spliced in, so the rewriting sees the
    // layout's statement alone.
    std::string statement;
    if (!m_engine.GetStatement(job, statement))
        return FALSE;
    // The layout's conditions and the selection each keep their own parentheses, so that an OR in either
    // cannot change what the other means, and the layout's sort stays.
    return m_engine.SetStatement(job, SpliceCondition(RewriteOuterJoin(statement), selection));
}

BOOL CReportManager::RunReport(const std::string& layoutFile, const std::string& selection, int objectType,
                               CEDILogicalDB* system, const std::string& windowTitle,
                               const PrinterSettings* printer, BOOL toPrinter) {
    if (layoutFile.empty() || system == nullptr)
        return FALSE;
    // The object type decides which of the system's databases is read. These tests come before the
    // job is opened, so they can return without closing anything.
    CEDIDatabase* link = system->GetDatabaseFor(objectType);
    if (link == nullptr || !link->IsOpen())
        return FALSE;
    if (!CheckEngine(layoutFile))
        return FALSE;
    const int job = OpenLayoutJob(layoutFile, objectType);
    if (job == 0)
        return FALSE;
    // The connection is lent for this run only: the job reads its rows when it starts, and once the run
    // returns the engine can no longer reach the link.
    const auto connection = std::make_shared<CLinkReportConnection>(*link, system->GetDSN(objectType));
    try {
        if (!SetUpJob(job, selection, objectType, system, connection))
            return FailJob(job);
        if (!windowTitle.empty())
            m_engine.SetTitle(job, windowTitle);
    } catch (...) {
        ReportCurrentException(kModule, __LINE__);
        // The exception has been reported already, so the job is closed here without asking the
        // engine for an error as FailJob would.
        m_engine.CloseJob(job);
        return FALSE;
    }
    return Output(job, windowTitle, printer, toPrinter);
}

BOOL CReportManager::ShowLayout(const std::string& layoutFile, const std::string& windowTitle,
                                const PrinterSettings* printer, BOOL toPrinter) {
    if (layoutFile.empty() || !CheckEngine(layoutFile))
        return FALSE;
    // The file is opened as it stands: the generic detail layout is not expanded here, as no
    // object type is given.
    const int job = m_engine.OpenJob(m_strLayoutFolder + layoutFile);
    if (job == 0)
        return FALSE;
    if (!windowTitle.empty())
        m_engine.SetTitle(job, windowTitle);
    return Output(job, windowTitle, printer, toPrinter);
}

BOOL CReportManager::ShowLayout(const std::string& layoutFile, const std::string& dataFile,
                                const std::string& windowTitle, const PrinterSettings* printer,
                                BOOL toPrinter) {
    if (layoutFile.empty() || !CheckEngine(layoutFile))
        return FALSE;
    const int job = m_engine.OpenJob(m_strLayoutFolder + layoutFile);
    if (job == 0)
        return FALSE;
    // The data file has to be set before Output starts the job.
    if (!m_engine.SetDataFile(job, dataFile))
        return FailJob(job);
    if (!windowTitle.empty())
        m_engine.SetTitle(job, windowTitle);
    return Output(job, windowTitle, printer, toPrinter);
}

BOOL CReportManager::Output(int job, const std::string& windowTitle, const PrinterSettings* printer,
                            BOOL toPrinter) {
    try {
        if (toPrinter) {
            // Without printer settings no printer is selected for the job. SelectPrinter and
            // OutputToPrinter both come before StartJob, which does the printing with what they
            // have set.
            if (printer != nullptr && !m_engine.SelectPrinter(job, printer->driver, printer->device,
                                                              PortForJob(*printer), printer->deviceMode))
                return FailJob(job);
            if (!m_engine.OutputToPrinter(job, 1) || !m_engine.StartJob(job))
                return FailJob(job);
            // The job is finished at this point, and the result of closing it becomes the result
            // of the run.
            return m_engine.CloseJob(job);
        }
        CReportWnd* window = CReportWnd::Open(m_engine, windowTitle, kPreviewStyle);
        if (window == nullptr) {
            // Without a window the run shows nothing and says nothing.
            m_engine.CloseJob(job);
            return TRUE;
        }
        // After a successful attach the job stays open on purpose, because the preview still uses
        // it when this method has returned.
        if (window->AttachJob(job))
            return TRUE;
        // The window owns the job now: it closes it when it goes.
        GetEngineError(job);
        window->DestroyWindow();
        return FALSE;
    } catch (...) {
        ReportCurrentException(kModule, __LINE__);
        m_engine.CloseJob(job);
        return FALSE;
    }
}
