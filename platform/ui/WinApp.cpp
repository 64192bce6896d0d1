/*
 * Carries the program from start to exit around one application object, which registers itself on
 * construction and so must exist before AfxWinMain is called. AfxWinMain starts it, calls
 * InitInstance and hands over to Run, which hooks idle work to Qt's event dispatcher, runs the
 * loop and finishes with ExitInstance. Profile calls share a store that GetProfile makes on first
 * use, and the help commands end in RequestHelp.
 */
#include "platform/ui/WinApp.h"

#include "platform/base/ProfileStore.h"
#include "platform/base/StrUtil.h"
#include "platform/base/StringTable.h"
#include "platform/ui/AppMessageFilter.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/HelpRequests.h"
#include "platform/ui/MainLoop.h"
#include "platform/ui/StandardIds.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/WndQt.h"

#include <QAbstractEventDispatcher>
#include <QApplication>

#include <algorithm>
#include <filesystem>

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

namespace {
CWinApp* g_app = nullptr;

// Reads the link to the running executable: a target of /opt/tools/edit gives "edit". If the link
// cannot be read, the name is "program".
std::string ExecutableName() {
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("program") : path.filename().string();
}
} // namespace

namespace {
// A plain flag, not a count: the first MainLoopRun to be destroyed clears it, so runs must not
// nest.
bool mainLoopRunning = false;
} // namespace

bool IsMainLoopRunning() {
    return mainLoopRunning;
}

MainLoopRun::MainLoopRun() {
    mainLoopRunning = true;
}

MainLoopRun::~MainLoopRun() {
    mainLoopRunning = false;
}

CWinApp* AfxGetApp() {
    return g_app;
}

void CCommandLineInfo::ParseParam(const char* param, BOOL flag, BOOL) {
    if (!flag) {
        // The first plain word is the file name; later ones are ignored.
        if (m_strFileName.empty())
            m_strFileName = param;
        return;
    }
    // Case does not matter, and a flag that is not one of these two changes nothing. Both members
    // are written, so if both flags are given the last one wins.
    const std::string name = str::Upper(param);
    if (name == "EMBEDDING" || name == "AUTOMATION") {
        m_bRunEmbedded = name == "EMBEDDING";
        m_bRunAutomated = name == "AUTOMATION";
        m_bShowSplash = FALSE;
    }
}

CWinApp::CWinApp(const char* appName) : m_pszExeName(ExecutableName()) {
    // The object constructed last is the one AfxGetApp returns.
    g_app = this;
    if (appName)
        m_pszAppName = appName;
    m_pszProfileFolder = m_pszExeName;
    MapCommand(ID_APP_EXIT, [this] { OnAppExit(); });
    // Help topics without a page show their number where the user looks: the main frame's status bar.
    SetHelpStatusText([](const std::string& text) {
        if (auto* frame = g_app ? dynamic_cast<CFrameWnd*>(g_app->m_pMainWnd) : nullptr)
            frame->SetMessageText(text);
    });
}

CWinApp::~CWinApp() {
    // The templates go while AfxGetApp still returns this object, so their destructors can reach
    // it.
    m_templates.clear();
    // If a later object has registered itself, its registration and its help hook stay.
    if (g_app == this) {
        g_app = nullptr;
        SetHelpStatusText(nullptr);
    }
}

void CWinApp::Start(int argc, char** argv) {
    // Copied before the window system gets argv, so that ParseCommandLine has the words whatever
    // happens to the array there.
    m_arguments.assign(argv, argv + argc);
    ui::EnsureApplication(argc, argv);
    InstallAppMessageFilter();
}

std::string CWinApp::GetAppName() const {
    if (!m_pszAppName.empty())
        return m_pszAppName;
    const std::string title = LoadString(AFX_IDS_APP_TITLE);
    return title.empty() ? m_pszExeName : title;
}

int AfxWinMain(int argc, char** argv) {
    CWinApp* app = AfxGetApp();
    if (!app)
        return 1;
    app->Start(argc, argv);
    if (!app->InitInstance()) {
        // A start that failed still cleans up, its main window first, and the program says it failed.
        if (app->m_pMainWnd)
            app->m_pMainWnd->DestroyWindow();
        app->ExitInstance();
        return 1;
    }
    return app->Run();
}

int CWinApp::Run() {
    // Without a main window there is nothing to wait for: the loop is skipped and the program ends
    // with ExitInstance's result.
    if (!m_pMainWnd)
        return ExitInstance();
    // Idle work runs each time the loop has nothing left to do, until OnIdle asks for no more.
    const auto connection = QObject::connect(QAbstractEventDispatcher::instance(),
                                             &QAbstractEventDispatcher::aboutToBlock, [this] {
                                                 RunGuarded([this] {
                                                     LONG count = 0;
                                                     // The count starts again at 0 each time the loop is
                                                     // about to wait and rises while OnIdle returns TRUE.
                                                     // An override that never returns FALSE would keep
                                                     // the loop from handling events.
                                                     while (OnIdle(count++)) {
                                                     }
                                                 });
                                             });
    // Lives until Run returns, so IsMainLoopRunning is still TRUE during ExitInstance.
    const MainLoopRun running;
    QApplication::exec();
    // Events processed during ExitInstance must no longer trigger idle work.
    QObject::disconnect(connection);
    return ExitInstance();
}

BOOL CWinApp::OnIdle(LONG count) {
    // Updates once per idle period, however many further calls an override asks for.
    if (count == 0 && m_pMainWnd)
        m_pMainWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE);
    return FALSE;
}

void CWinApp::AddDocTemplate(CDocTemplate* docTemplate) {
    if (docTemplate)
        m_templates.emplace_back(docTemplate);
}

BOOL CWinApp::SaveAllModified() {
    // Stops at the first template that returns FALSE; the ones after it are not asked. Without
    // templates the answer is TRUE.
    return std::all_of(m_templates.begin(), m_templates.end(),
                       [](const auto& t) { return t->SaveAllModified(); });
}

void CWinApp::CloseAllDocuments(BOOL endSession) {
    for (const auto& docTemplate : m_templates)
        docTemplate->CloseAllDocuments(endSession);
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info) {
    // Starts past the program name. For "prog -embedding a.txt" the record gets "embedding" with
    // flag TRUE, then "a.txt" with flag FALSE and last TRUE.
    for (size_t i = 1; i < m_arguments.size(); ++i) {
        std::string word = m_arguments[i];
        const BOOL flag = !word.empty() && (word[0] == '/' || word[0] == '-');
        if (flag)
            word.erase(0, 1);
        info.ParseParam(word.c_str(), flag, i + 1 == m_arguments.size());
    }
}

ProfileStore& CWinApp::GetProfile() {
    // The folder and file name are taken at this first use; changing the members afterwards does
    // not move the store.
    if (!m_profile)
        m_profile = std::make_unique<ProfileStore>(m_pszProfileFolder, m_pszExeName);
    return *m_profile;
}

void CWinApp::SetRegistryKey(const std::string& key) {
    GetProfile().SetRegistryKey(key, GetAppName());
}

void CWinApp::SetRegistryKey(UINT stringId) {
    SetRegistryKey(LoadString(stringId));
}

std::string CWinApp::GetProfileString(const std::string& section, const std::string& entry,
                                      const std::string& defaultValue) {
    return GetProfile().GetProfileString(section, entry, defaultValue);
}

int CWinApp::GetProfileInt(const std::string& section, const std::string& entry, int defaultValue) {
    return GetProfile().GetProfileInt(section, entry, defaultValue);
}

BOOL CWinApp::WriteProfileString(const std::string& section, const std::string& entry,
                                 const std::string& value) {
    return GetProfile().WriteProfileString(section, entry, value);
}

BOOL CWinApp::WriteProfileInt(const std::string& section, const std::string& entry, int value) {
    return GetProfile().WriteProfileInt(section, entry, value);
}

void CWinApp::WinHelp(DWORD_PTR data, UINT command) {
    RequestHelp(command, data);
}

void CWinApp::OnHelp() {
    auto* main = dynamic_cast<CFrameWnd*>(m_pMainWnd);
    CFrameWnd* frame = main ? main->GetActiveFrame() : nullptr;
    if (!frame)
        return;
    // A nonzero answer means the frame has dealt with the request; otherwise the topic number is
    // built from the frame's own help id.
    if (frame->SendMessage(WM_COMMANDHELP, 0, 0))
        return;
    WinHelp(HID_BASE_RESOURCE + frame->m_nIDHelp);
}

void CWinApp::OnHelpFinder() {
    WinHelp(0, HELP_FINDER);
}

void CWinApp::OnHelpIndex() {
    WinHelp(0, HELP_CONTENTS);
}

void CWinApp::OnHelpUsing() {
    WinHelp(0, HELP_HELPONHELP);
}

void CWinApp::OnAppExit() {
    if (m_pMainWnd)
        m_pMainWnd->SendMessage(WM_CLOSE);
}
