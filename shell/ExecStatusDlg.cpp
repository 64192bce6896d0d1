#include "shell/ExecStatusDlg.h"

#include "platform/ui/ListBox.h"
#include "platform/ui/StatusLines.h"
#include "platform/ui/WindowStyles.h"

IMPLEMENT_DYNAMIC(CExecStatusDlg, CDialog)

CExecStatusDlg::CExecStatusDlg(CWnd* parent) : CDialog(IDD, parent) {
    Create(IDD, parent);
}

CExecStatusDlg::~CExecStatusDlg() {
    DestroyWindow();
}

BOOL CExecStatusDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    m_bShown = TRUE;
    return TRUE;
}

BOOL CExecStatusDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(DWORD(wParam)) == BN_CLICKED) {
        switch (LOWORD(DWORD(wParam))) {
        case kCancelButton:
            OnCancel();
            return TRUE;
        case kCloseButton:
            OnClose();
            return TRUE;
        case IDOK:
        case IDCANCEL:
            // Enter and Escape do nothing.
            return TRUE;
        default:
            break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CExecStatusDlg::OnCancel() {
    EnableCancelButton(false);
    EnableCloseButton(true);
    m_bCancel = TRUE;
}

void CExecStatusDlg::OnClose() {
    EnableCancelButton(true);
    EnableCloseButton(false);
    CWnd::ShowWindow(SW_HIDE);
    m_bShown = FALSE;
    m_bCancel = FALSE;
}

void CExecStatusDlg::EnableCancelButton(bool enable) {
    if (CWnd* button = GetDlgItem(kCancelButton))
        button->EnableWindow(enable);
}

void CExecStatusDlg::EnableCloseButton(bool enable) {
    if (CWnd* button = GetDlgItem(kCloseButton))
        button->EnableWindow(enable);
}

void CExecStatusDlg::ClearLines() {
    if (auto* list = dynamic_cast<CListBox*>(GetDlgItem(kLineList)))
        list->ResetContent();
}

void CExecStatusDlg::SetHorizontalExtent(int pixels) {
    if (auto* list = dynamic_cast<CListBox*>(GetDlgItem(kLineList)))
        list->SetHorizontalExtent(pixels);
}

void CExecStatusDlg::AddLine(const std::string& text) {
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(kLineList));
    if (!list)
        return;
    AppendStatusLine(*list, text, LineLength::Characters);
    // Lines must appear while the operation runs, before the message loop gets a turn.
    list->UpdateWindow();
}

std::unique_ptr<IExecStatusWindow> MakeExecStatusWindow() {
    auto dialog = std::make_unique<CExecStatusDlg>(nullptr);
    if (!dialog->IsWindow())
        return nullptr;
    return dialog;
}
