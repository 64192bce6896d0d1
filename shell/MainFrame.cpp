/*
 * Runs the application's main window: the navigator bar with its system selector, the menu
 * commands and the per-user placement. The constructor ties command ids to handlers, OnCreate
 * builds the bars, and RestorePlacement, which needs them, reads the saved state, fills the
 * selector and shows the window. Commands that open lists or trees take their system from the
 * selector, the browser dialog or the configuration agent and leave the opening to the application
 * object. Help links are merged into the menu when it is updated and caught by id range in
 * OnCommand.
 */
#include "shell/MainFrame.h"

#include "objmgr/ReportListDlg.h"
#include "platform/base/Archive.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/DesktopUrl.h"
#include "platform/ui/Menu.h"
#include "platform/ui/SystemMetrics.h"
#include "services/MessageLog.h"
#include "shell/AboutDlg.h"
#include "shell/EDIApp.h"
#include "shell/NavigatorAreaCommands.h"
#include "shell/OpenBrowserDlg.h"
#include "shell/PreferencesDlg.h"
#include "shell/QueryListDlg.h"

IMPLEMENT_DYNCREATE(CMainFrame, CMDIFrameWnd)

namespace {
constexpr const char* kModule = "Mainfrm";

constexpr UINT kBrowserFailed = 12051;

constexpr UINT kFirstLinkId = 32701;
constexpr UINT kLastLinkId = 32743;

constexpr UINT kOpenBrowser = 32795;
constexpr UINT kOpenImportFile = 32803;
constexpr UINT kOpenQueryList = 32796;
constexpr UINT kOpenReportList = 32797;
constexpr UINT kNavigatorBarToggle = 32776;
constexpr UINT kPreferences = 32772;
constexpr UINT kMessageLog = 32801;
constexpr UINT kEventLog = 32835;
constexpr UINT kSystems = 32823;
constexpr UINT kCustomize = 32825;
constexpr UINT kReleaseMigration = 32837;

constexpr LONG kStateVersionMark = 16448;
constexpr int kSelectorWidth = 130;
constexpr int kSelectorTop = 17;
// A drop-down combo box is created with the height of its opened list included: 167 - 17 leaves
// 150 pixels for both.
constexpr int kSelectorBottom = 167;
constexpr UINT kLabelId = 65535;
constexpr const char* kLabelText = "System";

constexpr const char* kMessageLogList = "Message Log";
constexpr const char* kSystemsList = "Systems";
constexpr const char* kEventLogQuery = "Find";
constexpr int kEventLogQueryType = 120;
constexpr const char* kScreenLabelsQuery = "All";
constexpr int kScreenLabelsQueryType = 7;

constexpr UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

CConfigAgent* Agent() {
    return GetShellDialogHost().agent;
}
} // namespace

CMainFrame::CMainFrame() {
    for (const NavigatorAreaCommand& command : kNavigatorAreaCommands)
        MapCommand(command.id, [this, area = command.area] { OnFunctionalArea(area); });
    MapCommand(kOpenBrowser, [this] { OnOpenBrowser(); });
    MapCommand(kOpenImportFile, [this] { OnOpenImportFile(); });
    MapCommand(kOpenQueryList, [this] { OnQueryList(); });
    MapCommand(kOpenReportList, [this] { OnReportList(); });
    for (UINT id : {kOpenBrowser, kOpenImportFile, kOpenQueryList, kOpenReportList})
        MapUpdateCommandUI(id, [this](CCmdUI* ui) { OnUpdateNeedsSystems(ui); });
    MapCommand(kNavigatorBarToggle, [this] { OnNavigatorBar(); });
    MapUpdateCommandUI(kNavigatorBarToggle, [this](CCmdUI* ui) { OnUpdateNavigatorBar(ui); });
    MapCommand(kPreferences, [this] { OnPreferences(); });
    MapCommand(kMessageLog, [this] { OnMessageLog(); });
    MapCommand(kEventLog, [this] { OnEventLog(); });
    MapCommand(kSystems, [this] { OnSystems(); });
    MapCommand(kCustomize, [this] { OnCustomize(); });
    MapCommand(kReleaseMigration, [this] { OnReleaseMigration(); });
    MapCommand(ID_APP_ABOUT, [this] { OnAbout(); });
    // This handler does more than enable the item: the update call, made as the menu opens, is
    // where the links get inserted.
    MapUpdateCommandUI(ID_HELP_INDEX, [this](CCmdUI* ui) { OnUpdateHelpContents(ui); });
}

CMainFrame::~CMainFrame() {
    // Undoes the registration made in RestorePlacement, so that the application state is not left
    // with a frame that no longer exists.
    if (CAppState* appState = GetShellDialogHost().appState)
        appState->UnregisterObject(this);
}

// ---- creation ----

int CMainFrame::OnCreate(LPCREATESTRUCT create) {
    // The order matters: the bars are children of the frame, which the base class must set up
    // first. Returning -1 makes the window's creation fail.
    if (CMDIFrameWnd::OnCreate(create) == -1 || !CreateNavigatorBar())
        return -1;
    if (!m_wndStatusBar.Create(this) ||
        !m_wndStatusBar.SetIndicators(kIndicators, int(std::size(kIndicators))))
        return -1;
    return 0;
}

BOOL CMainFrame::CreateNavigatorBar() {
    if (!m_wndNavigatorBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP,
                                    AFX_IDW_CONTROLBAR_LAST) ||
        !m_wndNavigatorBar.LoadToolBar(kResourceId))
        return FALSE;
    m_wndNavigatorBar.SetBarStyle(m_wndNavigatorBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY |
                                  CBRS_SIZE_DYNAMIC);
    // The selector sits over a wide separator in the button's place.
    m_wndNavigatorBar.SetButtonInfo(kSystemSelectorButton, kSystemSelectorId, TBBS_SEPARATOR, kSelectorWidth);
    CRect rect;
    // Asked after SetButtonInfo, so the rectangle has the separator's 130-pixel width; label and
    // selector both take their left and right edges from it.
    m_wndNavigatorBar.GetItemRect(kSystemSelectorButton, &rect);
    if (!m_wndSystemLabel.Create(kLabelText, WS_CHILD | WS_VISIBLE, rect, &m_wndNavigatorBar, kLabelId))
        return FALSE;
    rect.top = kSelectorTop;
    rect.bottom = kSelectorBottom;
    return m_wndSystemSelector.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST,
                                      rect, &m_wndNavigatorBar, kSystemSelectorId);
}

void CMainFrame::PlaceSystemSelector() {
    // The bar lays its buttons out for good only once the frame shows; the label and the selector follow.
    CRect rect;
    m_wndNavigatorBar.GetItemRect(kSystemSelectorButton, &rect);
    CRect selector;
    // GetWindowRect answers in screen coordinates, but only the height is used, so no conversion
    // to the bar's coordinates is needed.
    m_wndSystemSelector.GetWindowRect(&selector);
    m_wndSystemLabel.MoveWindow(rect.left, 0, rect.Width(), kSelectorTop);
    m_wndSystemSelector.MoveWindow(rect.left, kSelectorTop, rect.Width(), selector.Height());
}

// ---- placement and per-user state ----

BOOL CMainFrame::RestorePlacement() {
    if (CAppState* appState = GetShellDialogHost().appState) {
        appState->RegisterObject(this, CAppState::kindService, kStateName);
        // Runs before the selector is filled and the window placed, because the saved system name
        // and placement are used for both below.
        appState->RestoreObjectState(this);
    }
    if (Agent() == nullptr || !LoadProjectSelector(Agent()->GetSystemList()))
        return FALSE;
    // A saved system that is no longer listed falls back to the first entry; an empty list leaves
    // nothing selected.
    if (!SelectProject(m_strSystemName) && m_wndSystemSelector.GetCount() > 0)
        m_wndSystemSelector.SetCurSel(0);
    PlaceWindow();
    PlaceSystemSelector();
    UpdateWindow();
    return TRUE;
}

void CMainFrame::PlaceWindow() {
    const int width = int(m_nRight) - int(m_nLeft);
    const int height = int(m_nBottom) - int(m_nTop);
    // Both sides must be smaller than the screen. On a 1920-pixel width, edges 100 and 900 give
    // 800, which fits, while edges -8 and 1928, as a maximised window can have, give 1936, and the
    // window opens maximised.
    if (m_wRestoreSize != 0 && width < GetSystemMetrics(SM_CXSCREEN) &&
        height < GetSystemMetrics(SM_CYSCREEN)) {
        MoveWindow(m_nLeft, m_nTop, width, height);
        ActivateFrame(SW_SHOWNORMAL);
    } else {
        ActivateFrame(SW_SHOWMAXIMIZED);
    }
}

BOOL CMainFrame::LoadProjectSelector(const std::vector<std::string>& systems) {
    m_wndSystemSelector.ResetContent();
    for (const std::string& name : systems)
        if (m_wndSystemSelector.AddString(name) < 0)
            return FALSE;
    return TRUE;
}

BOOL CMainFrame::GetSelectedProject(std::string& name) const {
    const int selected = m_wndSystemSelector.GetCurSel();
    // name is left untouched when nothing is selected, so Serialize then stores the earlier system
    // name again.
    if (selected < 0)
        return FALSE;
    return m_wndSystemSelector.GetLBText(selected, name) >= 0;
}

BOOL CMainFrame::SelectProject(const std::string& name) {
    return m_wndSystemSelector.SelectString(-1, name) >= 0;
}

void CMainFrame::Serialize(CArchive& ar) {
    try {
        if (ar.IsStoring()) {
            GetSelectedProject(m_strSystemName);
            CRect rect;
            GetWindowRect(&rect);
            m_nLeft = SHORT(rect.left);
            m_nTop = SHORT(rect.top);
            m_nRight = SHORT(rect.right);
            m_nBottom = SHORT(rect.bottom);
            ar << kStateVersionMark << m_strSystemName << m_wRestoreSize << m_nLeft << m_nTop << m_nRight
               << m_nBottom;
        } else {
            LONG mark = 0;
            // The fields must be read in the order and with the types they were written in; the
            // mark leads and is taken off before the name.
            ar >> mark >> m_strSystemName >> m_wRestoreSize >> m_nLeft >> m_nTop >> m_nRight >> m_nBottom;
        }
    } catch (...) {
        // A record that cannot be read or written leaves the window to open maximised.
        m_wRestoreSize = 0;
    }
}

// ---- commands ----

void CMainFrame::OnFunctionalArea(const char* area) {
    std::string system;
    CEDIApp* app = GetEDIApp();
    CAppState* appState = GetShellDialogHost().appState;
    if (app == nullptr || appState == nullptr || !GetSelectedProject(system))
        return;
    // List mode needs only the two names; tree mode needs the system opened first, and a null
    // result ends the command without a tree.
    if (appState->IsListViewMode()) {
        app->OpenListWindowForObject(system, area);
        return;
    }
    if (CEDILogicalDB* database = app->OpenSystem(system))
        app->OpenDatabaseTree(database, area);
}

void CMainFrame::OnOpenBrowser() {
    CEDIApp* app = GetEDIApp();
    CAppState* appState = GetShellDialogHost().appState;
    if (app == nullptr || appState == nullptr)
        return;
    COpenBrowserDlg dialog(this);
    // The current view mode is only the dialog's starting value; the choice made there decides
    // this one opening, and the application's mode is not set from it here.
    dialog.m_bOpenAsTree = appState->IsTreeViewMode();
    if (dialog.DoModal() != IDOK)
        return;
    if (!dialog.m_bOpenAsTree) {
        app->OpenListWindowForObject(dialog.m_strSystemName, dialog.m_strFunctionalArea);
        return;
    }
    if (CEDILogicalDB* database = app->OpenSystem(dialog.m_strSystemName))
        app->OpenDatabaseTree(database, dialog.m_strFunctionalArea);
}

void CMainFrame::OnUpdateNeedsSystems(CCmdUI* ui) {
    ui->Enable(Agent() != nullptr && !Agent()->GetSystemList().empty());
}

void CMainFrame::OnNavigatorBar() {
    // FALSE asks for no delay, so the bar's visibility has changed by the time its check mark is
    // next updated.
    ShowControlBar(&m_wndNavigatorBar, !m_wndNavigatorBar.IsWindowVisible(), FALSE);
    RecalcLayout();
}

void CMainFrame::OnUpdateNavigatorBar(CCmdUI* ui) {
    ui->SetCheck(m_wndNavigatorBar.IsWindowVisible() ? 1 : 0);
}

void CMainFrame::OnPreferences() {
    CPreferencesDlg dialog(this);
    dialog.m_pMainFrame = this;
    dialog.DoModal();
}

void CMainFrame::OnQueryList() {
    CQueryListDlg dialog;
    dialog.DoModal();
}

void CMainFrame::OnReportList() {
    CReportListDlg dialog;
    dialog.DoModal();
}

void CMainFrame::OnMessageLog() {
    // Opened under the configuration's name rather than the selected system's, so it works with an
    // empty selector.
    if (CEDIApp* app = GetEDIApp(); app && Agent())
        app->OpenListWindowForObject(Agent()->GetConfigName(), kMessageLogList);
}

void CMainFrame::OnEventLog() {
    std::string system;
    // Unlike the message log, this query runs against the selected system and does nothing without
    // a selection.
    if (CEDIApp* app = GetEDIApp(); app && GetSelectedProject(system))
        app->OpenQueryResult(system, kEventLogQuery, kEventLogQueryType);
}

void CMainFrame::OnSystems() {
    if (CEDIApp* app = GetEDIApp(); app && Agent())
        app->OpenListWindowForObject(Agent()->GetConfigName(), kSystemsList);
}

void CMainFrame::OnCustomize() {
    if (CEDIApp* app = GetEDIApp(); app && Agent())
        app->OpenQueryResult(Agent()->GetConfigName(), kScreenLabelsQuery, kScreenLabelsQueryType);
}

void CMainFrame::OnAbout() {
    CAboutDlg dialog;
    dialog.DoModal();
}

// ---- Help-menu links ----

void CMainFrame::LoadWebLinks() {
    if (CWinApp* app = AfxGetApp())
        m_webLinks.Load(app->GetProfile());
}

void CMainFrame::LoadXmlLinks() {
    if (CWinApp* app = AfxGetApp())
        m_xmlLinks.Load(app->GetProfile());
}

void CMainFrame::OnUpdateHelpContents(CCmdUI* ui) {
    ui->Enable(TRUE);
    // m_pMenu is null when the update is not for a menu item, and there is then nowhere to insert
    // links.
    if (ui->m_pMenu == nullptr)
        return;
    LoadWebLinks();
    LoadXmlLinks();
    // Both insertions run before their results are tested; calling them inside the || would skip
    // the second set of links whenever the first was inserted.
    const BOOL webInserted = m_webLinks.InsertInto(*ui->m_pMenu);
    const BOOL xmlInserted = m_xmlLinks.InsertInto(*ui->m_pMenu);
    if (webInserted || xmlInserted)
        DrawMenuBar();
}

BOOL CMainFrame::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(DWORD(wParam));
    // An id in the range that has no URL is passed on to the base class like any other command.
    if (id >= kFirstLinkId && id <= kLastLinkId && OpenLink(id))
        return TRUE;
    return CMDIFrameWnd::OnCommand(wParam, lParam);
}

BOOL CMainFrame::OpenLink(UINT id) {
    const std::string* url = m_webLinks.FindUrl(id);
    if (url == nullptr)
        url = m_xmlLinks.FindUrl(id);
    if (url == nullptr)
        return FALSE;
    const LONG result = ShellOpenUrl(*url);
    // The shell reports success with a value above 32. The command counts as handled even on
    // failure, so the base class does not get the id as well.
    if (result <= 32)
        ::GetMessageLog().ReportMessage(kModule, __LINE__, kBrowserFailed, result);
    return TRUE;
}
