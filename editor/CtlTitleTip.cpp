/*
 * Shows a popup with a cell's full text and takes it away again on the next relevant input. Show
 * decides on the placement, positions the window and captures the mouse; from then on WindowProc
 * sees the input and ends the display through Hide. The tracking rectangle links the two halves:
 * it is set in screen coordinates and kept in the tip's client coordinates while the tip is up.
 */
#include "editor/CtlTitleTip.h"

#include "editor/TitleTipPlacement.h"
#include "platform/ui/Msg.h"
#include "platform/ui/OwnerDrawDC.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WindowClass.h"
#include "platform/ui/WindowStyles.h"

IMPLEMENT_DYNCREATE(CCtlTitleTip, CWnd)

namespace {
// Registered once for the process, when the first tip is made.
BOOL RegisterTipClass() {
    // The static keeps the first outcome, so a failed registration is not tried again and later
    // tips are unusable too.
    static const BOOL registered = [] {
        WNDCLASS tipClass;
        tipClass.style = CS_SAVEBITS;
        tipClass.hCursor = IDC_ARROW;
        tipClass.backgroundSysColor = COLOR_INFOBK;
        tipClass.lpszClassName = CCtlTitleTip::kClassName;
        return AfxRegisterClass(&tipClass);
    }();
    return registered;
}

// The coordinates are read as signed values, because under capture a point left of or above the
// tip is negative: a low word of 0xFFFB means -5, not 65531.
CPoint PointOf(LPARAM lParam) {
    return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}
} // namespace

CCtlTitleTip::CCtlTitleTip() : m_bUsable(RegisterTipClass()) {}

BOOL CCtlTitleTip::Create(CWnd* parent) {
    if (!m_bUsable)
        return TRUE;
    m_pParent = parent;
    // Created with an empty rectangle and not shown; Show gives it its size each time.
    return CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kClassName, "", WS_POPUP | WS_BORDER, CRect{}, nullptr);
}

void CCtlTitleTip::Show(const CRect& cell, const std::string& text, int textOffset, int rightMargin,
                        const CRect* clip, const CRect* tracking) {
    if (!m_bUsable || !IsWindow() || !m_pParent || IsWindowVisible() || CWnd::GetFocus() == nullptr)
        return;
    m_rectTracking = tracking ? *tracking : cell;
    // The parent's font is used both to measure and to draw, so the measured width fits what
    // appears.
    const CFont font = m_pParent->GetFont();
    const TitleTipPlacement placement =
        PlaceTitleTip(cell, int(font.GetTextExtent(text).cx), textOffset, rightMargin, clip ? *clip : cell,
                      {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
    if (!placement.show)
        return;
    m_strText = text;
    m_nTextOffset = textOffset;
    SetFont(font);
    const CRect& tip = placement.tip;
    MoveWindow(tip.left, tip.top, tip.Width(), tip.Height());
    ShowWindow(SW_SHOWNOACTIVATE);
    Invalidate();
    // Has to follow MoveWindow, since the conversion depends on where the tip now is. Captured
    // mouse positions arrive in the same coordinates.
    ScreenToClient(&m_rectTracking);
    SetCapture();
}

void CCtlTitleTip::Hide() {
    // Releases the capture only if the tip holds it, so another window's capture is not broken.
    if (CWnd::GetCapture() == this)
        ReleaseCapture();
    ShowWindow(SW_HIDE);
}

LRESULT CCtlTitleTip::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!IsWindowVisible())
        return CWnd::WindowProc(message, wParam, lParam);
    switch (message) {
    case WM_MOUSEMOVE:
        OnMouseMove(wParam, PointOf(lParam));
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        // The press goes on to the window it was meant for once the capture is released.
        Hide();
        return 0;
    default:
        // Once no window has the focus, the next message other than a paint takes the tip down.
        if (message != WM_PAINT && CWnd::GetFocus() == nullptr)
            Hide();
        return CWnd::WindowProc(message, wParam, lParam);
    }
}

void CCtlTitleTip::OnMouseMove(WPARAM keys, CPoint point) {
    if (m_rectTracking.PtInRect(point))
        return;
    CPoint screen = point;
    ClientToScreen(&screen);
    // Must be determined before Hide, as a hidden tip is no longer found under the point.
    const bool overTip = CWnd::WindowFromPoint(screen) == this;
    Hide();
    // The move goes on to the window under the mouse; when that is the tip itself, to the tip's parent.
    if (!overTip)
        return;
    CPoint inParent = screen;
    m_pParent->ScreenToClient(&inParent);
    // The casts to WORD keep the low 16 bits, so a negative coordinate survives the packing and is
    // read back with its sign.
    m_pParent->SendMessage(WM_MOUSEMOVE, keys, MAKELPARAM(WORD(inParent.x), WORD(inParent.y)));
}

void CCtlTitleTip::OnPaint() {
    COwnerDrawDC dc(this);
    CRect area;
    GetClientRect(&area);
    // The empty brush makes Rectangle draw the frame alone and leave the tip's background colour
    // in place.
    dc.SelectStockObject(NULL_BRUSH);
    dc.SelectObject(static_cast<CPen*>(GetStockObject(BLACK_PEN)));
    dc.Rectangle(area.left, area.top, area.right, area.bottom);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_INFOTEXT));
    CRect text{area.left + m_nTextOffset, area.top, area.right, area.bottom};
    dc.DrawText(m_strText, &text, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}
