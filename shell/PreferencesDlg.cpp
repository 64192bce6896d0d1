/*
 * Edits a user's settings as plain members: the constructor reads them from the application state,
 * the message log and the main frame, DoDataExchange moves them to and from the controls, and OnOK
 * writes them back, so cancelling leaves the owners as they were. OnInitDialog adds the selected
 * system and its colour. Nothing here assigns m_pMainFrame, so it has to be set before the dialog
 * opens, or initialisation ends with kInitFailed. An object prepared with CarryColor skips all
 * this and just holds a colour and a system.
 */
#include "shell/PreferencesDlg.h"

#include "core/EDILogicalDB.h"
#include "platform/ui/Button.h"
#include "platform/ui/ColorDialog.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Edit.h"
#include "services/MessageLog.h"
#include "services/ObjectNotice.h"
#include "shell/AppState.h"
#include "shell/ColorSwatch.h"
#include "shell/ConfigAgent.h"
#include "shell/ShellDialogHost.h"

IMPLEMENT_DYNAMIC(CPreferencesDlg, CDialog)

namespace {
constexpr UINT kRestartNeeded = 10501;
constexpr int kMaxAgeDays = 999;
} // namespace

CPreferencesDlg::CPreferencesDlg(CWnd* parent) : CDialog(kTemplateId, parent) {
    const ShellDialogHost& host = GetShellDialogHost();
    if (host.appState != nullptr) {
        m_nListDisplayMode = host.appState->GetListDisplayMode();
        m_bRestoreListWindows = host.appState->m_bRestoreListWindows;
    }
    const CMessageLog& log = GetMessageLog();
    // The log packs two settings into one DWORD: the delete switch in the high word and the age in
    // days in the low word. 0x0001001E reads as delete on, 30 days.
    m_bDeleteOldMessages = HIWORD(log.GetLogOptions());
    m_nMessageAgeDays = LOWORD(log.GetLogOptions());
    m_bDisableLogging = !log.IsLogEnabled();
    if (host.mainFrame != nullptr)
        m_bMaximizeMainWindow = host.mainFrame->GetMaximizeMainWindow();

    MapCommand(kChangeColor, [this] { OnChangeColor(); });
    MapCommand(kDeleteOldMessages, [this] { OnDeleteOldToggle(); });
    MapCommand(
        kMessageAgeDays, [this] { OnDaysKillFocus(); }, EN_KILLFOCUS);
}

CPreferencesDlg::~CPreferencesDlg() {
    // A system object made by FindSelectedSystem is released here. One that was already open, or
    // that came through CarryColor, belongs to someone else.
    if (!m_bSystemFoundOpen && m_pSystem != nullptr)
        if (CAppState* appState = GetShellDialogHost().appState)
            appState->ReleaseObject(m_pSystem);
}

void CPreferencesDlg::CarryColor(COLORREF color, CEDILogicalDB* system) {
    m_color = color;
    m_pSystem = system;
    // Counting the system as found open keeps the destructor from releasing the caller's object.
    m_bSystemFoundOpen = TRUE;
}

void CPreferencesDlg::DoDataExchange(CDataExchange* exchange) {
    DDX_Radio(exchange, kMultilineTabs, m_nListDisplayMode);
    DDX_Text(exchange, kColorCaption, m_strColorCaption);
    DDX_Check(exchange, kRestoreListWindows, m_bRestoreListWindows);
    DDX_Check(exchange, kDeleteOldMessages, m_bDeleteOldMessages);
    DDX_Check(exchange, kDisableLogging, m_bDisableLogging);
    DDX_Check(exchange, kMaximizeMainWindow, m_bMaximizeMainWindow);
    DDX_Text(exchange, kMessageAgeDays, m_nMessageAgeDays);
    // The check has to follow the transfer of its own field. It still matters beside the
    // three-character limit set in OnInitDialog: "-5" fits the limit but fails the range.
    DDV_MinMaxInt(exchange, m_nMessageAgeDays, 0, kMaxAgeDays);
}

BOOL CPreferencesDlg::OnInitDialog() {
    if (!CDialog::OnInitDialog())
        return TRUE;
    // Set before the search, so that a search that fails or throws leaves the destructor nothing
    // to release.
    m_bSystemFoundOpen = TRUE;
    BOOL ready = FALSE;
    std::string systemName;
    try {
        ready = FindSelectedSystem(systemName);
    } catch (const CException& e) {
        GetMessageLog().ReportException(__FILE__, __LINE__, e);
    }
    if (!ready) {
        EndDialog(kInitFailed);
        return TRUE;
    }
    m_color = m_pSystem->GetColor();
    m_strColorCaption = "Color of " + systemName + " System";
    // The base initialisation has already moved the members to the controls, so the new caption is
    // put on its control directly.
    SetDlgItemText(kColorCaption, m_strColorCaption);
    if (auto* days = dynamic_cast<CEdit*>(GetDlgItem(kMessageAgeDays)))
        days->LimitText(3);
    const CConfigAgent* agent = GetShellDialogHost().agent;
    SetWindowText(GetWindowText() + " For " + (agent ? agent->GetUserId() : std::string()));
    // Brings the days field in line with the check box that was just loaded.
    OnDeleteOldToggle();
    CenterWindow();
    return TRUE;
}

BOOL CPreferencesDlg::FindSelectedSystem(std::string& systemName) {
    CAppState* appState = GetShellDialogHost().appState;
    if (m_pMainFrame == nullptr || appState == nullptr || !m_pMainFrame->GetSelectedProject(systemName))
        return FALSE;
    m_pSystem =
        dynamic_cast<CEDILogicalDB*>(appState->FindObjectByName(CEDILogicalDB::kStateKind, systemName));
    if (m_pSystem != nullptr)
        return TRUE;
    m_pSystem =
        dynamic_cast<CEDILogicalDB*>(appState->CreateRegisteredObject(CEDILogicalDB::kStateKind, systemName));
    if (m_pSystem == nullptr)
        return FALSE;
    // Cleared once creation has succeeded, which hands the release of the object to the
    // destructor.
    m_bSystemFoundOpen = FALSE;
    return TRUE;
}

void CPreferencesDlg::OnDeleteOldToggle() {
    const auto* deleteOld = dynamic_cast<const CButton*>(GetDlgItem(kDeleteOldMessages));
    // The state is read from the button itself, since m_bDeleteOldMessages still holds the value
    // of the last UpdateData.
    GetDlgItem(kMessageAgeDays)->EnableWindow(deleteOld != nullptr && deleteOld->GetCheck() == 1);
}

void CPreferencesDlg::OnDaysKillFocus() {
    // Checks the age as soon as the field loses focus instead of waiting for OK; the call reads
    // the other controls too.
    UpdateData(TRUE);
}

void CPreferencesDlg::OnPaint() {
    PaintColorSwatch(*this, kColorSwatch, m_color);
}

void CPreferencesDlg::OnChangeColor() {
    CColorDialog dialog(m_color, CC_RGBINIT, this);
    if (dialog.DoModal() != IDOK)
        return;
    m_color = dialog.GetColor();
    Invalidate();
}

void CPreferencesDlg::OnOK() {
    if (!UpdateData(TRUE))
        return;
    CMessageLog& log = GetMessageLog();
    // The reverse of the constructor's split: delete on with 30 days gives 1 * 65536 + 30 = 65566.
    // The range check keeps the age from spilling into the high word.
    log.SetLogOptions(DWORD(m_bDeleteOldMessages) * 65536 + DWORD(m_nMessageAgeDays));
    // Turning logging on also revives it after a failed log write switched it off.
    log.SetLogEnabled(!m_bDisableLogging);
    // The pointers below are used unchecked: OK relies on FindSelectedSystem having succeeded.
    CAppState* appState = GetShellDialogHost().appState;
    appState->m_bRestoreListWindows = BYTE(m_bRestoreListWindows);
    appState->SetListDisplayMode(m_nListDisplayMode);
    m_pMainFrame->SetMaximizeMainWindow(m_bMaximizeMainWindow);
    // The colour is stored before the notice goes out, so that a receiver asking either the system
    // or this sender gets the new one.
    m_pSystem->SetColor(m_color);
    ObjectNotice notice(ObjectNotice::systemDisplayChanged);
    notice.sender = this;
    notice.data = m_pSystem;
    appState->NotifyObjects(&notice, TRUE);
    log.ReportMessage(__FILE__, __LINE__, kRestartNeeded);
    EndDialog(IDOK);
}
