// CTabCtrl: a row of tabs. A user's tab change first sends TCN_SELCHANGING (a non-zero answer keeps the
// current tab), then TCN_SELCHANGE; the program's own SetCurSel sends neither.
#pragma once

#include "platform/ui/Wnd.h"

struct DialogControl;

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
};
