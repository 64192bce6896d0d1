/*
 * Runs the program from start-up to exit and opens systems and windows on request. InitInstance
 * shows the main frame and then lets StartServices bring up the configuration agent, message log,
 * application state and report engine, each needing the ones before it; ExitInstance closes them
 * in the reverse order. The window openers that take a system name go through OpenSystem, which
 * reuses a registered system or connects a new one, checks its release and updates its database.
 * Failures are mostly reported through the message log and answered with FALSE or nullptr.
 */
#include "shell/EDIApp.h"

#include "core/EDILogicalDB.h"
#include "core/EDIObSet.h"
#include "core/ReportRunner.h"
#include "core/TableRegistry.h"
#include "core/WaitCursor.h"
#include "exchange/EIFile.h"
#include "exchange/EIFormat.h"
#include "exchange/MigrateReleaseData.h"
#include "objmgr/ImportRecordReader.h"
#include "objmgr/ObManagerHost.h"
#include "objmgr/Query.h"
#include "objmgr/QueryResultWindow.h"
#include "objmgr/ReportManager.h"
#include "platform/base/StrUtil.h"
#include "platform/base/StringTable.h"
#include "platform/report/ReportEngine.h"
#include "platform/ui/ClipboardFormat.h"
#include "platform/ui/DocTemplate.h"
#include "services/MessageBoxes.h"
#include "services/RetryLoop.h"
#include "shell/CompositionRoot.h"
#include "shell/DocTemplateTable.h"
#include "shell/ExecStatusDlg.h"
#include "shell/FixPackUpdate.h"
#include "shell/MainFrame.h"
#include "shell/ShellDialogHost.h"
#include "shell/SplashWnd.h"
#include "shell/WindowOpener.h"

#include <new>

namespace {
constexpr const char* kModule = "Main";

constexpr UINT kOutOfMemory = 10502;
constexpr UINT kMainFrameFailed = 12003;
constexpr UINT kStartFailed = 12004;
constexpr UINT kNewerRelease = 12006;
constexpr UINT kPriorRelease = 12008;
constexpr UINT kNoClipboardFormat = 12010;
constexpr UINT kNoConfigurationRow = 12021;
constexpr UINT kSystemNotOpened = 12023;
constexpr UINT kSystemNotRegistered = 12024;
constexpr UINT kWindowWithoutSystem = 12031;

// The string that names the registry key of the profile.
constexpr UINT kRegistryKeyString = 10003;
constexpr const char* kPcDatabaseFlag = "P";
constexpr const char* kStoreUpdatedMark = "A";
constexpr const char* kReportViewMark = "B";
constexpr UINT kStoreUpdateFailed = 12009;
constexpr UINT kReportViewFailed = 12011;
// An object type of the translator tables: its link is the one whose data source the updates work on.
constexpr int kTranslatorObjectType = 117;

// TLogicalDB columns.
constexpr int kRunDsnColumn = 1;
constexpr int kRunLocColumn = 2;
constexpr int kSrvPlatformColumn = 3;

// Asks whether to try a failed allocation again; a failure while the question itself is being asked
// gives up at once instead of asking again and again.
void NewHandler() {
    static bool asking = false;
    if (asking)
        throw std::bad_alloc();
    asking = true;
    const int answer = MessageBoxFromResource(kOutOfMemory, MB_RETRYCANCEL | MB_ICONWARNING, 0);
    asking = false;
    // Returning from a new handler makes operator new try the allocation again, so a retry just
    // leaves the function. Any other answer has to throw, or operator new would call the handler
    // again.
    if (answer != IDRETRY)
        throw std::bad_alloc();
}

// The cast is unchecked, so the column must be one the recordset holds as a std::string.
std::string TrimmedColumn(CEDIObSet& set, int column) {
    return str::TrimRight(*static_cast<const std::string*>(set.GetColumnValue(column)));
}

// Hands a configuration recordset back to the agent whichever way the caller leaves.
class ReturnedRecordset {
public:
    ReturnedRecordset(CConfigAgent& agent, CEDIObSet* set) : m_agent(agent), m_set(set) {}
    ~ReturnedRecordset() {
        if (m_set)
            m_agent.CloseRecordset(m_set);
    }
    // A copy would hand the same recordset back a second time.
    ReturnedRecordset(const ReturnedRecordset&) = delete;
    ReturnedRecordset& operator=(const ReturnedRecordset&) = delete;

private:
    CConfigAgent& m_agent;
    CEDIObSet* m_set;
};
} // namespace

CEDIApp* GetEDIApp() {
    return dynamic_cast<CEDIApp*>(AfxGetApp());
}

CEDIApp::CEDIApp() {
    std::set_new_handler(NewHandler);
    m_pszExeName = "VLClient";
    m_messageLog.SetStore(&m_logStore);
    m_messageLog.SetStatusWindowFactory(MakeExecStatusWindow);
    MapCommand(ID_HELP_FINDER, [this] { OnHelpFinder(); });
    MapCommand(ID_HELP_INDEX, [this] { OnHelpIndex(); });
    MapCommand(ID_HELP_USING, [this] { OnHelpUsing(); });
    MapCommand(ID_HELP, [this] { OnHelp(); });
}

// The body runs before the members are destroyed, so the program-wide hooks are cleared while the
// services of this object are still whole. Without the new handler, a failed allocation during the
// rest of the destruction throws at once instead of asking the user.
CEDIApp::~CEDIApp() {
    SetShellDialogHost({});
    SetMessageLog(nullptr);
    SetObManagerHost(nullptr);
    SetReportHost(nullptr);
    SetReportRunner(nullptr);
    SetAppDragState(nullptr);
    SetQueryServices(nullptr);
    std::set_new_handler(nullptr);
}

CMainFrame* CEDIApp::GetMainFrame() const {
    return dynamic_cast<CMainFrame*>(m_pMainWnd);
}

// ---- start-up and exit ----

void CEDIApp::Compose() {
    ComposeProgram(*this);
}

BOOL CEDIApp::InitInstance() {
    Compose();
    m_pszProfileFolder = LoadString(kRegistryKeyString);
    CCommandLineInfo commandLine;
    ParseCommandLine(commandLine);
    CSplashWnd::EnableSplashScreen(commandLine.m_bShowSplash);
    if (GetClipboardFormat() == 0)
        m_messageLog.ReportMessage(kModule, __LINE__, kNoClipboardFormat);

    auto* frame = new CMainFrame;
    if (!frame->LoadFrame(CMainFrame::kResourceId, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) {
        // A frame whose creation failed has deleted itself.
        m_messageLog.ReportMessage(kModule, __LINE__, kMainFrameFailed);
        return FALSE;
    }
    // GetMainFrame reads m_pMainWnd, so it answers nullptr until this line; the services started
    // below may already need the frame.
    m_pMainWnd = frame;
    SetShellDialogHost({&m_appState, &m_configAgent, frame});
    CSplashWnd::ShowSplashScreen(frame);
    frame->ActivateFrame(m_nCmdShow);
    frame->UpdateWindow();

    CCaptureWaitCursor waitCursor;
    // Windows of the last session are reopened only after all services have started, because
    // opening their systems needs the configuration database and the registry of the application
    // state.
    const BOOL started = StartServices(*frame);
    if (!started)
        m_messageLog.ReportMessage(kModule, __LINE__, kStartFailed);
    else if (m_appState.m_bRestoreListWindows == 1)
        m_appState.ReopenObjects();
    return started;
}

BOOL CEDIApp::StartServices(CMainFrame& frame) {
    m_configAgent.Attach(&GetProfile(), CommandLineAfterProgram(), &m_appState);
    m_appState.Attach(&m_configAgent, &GetProfile(), this);
    // The release data is read before SetRegistryKey moves the profile to the registry and written
    // after it, which carries the values from the old place to the new one. Reading after the
    // switch would miss them.
    CMigrateReleaseData releases;
    if (!releases.ReadProfile(GetProfile()))
        return FALSE;
    SetRegistryKey(kRegistryKeyString);
    // The chain stops at the first failure, and its order matters: the message log writes through
    // the configuration agent's database, so the agent is initialized before the log opens.
    return releases.WriteProfile(GetProfile()) && m_configAgent.Initialize() && m_messageLog.Open() &&
           m_appState.Initialize() && OpenReportEngine() && frame.RestorePlacement();
}

// The report manager over the program's engine; FALSE ends start-up (the user chose not to go on without
// reports, or the program has no engine at all).
BOOL CEDIApp::OpenReportEngine() {
    IReportEngine* engine = GetReportEngine();
    if (engine == nullptr)
        return FALSE;
    // The manager is kept even when OpenEngine fails; ExitInstance tests only the pointer and
    // closes the engine in that case too.
    m_pReportManager = std::make_unique<CReportManager>(*engine);
    return m_pReportManager->OpenEngine();
}

// Joins the words after the program name with single blanks: the words VLClient, /a and b give "/a
// b", and the program name alone gives an empty string. A word that contains blanks is not quoted
// again.
std::string CEDIApp::CommandLineAfterProgram() const {
    std::string line;
    const std::vector<std::string>& words = GetArguments();
    for (std::size_t i = 1; i < words.size(); ++i)
        line += (i > 1 ? " " : "") + words[i];
    return line;
}

BOOL CEDIApp::SaveAllModified() {
    if (!CWinApp::SaveAllModified())
        return FALSE;
    // The open windows are collected before the application state is saved below, so that the
    // saved state can include them. InitInstance tests the same flag before it reopens them.
    if (m_appState.m_bRestoreListWindows == 1)
        m_appState.CollectOpenObjects();
    if (CMainFrame* frame = GetMainFrame())
        m_configAgent.SaveObjectState(frame);
    m_configAgent.SaveObjectState(&m_appState);
    m_configAgent.SaveObjectState(&m_messageLog);
    return TRUE;
}

int CEDIApp::ExitInstance() {
    // Services close in the reverse of their start order. The agent goes last because the message
    // log still has to hand its recordset back to it.
    if (m_pReportManager) {
        m_pReportManager->CloseEngine();
        m_pReportManager.reset();
    }
    m_appState.CloseAll();
    m_messageLog.Close();
    m_configAgent.Close();
    return CWinApp::ExitInstance();
}

BOOL CEDIApp::PreTranslateMessage(MSG* msg) {
    return CSplashWnd::PreTranslateAppMessage(msg);
}

void CEDIApp::OnHelp() {
    if (!CMessageLog::IsHelpAllowed())
        return;
    CWinApp::OnHelp();
}

UINT CEDIApp::GetClipboardFormat() {
    // RegisterClipboardFormat answers 0 on failure, which is also the value for "not registered
    // yet", so a failed registration is tried again on the next call.
    if (m_nClipboardFormat == 0)
        m_nClipboardFormat = RegisterClipboardFormat(kClipboardFormatName);
    return m_nClipboardFormat;
}

CDocTemplate* CEDIApp::GetDocTemplate(int index) {
    // The negative test comes before the conversion to an unsigned type. An index picks both a
    // table row and a slot of m_pTemplates, so a new row also needs a larger array; treeTemplate,
    // 2, picks resource 7 with CTreeDoc.
    if (index < 0 || std::size_t(index) >= kDocTemplateRows.size())
        return nullptr;
    if (m_pTemplates[index] == nullptr) {
        const DocTemplateRow& row = kDocTemplateRows[std::size_t(index)];
        const CRuntimeClass* document = CRuntimeClass::FromName(row.documentClass);
        const CRuntimeClass* frame = CRuntimeClass::FromName(row.frameClass);
        const CRuntimeClass* view = CRuntimeClass::FromName(row.viewClass);
        // Nothing is stored in the slot when a class is missing, so a later call looks the names
        // up again.
        if (document == nullptr || frame == nullptr || view == nullptr)
            return nullptr;
        m_pTemplates[index] = new CMultiDocTemplate(row.resourceId, document, frame, view);
        AddDocTemplate(m_pTemplates[index]);
    }
    return m_pTemplates[index];
}

// ---- systems ----

CEDILogicalDB* CEDIApp::OpenSystem(const std::string& systemName) {
    CEDILogicalDB* configuration = m_configAgent.GetConfigDB();
    // The agent already holds the configuration system open, so it is answered directly, without
    // the release check and update that other systems go through.
    if (configuration != nullptr && systemName == configuration->GetSystemName())
        return configuration;
    // Only memory failures are retried, and only while the user answers retry; other exceptions
    // reach the caller. Each round starts again from the caller's name, since OpenSystemOnce works
    // on its own copy and may fill that in from the main frame.
    for (;;) {
        try {
            return OpenSystemOnce(systemName);
        } catch (const CMemoryException& exception) {
            if (m_messageLog.ReportException(kModule, __LINE__, exception) != IDRETRY)
                return nullptr;
        } catch (const std::bad_alloc&) {
            if (m_messageLog.ReportException(kModule, __LINE__, CMemoryException()) != IDRETRY)
                return nullptr;
        }
    }
}

CEDILogicalDB* CEDIApp::OpenSystemOnce(std::string name) {
    if (name.empty()) {
        CMainFrame* frame = GetMainFrame();
        if (frame == nullptr || !frame->GetSelectedProject(name)) {
            m_messageLog.ReportMessage(kModule, __LINE__, kSystemNotOpened, name);
            return nullptr;
        }
    }
    // A system already registered under the name is shared rather than connected twice. If the
    // entry is there but the object found is no CEDILogicalDB, the call fails with message 12024
    // instead of connecting another.
    if (m_appState.CountObjects(CAppState::kindSystem, name) != 0) {
        auto* system = dynamic_cast<CEDILogicalDB*>(m_appState.FindObjectByName(CAppState::kindSystem, name));
        if (system == nullptr)
            m_messageLog.ReportMessage(kModule, __LINE__, kSystemNotRegistered, name);
        return system;
    }
    CEDIObSet* set = m_configAgent.OpenSystemSet(&name);
    // Declared right after the set is opened, so each return below hands it back, as does an
    // exception.
    const ReturnedRecordset handedBack(m_configAgent, set);
    if (set == nullptr || set->IsEOF() || set->IsBOF()) {
        m_messageLog.ReportMessage(kModule, __LINE__, kNoConfigurationRow, name);
        return nullptr;
    }
    // Connecting registers the system under its name and restores its per-user state; deleting it
    // disconnects and unregisters it again.
    auto system = std::make_unique<CEDILogicalDB>();
    if (!system->SetDefinition(name, TrimmedColumn(*set, kRunDsnColumn), TrimmedColumn(*set, kRunLocColumn),
                               TrimmedColumn(*set, kSrvPlatformColumn))) {
        m_messageLog.ReportMessage(kModule, __LINE__, kSystemNotOpened, name);
        return nullptr;
    }
    if (!CheckDatabaseRelease(system.get()))
        return nullptr;
    // The result is ignored on purpose of use: a system whose update failed is still opened. After
    // release() nothing here deletes the system; later calls find it through the registry lookup
    // above.
    UpdateSystemDatabase(system.get());
    return system.release();
}

BOOL CEDIApp::CheckDatabaseRelease(CEDILogicalDB* system) {
    const std::string release = system->GetRelease(TABLE_KIND_DEFINITIONS);
    // Releases are compared as text, character by character, which matches their age only while
    // they keep the same zero-padded width. Against "040100", "040000" sorts lower and gives
    // 12008, while "050000" sorts higher and gives 12006.
    if (release == CConfigAgent::kRelease)
        return TRUE;
    m_messageLog.ReportMessage(kModule, __LINE__,
                               release < CConfigAgent::kRelease ? kPriorRelease : kNewerRelease,
                               system->GetSystemName(), CConfigAgent::kClientRelease,
                               str::TrimRight(system->GetVersion(TABLE_KIND_DEFINITIONS)));
    return FALSE;
}

BOOL CEDIApp::UpdateSystemDatabase(CEDILogicalDB* system) {
    // Only PC databases carry the transaction store and the map-report view that the fix pack changes.
    if (system->GetFlag2(TABLE_KIND_DEFINITIONS) != kPcDatabaseFlag)
        return TRUE;
    std::string mark;
    // FALSE is answered only when the mark cannot be read. A failed update step is reported, yet
    // the method still answers TRUE.
    if (!RunWithRetry(kModule, __LINE__, [&] {
            mark = system->GetFlag3(TABLE_KIND_DEFINITIONS);
            return TRUE;
        }))
        return FALSE;
    // A failed step leaves the mark as it was, so the next opening of the system tries again.
    const std::string dataSource = system->GetDSN(kTranslatorObjectType);
    CDBUpdate update;
    // The marks record progress in order: "A" means the store is updated, "B" that the view exists
    // as well. A database with neither gets both steps in one call, because the local mark keeps
    // its old value after "A" is written. One marked "A" gets only the view, and one marked "B"
    // gets nothing.
    if (mark != kStoreUpdatedMark && mark != kReportViewMark) {
        if (!update.UpdateTransactionStore(dataSource)) {
            m_messageLog.ReportMessage(kModule, __LINE__, kStoreUpdateFailed, system->GetSystemName());
            return TRUE;
        }
        system->WriteVersion(TABLE_KIND_DEFINITIONS, std::nullopt, std::string(kStoreUpdatedMark),
                             std::nullopt);
    }
    if (mark != kReportViewMark) {
        if (update.CreateMapReportView(dataSource))
            system->WriteVersion(TABLE_KIND_DEFINITIONS, std::nullopt, std::string(kReportViewMark),
                                 std::nullopt);
        else
            m_messageLog.ReportMessage(kModule, __LINE__, kReportViewFailed, system->GetSystemName());
    }
    return TRUE;
}

// ---- window openers ----

BOOL CEDIApp::OpenListWindowForObject(const std::string& systemName, const std::string& listName) {
    CEDILogicalDB* system =
        systemName == m_configAgent.GetConfigName() ? m_configAgent.GetConfigDB() : OpenSystem(systemName);
    // OpenSystem has already reported why it failed; this message adds which list window could not
    // be opened.
    if (system == nullptr) {
        m_messageLog.ReportMessage(kModule, __LINE__, kWindowWithoutSystem, listName, systemName);
        return FALSE;
    }
    return OpenStoredListWindow(system, listName, GetDocTemplate(listTemplate));
}

BOOL CEDIApp::OpenListWindow(CEDILogicalDB* system, std::vector<std::unique_ptr<CQuery>> queries, int section,
                             const std::string& title) {
    return OpenQueryListWindow(system, std::move(queries), section, title, GetDocTemplate(listTemplate));
}

BOOL CEDIApp::OpenQueryResult(const std::string& systemName, const std::string& queryName, int queryType) {
    CEDILogicalDB* system = OpenSystem(systemName);
    if (system == nullptr)
        return FALSE;
    // The query belongs to this method until the result window takes it over, so a failed Load
    // simply discards it.
    auto query = std::make_unique<CQuery>(queryName, queryType);
    if (!query->Load())
        return FALSE;
    return ShowQueryResultWindow(std::move(query), system);
}

BOOL CEDIApp::OpenDatabaseTree(CEDILogicalDB* system, const std::string& treeName) {
    const std::string name = treeName.empty() ? std::string(kDefaultTreeName) : treeName;
    return OpenDatabaseTreeWindow(system, name, GetDocTemplate(treeTemplate));
}

BOOL CEDIApp::OpenImportFileTree(std::unique_ptr<CEIFile> file) {
    return OpenImportFileTreeWindow(std::move(file), kImportFileViewTitle, GetDocTemplate(treeTemplate));
}
