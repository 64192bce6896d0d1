// CExecStatusDlg: the Execution Status Window, the one modeless progress window of batch operations. The
// message service owns it and drives it through IExecStatusWindow; its Cancel button asks the running
// operation to stop and its Close button hides it once the operation has ended.
#pragma once

#include "platform/ui/Dialog.h"
#include "platform/ui/WindowStyles.h"
#include "services/ExecStatusWindow.h"

#include <memory>

class CExecStatusDlg : public CDialog, public IExecStatusWindow {
    DECLARE_DYNAMIC(CExecStatusDlg)

public:
    static constexpr UINT IDD = 242;
    static constexpr int kLineList = 1001;
    static constexpr int kCancelButton = 1032;
    static constexpr int kCloseButton = 1034;

    // Creates the modeless window at once, hidden.
    explicit CExecStatusDlg(CWnd* parent = nullptr);
    ~CExecStatusDlg() override;

    bool IsShown() const override { return m_bShown; }
    void SetShown(bool shown) override { m_bShown = shown; }
    bool IsCancelRequested() const override { return m_bCancel; }
    void SetCancelRequested(bool requested) override { m_bCancel = requested; }
    int GetNesting() const override { return m_nNesting; }
    void SetNesting(int nesting) override { m_nNesting = nesting; }

    void EnableCancelButton(bool enable) override;
    void EnableCloseButton(bool enable) override;
    void ClearLines() override;
    void SetHorizontalExtent(int pixels) override;
    // Adds a line (widening the list at 8 pixels per character, keeping the last 10001 lines), selects it
    // and repaints the list at once.
    void AddLine(const std::string& text) override;
    void CenterOnScreen() override { CenterWindow(); }
    using CWnd::ShowWindow;
    void ShowWindow(bool show) override { CWnd::ShowWindow(show ? SW_SHOW : SW_HIDE); }
    void Activate() override { SetActiveWindow(); }
    // Widens the window (list, and buttons with the right edge) until its lines fit whole, as wide as the
    // list's extent, which counts 8 pixels a character, as far as the screen allows; then comes to the
    // front with its last line selected.
    void ShowWholeLines() override;

    // Command 1032 (and the message service's end of output): Cancel off, Close on, cancel requested.
    void OnCancel() override;
    // Command 1034: Cancel on, Close off, hidden, shown and cancel flags cleared.
    void OnClose() override;
    BOOL OnInitDialog() override;
    // Enter does nothing: the keyboard cannot dismiss the window.
    void OnOK() override {}

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // Makes the window and its list wider by the pixels, the buttons keeping their place at the right.
    void Widen(int pixels);

    BOOL m_bShown = FALSE;
    BOOL m_bCancel = FALSE;
    int m_nNesting = 0;
};

// The status window the message service creates at start-up, owned by the main window; nullptr when its
// window cannot be made.
std::unique_ptr<IExecStatusWindow> MakeExecStatusWindow();
