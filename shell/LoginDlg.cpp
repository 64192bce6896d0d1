#include "shell/LoginDlg.h"

#include "core/EDILogicalDB.h"
#include "platform/ui/PostWhenShown.h"
#include "platform/ui/WindowStyles.h"

IMPLEMENT_DYNCREATE(CLoginDlg, CDialog)

CLoginDlg::CLoginDlg() : CDialog(kTemplateId, nullptr) {
    MapMessage(kConnectMessage, [this](WPARAM, LPARAM) { return OnConnect(); });
}

void CLoginDlg::SetConnectInfo(CEDILogicalDB* owner, int mode, const std::string& caption,
                               const std::string& firstText, const std::string& secondText) {
    m_pOwner = owner;
    m_nMode = mode;
    m_strCaption = caption;
    m_strFirstText = firstText;
    m_strSecondText = secondText;
}

int CLoginDlg::Run(CEDILogicalDB& owner, int mode, const std::string& caption, const std::string& firstText,
                   const std::string& secondText) {
    SetConnectInfo(&owner, mode, caption, firstText, secondText);
    return int(DoModal());
}

BOOL CLoginDlg::OnInitDialog() {
    const BOOL result = CDialog::OnInitDialog();
    if (!result)
        return result;
    SetWindowText(m_strCaption);
    CenterWindow();
    ShowWindow(SW_SHOW);
    SetDlgItemText(kFirstText, m_strFirstText);
    SetDlgItemText(kSecondText, m_strSecondText);
    // The connect blocks without pumping messages: it starts only once the dialog is on the screen, so its
    // status lines are drawn as the connect writes them.
    PostMessageWhenShown(*this, kConnectMessage);
    return result;
}

LRESULT CLoginDlg::OnConnect() {
    BOOL connected = FALSE;
    if (m_pOwner != nullptr)
        connected = m_nMode == kConnectMode ? m_pOwner->Connect(this) : m_pOwner->Reconnect(this);
    EndDialog(connected ? IDOK : IDCANCEL);
    return 1;
}

void CLoginDlg::SetStatusText(BOOL firstLink, const std::string& text) {
    SetDlgItemText(firstLink ? kFirstStatus : kSecondStatus, text);
    // Nothing pumps messages while the connect runs, so the line must be drawn now.
    UpdateWindow();
}
