#include "shell/ExecStatusDlg.h"

#include "platform/base/Utf8Text.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBoxWindow.h"
#include "platform/ui/StatusLines.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowStyles.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CExecStatusDlg, CDialog)

CExecStatusDlg::CExecStatusDlg(CWnd* parent) : CDialog(IDD, parent) {
    Create(IDD, parent);
    // Questions about its lines open beside it while it shows.
    KeepClearOfMessageBoxes(this, true);
}

CExecStatusDlg::~CExecStatusDlg() {
    KeepClearOfMessageBoxes(this, false);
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

void CExecStatusDlg::ShowWholeLines() {
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(kLineList));
    if (list != nullptr && list->GetCount() > 0) {
        const std::string last = list->GetText(list->GetCount() - 1);
        CRect listRect;
        list->GetClientRect(&listRect);
        CRect window;
        GetWindowRect(&window);
        // The list's client area holds its vertical scroll bar and its border too.
        const int wanted =
            std::max(list->GetHorizontalExtent(), kStatusPixelsPerUnit * int(utf8::CharCount(last))) +
            GetSystemMetrics(SM_CXVSCROLL) + 2 * GetSystemMetrics(SM_CXEDGE);
        const int room = GetSystemMetrics(SM_CXSCREEN) - window.Width();
        const int grow = std::min(wanted - listRect.Width(), room);
        if (grow > 0) {
            Widen(grow);
            CenterWindow();
        }
        list->SetCurSel(list->GetCount() - 1);
    }
    CWnd::ShowWindow(SW_SHOW);
    SetActiveWindow();
}

void CExecStatusDlg::Widen(int pixels) {
    // Each control moves (buttons) or grows (the list) in the dialog's client coordinates.
    const auto shift = [this](int id, int move, int grow) {
        CWnd* control = GetDlgItem(id);
        if (control == nullptr)
            return;
        CRect rect;
        control->GetWindowRect(&rect);
        CPoint topLeft = rect.TopLeft();
        ScreenToClient(&topLeft);
        control->MoveWindow(topLeft.x + move, topLeft.y, rect.Width() + grow, rect.Height());
    };
    shift(kCancelButton, pixels, 0);
    shift(kCloseButton, pixels, 0);
    shift(kLineList, 0, pixels);
    CRect window;
    GetWindowRect(&window);
    MoveWindow(window.left, window.top, window.Width() + pixels, window.Height());
}

std::unique_ptr<IExecStatusWindow> MakeExecStatusWindow() {
    // Owned by the main window, the window manager keeps it above that window: a question asked about
    // its lines, whose box stacks the main window's group on top, leaves the lines in sight.
    const CWinApp* app = AfxGetApp();
    auto dialog = std::make_unique<CExecStatusDlg>(app != nullptr ? app->m_pMainWnd : nullptr);
    if (!dialog->IsWindow())
        return nullptr;
    return dialog;
}
