/*
 * Controls which tab may become current and paints the tabs flat. Mouse clicks are judged in
 * OnChildNotify before the change, while the arrow keys go through SelectTab, whose TCM_SETCURSEL
 * message comes back through WindowProc to OnSetCurSel and may be redirected there. Both routes
 * consult the list of disabled indices and ask the active sheet page. Painting is layered: the
 * base class erases or paints first, DrawItem supplies the content of a tab, and the background
 * strips and flat edges then go over the result.
 */
#include "editor/CtlTabCtrl.h"

#include "editor/TabWindowState.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/OwnerDrawDC.h"
#include "platform/ui/PropertyPage.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/SysColor.h"

#include <algorithm>
#include <cstdlib>

namespace {
constexpr COLORREF kLightGrey = 0xC0C0C0;
constexpr COLORREF kDarkGrey = 0x808080;
// Where the scroll arrows of a single row sit, left free of tab edges.
constexpr int kScrollArrowsWidth = 34;

// Leaves the pen selected in the device context, so the pen must outlive its use there. GDI's
// LineTo omits the end point: an edge drawn up to the top row leaves that corner pixel to the
// horizontal line that starts there.
void Line(COwnerDrawDC& dc, CPen& pen, LONG x1, LONG y1, LONG x2, LONG y2) {
    dc.SelectObject(&pen);
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

// Single-line tabs when the user chose them for the list windows; the choice holds for every tab view.
BOOL WantsSingleLineTabs() {
    // Without a registered state object the answer is FALSE, which gives multi-line tabs.
    const ITabWindowState* state = GetTabWindowState();
    return state && state->WantsSingleLineTabs();
}
} // namespace

BOOL CCtlTabCtrl::Attach(CWnd* tabControl) {
    if (!tabControl)
        return FALSE;
    // Subclassing goes by control id and parent, so the control must already exist as a child of
    // its dialog or sheet.
    if (tabControl != this && !SubclassDlgItem(UINT(tabControl->GetDlgCtrlID()), tabControl->GetParent()))
        return FALSE;
    DWORD style = GetStyle() | TCS_OWNERDRAWFIXED | TCS_HOTTRACK;
    style = WantsSingleLineTabs() ? (style & ~TCS_MULTILINE) : (style | TCS_MULTILINE);
    // Removing every bit outside the computed style and adding those inside it makes the result
    // exact; this is also what clears TCS_MULTILINE when single-line tabs are wanted.
    ModifyStyle(~style, style);
    return TRUE;
}

BOOL CCtlTabCtrl::AttachToSheet(CPropertySheet* sheet) {
    return sheet && Attach(sheet->GetTabControl());
}

// The colour is held twice, as a brush for the strips and as a value from which PaintFlatBorders
// makes its pen. Both must change together, or the borders would stand out from the strips.
void CCtlTabCtrl::SetBkColor(COLORREF color) {
    m_crBkColor = color;
    m_brBackground.CreateSolidBrush(color);
    Invalidate();
}

int CCtlTabCtrl::ShowImage(int index, int image) {
    // A negative index is how a failed Add on the image list arrives here; it is passed on as -1
    // and the tab keeps its present image.
    if (image < 0)
        return -1;
    TCITEM item;
    // Only the image is marked as valid, so the tab's text is left alone.
    item.mask = TCIF_IMAGE;
    item.iImage = image;
    return SetItem(index, &item) ? image : -1;
}

int CCtlTabCtrl::SetTabBitmap(int index, UINT bitmapId, int maskId) {
    CImageList* images = GetImageList();
    if (index < 0 || index >= GetItemCount() || !images)
        return -1;
    CBitmap bitmap;
    CBitmap mask;
    // With maskId -1 the same resource is loaded a second time, since Add takes the picture and
    // the mask as two bitmaps.
    if (!bitmap.LoadBitmap(bitmapId) || !mask.LoadBitmap(maskId == -1 ? bitmapId : UINT(maskId)))
        return -1;
    return ShowImage(index, images->Add(&bitmap, &mask));
}

int CCtlTabCtrl::SetTabIcon(int index, HICON icon) {
    CImageList* images = GetImageList();
    if (index < 0 || index >= GetItemCount() || !images)
        return -1;
    return ShowImage(index, images->Add(icon));
}

void CCtlTabCtrl::DrawItem(DRAWITEMSTRUCT* draw) {
    if (!draw || draw->CtlType != ODT_TAB || !draw->hDC)
        return;
    COwnerDrawDC& dc = *draw->hDC;
    const int index = int(draw->itemID);
    TCITEM item;
    item.mask = TCIF_TEXT | TCIF_IMAGE;
    if (!GetItem(index, &item))
        return;
    // Only shortens: a text of 300 characters is cut to 255, one of 20 stays as it is.
    item.text.resize(std::min<std::size_t>(item.text.size(), 255));
    const CRect& area = draw->rcItem;
    CBrush menu(GetSysColor(COLOR_MENU));
    dc.FillRect(&area, &menu);
    const bool selected = (draw->itemState & ODS_SELECTED) != 0;
    // The selected tab's content sits further right. Its image lands at left + 7, top + 3, against
    // left + 4, top + 2 for the other tabs.
    CPoint origin{area.left + (selected ? 7 : 4), area.top + (selected ? 0 : 2)};
    dc.SetBkMode(TRANSPARENT);
    const BOOL enabled = IsTabEnabled(index);
    IMAGEINFO image;
    // A tab without a usable image skips this block, and its text then starts at the origin
    // itself.
    if (CImageList* images = GetImageList(); images && images->GetImageInfo(item.iImage, &image)) {
        const CPoint at{origin.x, origin.y + (selected ? 3 : 0)};
        if (enabled)
            images->Draw(&dc, item.iImage, at, ILD_TRANSPARENT);
        else
            images->DrawDisabled(&dc, item.iImage, at);
        // The text follows the image after a gap of two pixels: on an unselected tab a 16-pixel
        // image puts it at left + 4 + 16 + 2, that is left + 22.
        origin.x += image.rcImage.Width() + 2;
    }
    constexpr UINT kFormat = DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX;
    if (enabled) {
        dc.SetTextColor(GetSysColor(GetHotItem() == index ? COLOR_HIGHLIGHT : COLOR_BTNTEXT));
    } else {
        // Engraved: a light copy one pixel right and down under the grey text.
        CRect light{origin.x + 1, origin.y + 1, area.right + 1, area.bottom + 1};
        dc.SetTextColor(GetSysColor(COLOR_BTNHIGHLIGHT));
        dc.DrawText(item.text, &light, kFormat);
        // The grey text must be drawn after the light copy, because the two overlap and the later
        // one stays on top.
        dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
    }
    CRect text{origin.x, origin.y, area.right, area.bottom};
    dc.DrawText(item.text, &text, kFormat);
}

void CCtlTabCtrl::PaintBackgroundStrips(COwnerDrawDC& dc) {
    const int count = GetItemCount();
    if (count == 0)
        return;
    CRect client;
    GetClientRect(&client);
    CRect selected;
    // With no tab selected, GetCurSel gives -1 and the first tab's rectangle stands in, so the
    // strips still get a height.
    GetItemRect(std::max(GetCurSel(), 0), &selected);
    CRect last;
    GetItemRect(count - 1, &last);
    const CRect left{0, 0, 2, selected.bottom};
    const CRect top{0, 0, client.right, 2};
    // Covers the empty stretch between the last tab and the control's right edge, down to the
    // bottom of the selected tab's row.
    const CRect right{last.right, 0, client.right, selected.bottom};
    for (const CRect& strip : {left, top, right})
        dc.FillRect(&strip, &m_brBackground);
    CBrush menu(GetSysColor(COLOR_MENU));
    const CRect band{3, 3, last.right, selected.bottom};
    dc.FillRect(&band, &menu);
}

// Runs after the base class has painted, because it covers the standard edges with its own. It
// draws through its own device context for the window.
void CCtlTabCtrl::PaintFlatBorders() {
    const int count = GetItemCount();
    if (count == 0)
        return;
    COwnerDrawDC dc(this);
    CRect client;
    GetClientRect(&client);
    CRect first;
    GetItemRect(0, &first);
    CRect last;
    GetItemRect(count - 1, &last);
    // A single row counts as scrolling once a tab lies beyond either side of the client area;
    // multi-line tabs never do.
    const BOOL scrolling = !(GetStyle() & TCS_MULTILINE) && (first.left < 0 || last.right > client.right);
    // In a client area 300 pixels wide, a scrolling row may draw its tab edges only up to 266.
    const LONG edgeLimit = scrolling ? client.right - kScrollArrowsWidth : client.right;
    CPen background(PS_SOLID, 1, m_crBkColor);
    CPen light(PS_SOLID, 1, kLightGrey);
    CPen dark(PS_SOLID, 1, kDarkGrey);
    CPen& white = static_cast<CPen&>(*GetStockObject(WHITE_PEN));
    CPen& black = static_cast<CPen&>(*GetStockObject(BLACK_PEN));
    const int current = GetCurSel();
    CRect selected;
    GetItemRect(std::max(current, 0), &selected);
    for (int i = 0; i < count; ++i) {
        CRect r;
        GetItemRect(i, &r);
        // The selected tab is drawn two pixels larger on each side, so its edges are moved out to
        // match: (50, 2, 110, 22) becomes (48, 0, 112, 24).
        if (i == current)
            r = {r.left - 2, r.top - 2, r.right + 2, r.bottom + 2};
        // Tabs scrolled wholly out to the left, or starting under the scroll arrows, have no edge
        // to draw.
        if (r.right <= 0 || r.left >= edgeLimit)
            continue;
        const LONG right = std::min(r.right, edgeLimit);
        // The standard raised edges go under the background colour, the flat ones come on top.
        Line(dc, background, r.left, r.bottom - 1, r.left, r.top);
        Line(dc, background, r.left, r.top, right, r.top);
        Line(dc, white, r.left, r.bottom - 1, r.left, r.top);
        Line(dc, white, r.left, r.top, right - 1, r.top);
        Line(dc, light, r.left + 1, r.bottom - 1, r.left + 1, r.top + 1);
        // A tab cut off at the limit gets no right edge, since its real one lies further right and
        // a line here would make the tab look complete.
        if (right == r.right) {
            Line(dc, dark, right - 2, r.top + 1, right - 2, r.bottom - 1);
            Line(dc, black, right - 1, r.top + 1, right - 1, r.bottom - 1);
        }
    }
    // The page area's frame blends into the view, save a white ledge beside the selected tab.
    const LONG base = selected.bottom;
    // With no more than two pixels below the selected tab there is no page area to frame, and
    // these lines would run into the tabs.
    if (client.bottom > base + 2) {
        Line(dc, background, 0, base, 0, client.bottom);
        Line(dc, background, 0, client.bottom - 1, client.right, client.bottom - 1);
        Line(dc, background, client.right - 1, base, client.right - 1, client.bottom);
        // The ledge leaves a gap as wide as the enlarged selected tab: for a tab from 50 to 110 it
        // runs from 0 to 48 and resumes at 112. The clamps keep both parts in range when that tab
        // is partly scrolled away.
        Line(dc, white, 0, base, std::max(selected.left - 2, LONG(0)), base);
        Line(dc, white, std::min(selected.right + 2, edgeLimit), base, edgeLimit, base);
    }
    if (scrolling) {
        Line(dc, light, edgeLimit, base - 2, client.right, base - 2);
        Line(dc, light, edgeLimit, base - 1, client.right, base - 1);
    }
}

// The cast gives nullptr for a parent of another kind, which CanLeaveSheetPage takes as being
// outside a sheet.
CPropertySheet* CCtlTabCtrl::GetSheet() const {
    return dynamic_cast<CPropertySheet*>(GetParent());
}

BOOL CCtlTabCtrl::IsTabEnabled(int index, int* position) const {
    if (index < 0 || index >= GetItemCount())
        return FALSE;
    const auto found = std::find(m_disabledTabs.begin(), m_disabledTabs.end(), index);
    if (found == m_disabledTabs.end())
        return TRUE;
    // Written only when the tab is found in the list; for an enabled tab or a bad index the
    // caller's variable keeps its value.
    if (position)
        *position = int(found - m_disabledTabs.begin());
    return FALSE;
}

int CCtlTabCtrl::FindEnabledTab(int start, BOOL forward) const {
    const int count = GetItemCount();
    if (count <= 0 || start < 0 || start >= count)
        return -1;
    for (int step = 0; step < count; ++step) {
        // Adding count keeps the backward index from going negative: with four tabs and start 0
        // the order is 0, 3, 2, 1. The start tab itself is tried first.
        const int index = forward ? (start + step) % count : (start - step + count) % count;
        if (IsTabEnabled(index))
            return index;
    }
    return -1;
}

BOOL CCtlTabCtrl::EnableTab(int index, BOOL enable) {
    int position = -1;
    if (index < 0 || index >= GetItemCount())
        return FALSE;
    const BOOL enabled = IsTabEnabled(index, &position);
    // Comparing with FALSE first turns any nonzero request into TRUE. Leaving here when nothing
    // changes also keeps an index from entering the disabled list twice.
    if (enabled == (enable != FALSE))
        return TRUE;
    if (enable) {
        // The position is valid here: the tab is in range and was found disabled, so IsTabEnabled
        // has filled it in.
        m_disabledTabs.erase(m_disabledTabs.begin() + position);
    } else {
        if (index == GetCurSel()) {
            // The search starts behind the current tab, which still counts as enabled. If it comes
            // back to that same tab, no other can take the selection and the request is refused.
            const int next = FindEnabledTab(index + 1 < GetItemCount() ? index + 1 : 0, TRUE);
            if (next < 0 || next == index)
                return FALSE;
            SelectTab(next);
        }
        m_disabledTabs.push_back(index);
    }
    SetItemEnabled(index, enable);
    Invalidate();
    return TRUE;
}

void CCtlTabCtrl::SelectTab(int index) {
    if (index < 0 || index >= GetItemCount() || !CanLeaveSheetPage(-1))
        return;
    // Goes through WindowProc to OnSetCurSel, where a disabled target is replaced by an enabled
    // one.
    SendMessage(TCM_SETCURSEL, WPARAM(index));
    // The control sends no TCN_SELCHANGE for a selection set by message, so the parent is told
    // here.
    NMHDR header{nullptr, 0, TCN_SELCHANGE};
    NotifyParent(header);
}

// Only asks the page and switches nothing. A page refuses by answering PSN_KILLACTIVE with a
// nonzero result; with no sheet or no such page there is nobody to ask.
BOOL CCtlTabCtrl::CanLeaveSheetPage(int page) {
    CPropertySheet* sheet = GetSheet();
    if (!sheet)
        return TRUE;
    CPropertyPage* target = page < 0 ? sheet->GetActivePage() : sheet->GetPage(page);
    if (!target)
        return TRUE;
    NMHDR header{sheet, UINT_PTR(sheet->GetDlgCtrlID()), PSN_KILLACTIVE};
    return target->SendMessage(WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header)) == 0;
}

LRESULT CCtlTabCtrl::OnSetCurSel(int target) {
    // Calls the base class directly; sending the message again would lead back into this method.
    if (IsTabEnabled(target))
        return CTabCtrl::WindowProc(TCM_SETCURSEL, WPARAM(target), 0);
    // A request for a disabled tab counts as a step from a neighbour (or a wrap between the first and the
    // last tab) and goes on to the nearest enabled tab in the step's direction; any other is refused.
    const int current = GetCurSel();
    const int d = target - current;
    const int distance = std::abs(d);
    if (target < 0 || target >= GetItemCount() ||
        !(distance == 1 || distance == target || distance == current))
        return -1;
    // A jump of more than one back is a wrap past the end and counts as forward. With four tabs,
    // going from 3 to a disabled 0 gives d = -3 and lands on 1, while going from 0 to a disabled 3
    // gives d = 3 and searches backward to 2.
    const int landing = FindEnabledTab(target, d == 1 || d < -1);
    if (landing < 0)
        return -1;
    return CTabCtrl::WindowProc(TCM_SETCURSEL, WPARAM(landing), 0);
}

LRESULT CCtlTabCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == TCM_SETCURSEL)
        return OnSetCurSel(int(wParam));
    if (message == WM_ERASEBKGND) {
        // The base class erases first; in the opposite order it would wipe out the strips.
        const LRESULT erased = CTabCtrl::WindowProc(message, wParam, lParam);
        if (auto* dc = reinterpret_cast<COwnerDrawDC*>(wParam))
            PaintBackgroundStrips(*dc);
        return erased;
    }
    if (message == WM_PAINT) {
        const LRESULT painted = CTabCtrl::WindowProc(message, wParam, lParam);
        PaintFlatBorders();
        return painted;
    }
    if (message == WM_KEYDOWN && GetItemCount() > 0) {
        const int current = std::max(GetCurSel(), 0);
        const int last = GetItemCount() - 1;
        if (wParam == VK_LEFT || wParam == VK_UP) {
            // The arrow keys end here and do not reach the base class, which would otherwise move
            // the selection itself without asking the sheet page.
            SelectTab(current == 0 ? last : current - 1);
            return 0;
        }
        if (wParam == VK_RIGHT || wParam == VK_DOWN) {
            SelectTab(current == last ? 0 : current + 1);
            return 0;
        }
    }
    return CTabCtrl::WindowProc(message, wParam, lParam);
}

BOOL CCtlTabCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (message == WM_NOTIFY && header && header->code == TCN_SELCHANGING) {
        // A click on no tab or on a disabled tab, or off a sheet page that refuses, keeps the current tab.
        const int clicked = GetPendingSel();
        *result = (clicked < 0 || !IsTabEnabled(clicked) || !CanLeaveSheetPage(-1)) ? 1 : 0;
        // A refusal is reported as handled, with a result of 1 that stops the change. An accepted
        // click returns FALSE, so the notification stays open for the parent.
        return *result != 0;
    }
    return CTabCtrl::OnChildNotify(message, wParam, lParam, result);
}
