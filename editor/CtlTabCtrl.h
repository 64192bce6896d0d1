// CCtlTabCtrl: the tab control of every tab view. Tabs can be disabled: a disabled tab is greyed and can be
// reached neither by the mouse nor by the keyboard; the arrow keys step over it, wrapping around at both
// ends. Inside a property sheet it asks the sheet's page before leaving it. It draws its tabs flat: each
// tab on the menu colour with its image and text (disabled ones engraved), the strips around the tabs in
// the background colour of the view it lies in.
#pragma once

#include "platform/ui/GdiObjects.h"
#include "platform/ui/ImageResource.h"
#include "platform/ui/TabCtrl.h"

#include <vector>

class COwnerDrawDC;
class CPropertySheet;

class CCtlTabCtrl : public CTabCtrl {
public:
    static constexpr COLORREF kDefaultBkColor = 0x808080;

    // Takes over an existing tab control (unless it is this one already) and sets its style: owner-drawn,
    // hot-tracking, and multi-line unless the list windows show single-line tabs. FALSE when the control
    // cannot be subclassed.
    BOOL Attach(CWnd* tabControl);
    BOOL AttachToSheet(CPropertySheet* sheet);
    void SetBkColor(COLORREF color);
    COLORREF GetBkColor() const { return m_crBkColor; }

    // FALSE for an index out of range, and for disabling the only enabled tab.
    BOOL EnableTab(int index, BOOL enable);
    // FALSE for an index out of range or a disabled tab (whose place in the disabled list goes to
    // `position`).
    BOOL IsTabEnabled(int index, int* position = nullptr) const;
    // The first enabled tab from `start` on in that direction, wrapping around; -1 when none is enabled.
    int FindEnabledTab(int start, BOOL forward) const;
    // The keyboard's way to change tabs: selects (stepping over disabled tabs) and tells the parent as a
    // click would.
    void SelectTab(int index);
    // TRUE outside a property sheet; inside one, whether the sheet's page (-1: the active one) may be left.
    BOOL CanLeaveSheetPage(int page);
    const std::vector<int>& GetDisabledTabs() const { return m_disabledTabs; }

    // Adds the bitmap with its mask (-1: the bitmap masks itself, its white pixels being transparent) to
    // the control's image list and shows it on the tab; the new image's index, or -1 (no such tab, no
    // image list, a bitmap that does not load, or a list or tab that refuses it).
    int SetTabBitmap(int index, UINT bitmapId, int maskId = -1);
    // The same for an icon.
    int SetTabIcon(int index, HICON icon);

    void DrawItem(DRAWITEMSTRUCT* draw) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    LRESULT OnSetCurSel(int target);
    CPropertySheet* GetSheet() const;
    int ShowImage(int index, int image);
    void PaintBackgroundStrips(COwnerDrawDC& dc);
    void PaintFlatBorders();

    std::vector<int> m_disabledTabs;
    COLORREF m_crBkColor = kDefaultBkColor;
    CBrush m_brBackground{kDefaultBkColor};
};
