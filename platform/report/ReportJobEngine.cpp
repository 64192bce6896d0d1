/*
 * Carries a report from layout text to printed pages or a preview. Opening a job parses its layout
 * and files it under a number; the setters then change its tables, statement, title and output;
 * StartJob reads the rows through DocumentReader into a ReportDocument and hands that to a printer
 * device or a ReportPreview. The engine must be open before a job is opened, and an output must be
 * chosen before the job starts. Jobs of subreports share the layout and the part states with the
 * report's job, so values set through them take effect when the report is started.
 */
#include "platform/report/ReportJobEngine.h"

#include "platform/base/StrUtil.h"
#include "platform/report/ReportData.h"
#include "platform/report/ReportDocument.h"
#include "platform/report/ReportLayoutStore.h"
#include "platform/report/ReportOutline.h"
#include "platform/report/ReportPagesQt.h"
#include "platform/report/ReportPreviewQt.h"
#include "platform/report/ReportStatement.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/PrinterDeviceQt.h"
#include "platform/ui/Wnd.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QPointer>

namespace {
constexpr int kFailed = 1;
// Subreport handles count from here, so that no handle is 0.
constexpr DWORD kFirstSubreportHandle = 1;

// Keeps the final slash so that a file name can be appended as it is: "reports/list" gives
// "reports/", and a path without a slash gives an empty folder.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Returns a reference so that SetReportEngine can assign through it. The pointer is set up on the
// first call, whatever the order in which other static objects are built, and the engine it points
// to is not owned.
IReportEngine*& InstalledEngine() {
    static IReportEngine* engine = nullptr;
    return engine;
}
} // namespace

IReportEngine* GetReportEngine() {
    return InstalledEngine();
}

void SetReportEngine(IReportEngine* engine) {
    InstalledEngine() = engine;
}

// What a job remembers of one part (the report, or a subreport) of its layout.
struct PartState {
    // One entry per table of the part, sized when the job is opened, so an index checked against
    // the part's tables is valid here too.
    std::vector<ReportLogOn> logOns;
    // When set, it replaces the layout's statement as a whole, and the table locations no longer
    // have a say in what is run.
    std::optional<std::string> statement;
};

// The state behind a job number. A subreport's job has its own number and error, but its layout
// and parts are the same objects as the report's.
struct CReportEngine::Job {
    std::string name;
    std::string folder;
    // SetTableLocation writes into this shared object, so a new location is seen by the report's
    // job and its subreports' jobs alike.
    std::shared_ptr<ReportLayout> layout;
    // The parts' states, shared by the report's job and the jobs of its subreports: [0] the report, [1 + s]
    // subreport s.
    std::shared_ptr<std::vector<PartState>> parts;
    int part = -1; // -1: the report; else the subreport this job stands for
    std::string title;
    std::string dataFilePath; // empty: the layout's data file beside it
    bool toPrinter = false;
    bool printerSelected = false;
    std::string device;
    std::string port;
    std::vector<BYTE> deviceMode;
    // Not owned. The window object must still exist when StartJob runs, since StartJob calls it.
    CWnd* windowParent = nullptr;
    CRect windowRect;
    int errorCode = 0;
    std::string errorText;
    // Turns null by itself when Qt deletes the preview along with its parent widget; CloseJob and
    // GetJobWindow rely on that.
    QPointer<ReportPreview> preview;
    std::unique_ptr<CWnd> previewWnd;

    ReportPart& Part() { return part < 0 ? layout->report : layout->subreports[std::size_t(part)]; }
    // The shift by one maps part -1 to entry 0 and part 0 to entry 1. The unsigned conversion of
    // -1 wraps, and adding 1 brings it back to 0.
    PartState& State() { return (*parts)[std::size_t(part) + 1]; }
};

CReportEngine::CReportEngine() = default;

CReportEngine::~CReportEngine() {
    CloseEngine();
}

BOOL CReportEngine::OpenEngine() {
    // Pages are laid out with the fonts of the window system, which must be running.
    m_bOpen = QGuiApplication::instance() != nullptr;
    return m_bOpen;
}

// CloseJob erases the entry it closes, so the loop takes the first job afresh each time instead of
// advancing an iterator that would be invalid. The connections are weak references; clearing them
// closes nothing.
void CReportEngine::CloseEngine() {
    while (!m_jobs.empty())
        CloseJob(m_jobs.begin()->first);
    m_connections.clear();
    m_bOpen = FALSE;
}

// The pointer stays good until that job is closed: the map holds the jobs by unique_ptr, so
// opening others does not move it.
CReportEngine::Job* CReportEngine::FindJob(int job) {
    const auto found = m_jobs.find(job);
    return found == m_jobs.end() ? nullptr : found->second.get();
}

// Numbers count up from 1 and are not handed out again after a close, so an outdated number finds
// no job instead of somebody else's.
int CReportEngine::AddJob(std::unique_ptr<Job> job) {
    const int number = m_nextJob++;
    m_jobs.emplace(number, std::move(job));
    return number;
}

// Returns FALSE so that a caller can record the reason and leave in one statement. A later
// successful StartJob resets the code but leaves the text.
BOOL CReportEngine::Fail(Job& job, const std::string& text) {
    job.errorCode = kFailed;
    job.errorText = text;
    return FALSE;
}

// The name is treated as a path: its folder part is where a data file named by the layout is
// looked for. When the text does not parse there is no job to hold the reason, so the caller gets
// just 0.
int CReportEngine::OpenPreparedJob(const std::string& name, const std::string& layoutText) {
    if (!m_bOpen)
        return 0;
    auto job = std::make_unique<Job>();
    job->name = NameOf(name);
    job->folder = FolderOf(name);
    job->layout = std::make_shared<ReportLayout>();
    std::string error;
    if (!ParseReportLayout(layoutText, *job->layout, error))
        return 0;
    // One state more than there are subreports, because entry 0 is the report: a layout with two
    // subreports gets three. Job::State and DocumentReader count on this layout.
    job->parts = std::make_shared<std::vector<PartState>>(job->layout->subreports.size() + 1);
    (*job->parts)[0].logOns.resize(job->layout->report.tables.size());
    for (std::size_t s = 0; s < job->layout->subreports.size(); ++s)
        (*job->parts)[s + 1].logOns.resize(job->layout->subreports[s].tables.size());
    return AddJob(std::move(job));
}

int CReportEngine::OpenJob(const std::string& path) {
    std::string text;
    if (!m_bOpen || !ReadReportLayoutText(path, text))
        return 0;
    // The path goes along as the name, which makes the layout's own folder the place of its data
    // file.
    return OpenPreparedJob(path, text);
}

// Jobs opened on subreports of this one stay usable, as they hold the layout and the part states
// by shared_ptr.
BOOL CReportEngine::CloseJob(int job) {
    const auto found = m_jobs.find(job);
    if (found == m_jobs.end())
        return FALSE;
    Job& closing = *found->second;
    // The preview may have gone with the window it stood in.
    if (closing.preview)
        delete closing.preview.data();
    // Destroys the Job, so the reference taken above must not be used after this point.
    m_jobs.erase(found);
    return TRUE;
}

void CReportEngine::SetTitle(int job, const std::string& title) {
    if (Job* found = FindJob(job))
        found->title = title;
}

BOOL CReportEngine::SetDataFile(int job, const std::string& path) {
    Job* found = FindJob(job);
    if (!found)
        return FALSE;
    // An empty path is refused because an empty dataFilePath means that the file beside the layout
    // is read. On a subreport's job this fails in every case, since the parser accepts no data
    // file in a subreport.
    if (found->Part().dataFile.empty() || path.empty())
        return Fail(*found, "The layout " + found->name + " reads no data file.");
    found->dataFilePath = path;
    return TRUE;
}

int CReportEngine::GetTableCount(int job) {
    Job* found = FindJob(job);
    return found ? int(found->Part().tables.size()) : 0;
}

// The values are empty until SetTableLogOn has been called for the table. An index out of range
// fails with a text that depends on whether the layout reads a data file.
BOOL CReportEngine::GetTableLogOn(int job, int table, ReportLogOn& logOn) {
    Job* found = FindJob(job);
    if (!found)
        return FALSE;
    if (table < 0 || table >= int(found->Part().tables.size())) {
        const std::string& dataFile = found->Part().dataFile;
        // A layout over a data file has nothing to log on: its file is written by the print of its objects.
        if (!dataFile.empty())
            return Fail(*found, "The layout " + found->name + " reads no database table but the data file " +
                                    dataFile +
                                    ", which is written when its objects are printed from their list");
        return Fail(*found, "The layout " + found->name + " has no table " + std::to_string(table));
    }
    logOn = found->State().logOns[std::size_t(table)];
    return TRUE;
}

BOOL CReportEngine::SetTableLogOn(int job, int table, const ReportLogOn& logOn, BOOL propagate) {
    Job* found = FindJob(job);
    if (!found || table < 0 || table >= int(found->Part().tables.size()))
        return FALSE;
    // With propagate, every table of the part that read the same data source takes the values too.
    std::vector<ReportLogOn>& logOns = found->State().logOns;
    // A copy, not a reference: the loop overwrites this table's own entry, and later tables must
    // still be compared with the old name. With servers A, A, B, setting table 0 to C with
    // propagate gives C, C, B. If the old name is empty, only the table itself changes.
    const std::string previous = logOns[std::size_t(table)].server;
    for (std::size_t t = 0; t < logOns.size(); ++t)
        if (int(t) == table || (propagate && !previous.empty() && logOns[t].server == previous))
            logOns[t] = logOn;
    return TRUE;
}

BOOL CReportEngine::GetTableLocation(int job, int table, std::string& location) {
    Job* found = FindJob(job);
    if (!found || table < 0 || table >= int(found->Part().tables.size()))
        return FALSE;
    location = found->Part().tables[std::size_t(table)].location;
    return TRUE;
}

BOOL CReportEngine::SetTableLocation(int job, int table, const std::string& location) {
    Job* found = FindJob(job);
    if (!found || table < 0 || table >= int(found->Part().tables.size()))
        return FALSE;
    // The location is written into the statement's text by ExpandTableMarkers, so nothing but a
    // name or QUALIFIER.NAME is accepted.
    if (!IsTableLocation(location))
        return Fail(*found, "The table location \"" + location + "\" is not a table name.");
    found->Part().tables[std::size_t(table)].location = location;
    return TRUE;
}

// Gives what StartJob would run for this part before any link condition is added: the statement
// set on the job, else the layout's with its markers expanded. An empty statement counts as
// success only for a part without tables.
BOOL CReportEngine::GetStatement(int job, std::string& statement) {
    Job* found = FindJob(job);
    if (!found)
        return FALSE;
    const std::optional<std::string>& set = found->State().statement;
    statement = set ? *set : ExpandTableMarkers(found->Part());
    return !statement.empty() || found->Part().tables.empty();
}

// The text is kept as given and later run without marker expansion, so it must name its tables
// itself.
BOOL CReportEngine::SetStatement(int job, const std::string& statement) {
    Job* found = FindJob(job);
    if (!found)
        return FALSE;
    if (!IsSingleSelect(statement))
        return Fail(*found,
                    "A report reads its rows with one SELECT statement; the statement given is not one.");
    found->State().statement = statement;
    return TRUE;
}

BOOL CReportEngine::LogOnConnection(const std::string& driver,
                                    const std::shared_ptr<IReportConnection>& connection) {
    if (!m_bOpen || driver.empty() || !connection || connection->GetHandle() == SQL_NULL_HDBC)
        return FALSE;
    // Keyed by the upper-case name so that ConnectionOf finds it however the log-on values spell
    // it. A second connection of the same name replaces the first, and the map's weak reference
    // does not keep either alive.
    m_connections[str::Upper(connection->GetDataSourceName())] = connection;
    return TRUE;
}

int CReportEngine::GetSectionCount(int job) {
    return FindJob(job) ? 3 : 0;
}

int CReportEngine::GetSectionCode(int job, int section) {
    static constexpr int kCodes[] = {kPageHeaderSection, kDetailsSection, kPageFooterSection};
    if (!FindJob(job) || section < 0 || section >= int(std::size(kCodes)))
        return 0;
    return kCodes[section];
}

// Subreports are reported only for the details section of a report's job; a subreport's job has
// none, as subreports do not nest.
int CReportEngine::GetSubreportCount(int job, int sectionCode) {
    Job* found = FindJob(job);
    if (!found || found->part >= 0 || sectionCode != kDetailsSection)
        return 0;
    return int(found->layout->subreports.size());
}

// Index 0 becomes handle 1, which leaves 0 free to mean none. An unknown job counts 0 subreports,
// so the range check covers it as well.
DWORD CReportEngine::GetSubreport(int job, int sectionCode, int index) {
    if (index < 0 || index >= GetSubreportCount(job, sectionCode))
        return 0;
    return kFirstSubreportHandle + DWORD(index);
}

BOOL CReportEngine::GetSubreportInfo(int job, DWORD subreport, std::string& name) {
    Job* found = FindJob(job);
    // The comparison with the first handle comes before the subtraction, which is unsigned and
    // would wrap for handle 0.
    if (!found || found->part >= 0 || subreport < kFirstSubreportHandle ||
        subreport - kFirstSubreportHandle >= found->layout->subreports.size())
        return FALSE;
    name = found->layout->subreports[subreport - kFirstSubreportHandle].name;
    return TRUE;
}

// Each call makes a further job, to be closed like any other. The name must match the layout's
// exactly, including case; when it does not, the error is recorded on the report's job.
int CReportEngine::OpenSubreport(int job, const std::string& name) {
    Job* found = FindJob(job);
    if (!found || found->part >= 0)
        return 0;
    for (std::size_t s = 0; s < found->layout->subreports.size(); ++s) {
        if (found->layout->subreports[s].name != name)
            continue;
        auto sub = std::make_unique<Job>();
        sub->name = found->name;
        sub->folder = found->folder;
        sub->layout = found->layout;
        // Sharing the pointer is what lets log-on values and a statement set on this job reach the
        // report's StartJob.
        sub->parts = found->parts;
        sub->part = int(s);
        return AddJob(std::move(sub));
    }
    Fail(*found, "The layout has no subreport named \"" + name + "\".");
    return 0;
}

int CReportEngine::GetErrorCode(int job) {
    Job* found = FindJob(job);
    return found ? found->errorCode : 0;
}

std::string CReportEngine::GetErrorText(int job) {
    Job* found = FindJob(job);
    return found ? found->errorText : std::string();
}

BOOL CReportEngine::SelectPrinter(int job, const std::string&, const std::string& device,
                                  const std::string& port, const std::vector<BYTE>& deviceMode) {
    Job* found = FindJob(job);
    if (!found)
        return FALSE;
    // Decoded here only to refuse unreadable settings at once; the raw bytes are what the job
    // keeps, and StartJob decodes them again.
    PrinterDeviceMode mode;
    if (!PrinterDeviceMode::Decode(deviceMode, mode))
        return Fail(*found, "The printer settings cannot be read.");
    found->printerSelected = true;
    found->device = device;
    found->port = port;
    found->deviceMode = deviceMode;
    return TRUE;
}

BOOL CReportEngine::OutputToPrinter(int job, int copies) {
    Job* found = FindJob(job);
    if (!found)
        return FALSE;
    found->toPrinter = true;
    found->windowParent = nullptr;
    // The copies argument counts only when no printer was selected; otherwise the device mode
    // passed to SelectPrinter carries the number. Without a selection, 3 copies are encoded into a
    // fresh device mode.
    if (!found->printerSelected && copies > 1) {
        PrinterDeviceMode mode;
        mode.copies = copies;
        found->deviceMode = mode.Encode();
    }
    return TRUE;
}

// The style is not used. Of OutputToWindow and OutputToPrinter, the one called last decides where
// the job goes.
BOOL CReportEngine::OutputToWindow(int job, const CRect& rect, DWORD, CWnd* parent) {
    Job* found = FindJob(job);
    if (!found || !parent || !parent->IsWindow())
        return FALSE;
    found->toPrinter = false;
    found->windowParent = parent;
    found->windowRect = rect;
    return TRUE;
}

// The wrapper object can outlive the widget, so the widget is what is tested: the result is
// nullptr before the start and again once the preview is gone.
CWnd* CReportEngine::GetJobWindow(int job) {
    Job* found = FindJob(job);
    return found && found->preview ? found->previewWnd.get() : nullptr;
}

namespace {
// Reads the rows of a job's layout: the report's, then for each subreport the rows that belong to each of
// the report's rows.
class DocumentReader {
public:
    // Keeps references to the job's data, the connections and the error text, so a reader must not
    // outlive them; StartJob uses it as a temporary.
    DocumentReader(CReportEngine::Job& job,
                   const std::map<std::string, std::weak_ptr<IReportConnection>>& connections,
                   std::vector<PartState>& parts, std::string& error)
        : m_layout(*job.layout), m_folder(job.folder), m_dataFilePath(job.dataFilePath),
          m_connections(connections), m_parts(parts), m_error(error) {}

    // Fills the report's rows first, from the prepared data file, else the file beside the layout,
    // else the statement; a layout with none of these has no rows. The subreports follow because
    // their parameters come from those rows.
    bool Read(ReportDocument& document) {
        const ReportPart& report = m_layout.report;
        if (!report.dataFile.empty() && !m_dataFilePath.empty()) {
            if (!ReadReportDataFile(m_dataFilePath, document.report, m_error))
                return false;
        } else if (!report.dataFile.empty()) {
            if (!IsReportLayoutName(report.dataFile))
                return Fail("The data file " + report.dataFile + " lies outside the layout folder.");
            if (!ReadReportDataFile(m_folder + report.dataFile, document.report, m_error))
                return false;
        } else if (!report.tables.empty() && !ReadStatement(report, m_parts[0], {}, document.report)) {
            return false;
        }
        if (!CheckColumns(report, document.report))
            return false;
        // Taking the first column relies on LayoutReader refusing an OUTLINE in a report without
        // COLUMN lines. The outline is applied before the subreports are read, so that their rows
        // are matched to the report's rows as the outline leaves them.
        if (m_layout.outline &&
            !ApplyReportOutline(*m_layout.outline, report.columns.front().column, document.report, m_error))
            return false;
        document.subreports.resize(m_layout.subreports.size());
        for (std::size_t s = 0; s < m_layout.subreports.size(); ++s)
            if (!ReadSubreport(s, document))
                return false;
        return true;
    }

private:
    bool Fail(const std::string& text) {
        m_error = text;
        return false;
    }

    // A part is read by one statement on one connection, so its tables must agree on the data
    // source; "Sales" and "SALES" count as the same. On failure the comma expressions record the
    // reason and then yield the null pointer.
    std::shared_ptr<IReportConnection> ConnectionOf(const ReportPart& part, const PartState& state) {
        std::string server;
        for (const ReportLogOn& logOn : state.logOns) {
            if (server.empty())
                server = logOn.server;
            else if (!str::EqualsNoCase(server, logOn.server))
                return Fail("The tables of one report part read different data sources."), nullptr;
        }
        const std::string what = part.name.empty() ? "the report" : "subreport \"" + part.name + "\"";
        if (server.empty())
            return Fail("The tables of " + what + " were not logged on to a data source."), nullptr;
        const auto found = m_connections.find(str::Upper(server));
        std::shared_ptr<IReportConnection> connection =
            found == m_connections.end() ? nullptr : found->second.lock();
        // The engine reads only through a connection the program lent it; it never logs on by itself.
        if (!connection)
            return Fail("The data source " + server + " of " + what +
                        " has no open connection to read through."),
                   nullptr;
        return connection;
    }

    std::string StatementOf(const ReportPart& part, const PartState& state) const {
        return state.statement ? *state.statement : ExpandTableMarkers(part);
    }

    bool ReadStatement(const ReportPart& part, const PartState& state,
                       const std::vector<ReportParameter>& parameters, ReportRows& rows) {
        const std::shared_ptr<IReportConnection> connection = ConnectionOf(part, state);
        if (!connection)
            return false;
        // The query is given a plain reference; the shared_ptr declared before it keeps the
        // connection alive until the query has been destroyed.
        ReportQuery query(*connection);
        return query.Prepare(StatementOf(part, state), m_error) && query.Run(parameters, rows, m_error);
    }

    // Catches a layout that shows a column the rows lack before any page is drawn. Without a list
    // of columns read there is nothing to compare, so the check passes.
    bool CheckColumns(const ReportPart& part, const ReportRows& rows) {
        if (rows.columns.empty())
            return true;
        auto check = [&](const std::string& column) {
            return rows.FindColumn(column) >= 0 ||
                   Fail("The column " + column + " that the layout shows is not among the rows read" +
                        (part.name.empty() ? std::string() : " for subreport \"" + part.name + "\"") + ".");
        };
        for (const ReportField& field : part.columns)
            if (!check(field.column))
                return false;
        for (const ReportField& field : part.fields)
            if (!check(field.column))
                return false;
        return part.groupColumn.empty() || check(part.groupColumn);
    }

    bool ReadSubreport(std::size_t s, ReportDocument& document) {
        const ReportPart& part = m_layout.subreports[s];
        const PartState& state = m_parts[s + 1];
        std::vector<ReportRows>& perRow = document.subreports[s];
        // Sized even when nothing is read below, so that each row of the report has an entry, if
        // an empty one.
        perRow.resize(document.report.rows.size());
        if (part.tables.empty() || document.report.rows.empty())
            return true;
        std::vector<int> sources;
        std::string condition;
        // Builds the condition and the list of parent columns in step, since the markers are
        // filled by position. Links to child columns ORDER_ID and LINE give "ORDER_ID = ? AND LINE
        // = ?", with sources[0] feeding the first marker.
        for (const ReportLink& link : part.links) {
            const int source = document.report.FindColumn(link.parentColumn);
            if (source < 0)
                return Fail("Subreport \"" + part.name + "\" is linked to the column " + link.parentColumn +
                            ", which the report's rows do not have.");
            sources.push_back(source);
            condition += (condition.empty() ? "" : " AND ") + link.childColumn + " = ?";
        }
        const std::shared_ptr<IReportConnection> connection = ConnectionOf(part, state);
        if (!connection)
            return false;
        ReportQuery query(*connection);
        if (!query.Prepare(SpliceCondition(StatementOf(part, state), condition), m_error))
            return false;
        // Type and size belong to the column and hold for all rows, so they are set once; only the
        // values change in the loop below.
        std::vector<ReportParameter> parameters(sources.size());
        for (std::size_t i = 0; i < sources.size(); ++i) {
            parameters[i].sqlType = document.report.sqlTypes[std::size_t(sources[i])];
            parameters[i].size = document.report.sizes[std::size_t(sources[i])];
        }
        for (std::size_t r = 0; r < document.report.rows.size(); ++r) {
            for (std::size_t i = 0; i < sources.size(); ++i)
                parameters[i].value = document.report.rows[r][std::size_t(sources[i])];
            if (!query.Run(parameters, perRow[r], m_error))
                return false;
            // The same prepared statement runs for each row, so its columns need checking only
            // after the first run.
            if (r == 0 && !CheckColumns(part, perRow[r]))
                return false;
        }
        return true;
    }

    const ReportLayout& m_layout;
    const std::string& m_folder;
    const std::string& m_dataFilePath;
    const std::map<std::string, std::weak_ptr<IReportConnection>>& m_connections;
    std::vector<PartState>& m_parts;
    std::string& m_error;
};
} // namespace

// Refuses a job that cannot run, then reads all rows before it opens a device or builds a preview,
// so a failed read produces no output.
BOOL CReportEngine::StartJob(int job) {
    Job* found = FindJob(job);
    if (!found)
        return FALSE;
    if (!m_bOpen)
        return Fail(*found, "The report engine is not open.");
    if (found->part >= 0)
        return Fail(*found, "A subreport runs with its report, not on its own.");
    if (!found->toPrinter && !found->windowParent)
        return Fail(*found, "The job has no output.");
    // Shared because the preview goes on drawing from it after this method has returned.
    auto document = std::make_shared<ReportDocument>();
    document->layout = found->layout;
    document->title = found->title;
    std::string error;
    if (!DocumentReader(*found, m_connections, *found->parts, error).Read(*document))
        return Fail(*found, error);

    if (found->toPrinter) {
        PrinterDeviceMode mode;
        // The bytes are those SelectPrinter accepted, those OutputToPrinter encoded, or none at
        // all.
        PrinterDeviceMode::Decode(found->deviceMode, mode);
        const std::string title = document->title.empty() ? found->layout->title : document->title;
        // An empty device name asks for the default printer. For a PDF the port is the file to
        // write, which is why the failure message below names the port in that case.
        std::unique_ptr<QPagedPaintDevice> device =
            OpenPrinterDevice(found->printerSelected ? found->device : "", found->port, mode, title, error);
        if (!device)
            return Fail(*found, error);
        if (!PrintReportDocument(*document, *device))
            return Fail(*found,
                        "The pages could not be sent to " +
                            (found->device == PrinterDeviceMode::kPdfDevice ? found->port : found->device) +
                            ".");
        found->errorCode = 0;
        return TRUE;
    }

    CWnd* parent = found->windowParent;
    // Tested again although OutputToWindow did so, because the window may have been closed since.
    if (!parent->IsWindow())
        return Fail(*found, "The preview's window is gone.");
    auto* frame = dynamic_cast<CFrameWnd*>(parent);
    QMainWindow* host = frame ? frame->DockHost() : nullptr;
    // The preview's Close closes the window that holds it, later, once the command has returned.
    auto* preview = new ReportPreview(
        document, [parent] { parent->PostMessage(WM_CLOSE); },
        host ? static_cast<QWidget*>(host) : parent->GetWidget());
    if (host) {
        // A frame's client area is its central window, which the frame keeps sized to it.
        host->setCentralWidget(preview);
    } else {
        // The rectangle applies only to a parent without a dock host; a central widget gets its
        // size from the frame.
        const CRect& rect = found->windowRect;
        preview->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    }
    preview->show();
    found->preview = preview;
    found->previewWnd = std::make_unique<CWnd>();
    found->previewWnd->AttachWidget(preview, false);
    found->errorCode = 0;
    return TRUE;
}
