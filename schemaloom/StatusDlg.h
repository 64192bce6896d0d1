// CStatusDlg: the converter's modeless Execution Status Window, in which the messages of the conversions
// appear. It collects the lines of a series of conversions until the user closes it.
#pragma once

#include "platform/ui/Dialog.h"

class CStatusDlg : public CDialog {
    DECLARE_DYNAMIC(CStatusDlg)

public:
    static constexpr UINT IDD = 103;
    static constexpr int kLineList = 1009;
    static constexpr int kCloseButton = 1011;
    static constexpr DWORD kHelpContext = 0x10067;

    CStatusDlg() = default;

    // Before a conversion: a hidden window starts a new series (empty list, centred, shown); the window
    // then becomes the active one.
    void ShowForRun();
    // Hides the window at the end of its creation, before any conversion.
    void HideAtStart();
    // Adds a line (widening the list at 8 pixels per byte, keeping the last 10001 lines), selects it and
    // repaints at once: the conversion runs on this thread.
    void AddLine(const std::string& text);
    bool IsShown() const { return m_bShown; }

    BOOL OnInitDialog() override;
    // The Close button, Escape and the close box: hidden, and the next conversion starts a new list.
    void OnClose() override;
    void OnCancel() override { OnClose(); }
    // Enter does nothing.
    void OnOK() override {}

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(HELPINFO* info) override;

private:
    bool m_bShown = false;
};
