/*
 * Keeps one status window for a series of conversions by hiding and showing it. The flag m_bShown
 * decides whether ShowForRun starts an empty list or leaves the present lines for the next
 * conversion to add to.
 */
#include "schemaloom/StatusDlg.h"

#include "platform/ui/ListBox.h"
#include "platform/ui/StatusLines.h"
#include "platform/ui/WindowStyles.h"

IMPLEMENT_DYNAMIC(CStatusDlg, CDialog)

namespace {
constexpr int kStartExtent = 400;
} // namespace

BOOL CStatusDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    m_bShown = true;
    return TRUE;
}

void CStatusDlg::HideAtStart() {
    ShowWindow(SW_HIDE);
    m_bShown = false;
}

void CStatusDlg::ShowForRun() {
    if (!m_bShown) {
        // The horizontal extent is set back too, or the width needed by the earlier lines would
        // remain.
        if (auto* list = dynamic_cast<CListBox*>(GetDlgItem(kLineList))) {
            list->ResetContent();
            list->SetHorizontalExtent(kStartExtent);
        }
        CenterWindow();
        ShowWindow(SW_SHOW);
        m_bShown = true;
    }
    SetActiveWindow();
}

void CStatusDlg::AddLine(const std::string& text) {
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(kLineList));
    // Without the list control the line is dropped.
    if (!list)
        return;
    AppendStatusLine(*list, text, LineLength::Bytes);
    UpdateWindow();
}

void CStatusDlg::OnClose() {
    ShowWindow(SW_HIDE);
    m_bShown = false;
}

BOOL CStatusDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The high word holds the notification and the low word the control; other commands go to the
    // base class.
    if (HIWORD(DWORD(wParam)) == BN_CLICKED && LOWORD(DWORD(wParam)) == kCloseButton) {
        OnClose();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CStatusDlg::OnHelpInfo(HELPINFO*) {
    WinHelp(kHelpContext, HELP_CONTEXT);
    return TRUE;
}
