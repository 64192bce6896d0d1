// CTabCtrl: rows of tabs. A user's tab change first sends TCN_SELCHANGING (a non-zero answer keeps the
// current tab), then TCN_SELCHANGE; the program's own SetCurSel sends neither. The arrow keys reach the
// control's handler as WM_KEYDOWN, whose default handling steps to the neighbouring tab as a user's change;
// TCM_SETCURSEL is SetCurSel as a message, so a handler can redirect it.
// With TCS_MULTILINE tabs that do not fit wrap onto further rows (the selected tab's row lies lowest);
// otherwise one row scrolls with two arrows at its right end. The control paints itself: WM_ERASEBKGND
// (wParam: the COwnerDrawDC) fills the background, then each tab is framed and, with TCS_OWNERDRAWFIXED,
// drawn by DrawItem, else shown with its image and text.
#pragma once

#include "platform/ui/Wnd.h"

#include <string>

struct DialogControl;
struct DRAWITEMSTRUCT;
class CImageList;

inline constexpr UINT TCM_SETCURSEL = 0x130C;
inline constexpr DWORD TCS_HOTTRACK = 0x0040;
inline constexpr DWORD TCS_MULTILINE = 0x0200;
inline constexpr DWORD TCS_OWNERDRAWFIXED = 0x2000;
inline constexpr UINT TCIF_TEXT = 0x0001;
inline constexpr UINT TCIF_IMAGE = 0x0002;

// The parts of a tab that GetItem reads and SetItem changes, as `mask` names them.
struct TCITEM {
    UINT mask = 0;
    std::string text;
    int iImage = -1; // an index into the control's image list; -1 for none
};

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
    BOOL GetItem(int index, TCITEM* item) const;
    BOOL SetItem(int index, const TCITEM* item);
    int GetCurSel() const;
    // The previous selection, or -1.
    int SetCurSel(int index);
    // The rectangle of one tab in client coordinates (the selected tab is drawn a little larger).
    void GetItemRect(int index, CRect* rect) const;
    int GetRowCount() const;
    // The tab under the mouse while the mouse is over this control, else -1.
    int GetHotItem() const;
    // Greys a tab out (or back in); a greyed tab cannot be clicked.
    BOOL SetItemEnabled(int index, BOOL enabled);
    // While TCN_SELCHANGING of a user's change is being sent: the tab the user picked; -1 otherwise.
    int GetPendingSel() const;
    // The list the tabs' images come from (not owned); returns the previous one.
    CImageList* SetImageList(CImageList* images);
    CImageList* GetImageList() const;

    // Draws one tab of an owner-drawn control (TCS_OWNERDRAWFIXED); the base draws nothing.
    virtual void DrawItem(DRAWITEMSTRUCT* draw) {}

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void ApplyStyles() override;
};
