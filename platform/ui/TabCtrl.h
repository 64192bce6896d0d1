// CTabCtrl: a row of tabs. A user's tab change first sends TCN_SELCHANGING (a non-zero answer keeps the
// current tab), then TCN_SELCHANGE; the program's own SetCurSel sends neither. The arrow keys reach the
// control's handler as WM_KEYDOWN, whose default handling steps to the neighbouring tab as a user's change;
// TCM_SETCURSEL is SetCurSel as a message, so a handler can redirect it.
#pragma once

#include "platform/ui/Wnd.h"

struct DialogControl;

inline constexpr UINT TCM_SETCURSEL = 0x130C;

class CTabCtrl : public CWnd {
    DECLARE_DYNAMIC(CTabCtrl)

public:
    static QWidget* CreateWidget(const DialogControl& control, QWidget* parent);

    // Index of the new tab, or -1.
    int InsertItem(int index, const std::string& text);
    BOOL DeleteItem(int index);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    std::string GetItemText(int index) const;
    BOOL SetItemText(int index, const std::string& text);
    int GetCurSel() const;
    // The previous selection, or -1.
    int SetCurSel(int index);
    // The rectangle of one tab in client coordinates.
    void GetItemRect(int index, CRect* rect) const;
    // Greys a tab out (or back in); a greyed tab cannot be clicked.
    BOOL SetItemEnabled(int index, BOOL enabled);
    // While TCN_SELCHANGING of a user's change is being sent: the tab the user picked; -1 otherwise.
    int GetPendingSel() const;

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
