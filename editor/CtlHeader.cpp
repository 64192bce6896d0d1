/*
 * Draws header items with a sort arrow and shows a title tip for the item under the mouse.
 * SetSortColumn chooses the sorted column and makes it owner-drawn, which brings it to DrawItem.
 * DrawItem also records the arrow width that OnMouseMove later uses to work out the room left for
 * the title.
 */
#include "editor/CtlHeader.h"

#include "platform/ui/SysColor.h"

IMPLEMENT_DYNCREATE(CCtlHeader, CHeaderCtrl)

CCtlHeader::CCtlHeader() {
    MapMessage(WM_MOUSEMOVE, [this](WPARAM wParam, LPARAM lParam) -> LRESULT {
        OnMouseMove(wParam, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return DefWindowProc(WM_MOUSEMOVE, wParam, lParam);
    });
}

void CCtlHeader::PreSubclassWindow() {
    m_titleTip.Create(this);
}

int CCtlHeader::SetSortColumn(int column, BOOL ascending) {
    const int former = m_nSortColumn;
    m_nSortColumn = column;
    m_bSortAscending = ascending;
    HDITEM item;
    item.mask = HDI_FORMAT;
    if (GetItem(column, &item)) {
        // Nothing here takes the flag off the former column. It stays owner-drawn, and DrawItem
        // simply leaves out its arrow.
        item.fmt |= HDF_OWNERDRAW;
        SetItem(column, &item);
    }
    Invalidate();
    return former;
}

void CCtlHeader::DrawItem(LPDRAWITEMSTRUCT drawItem) {
    COwnerDrawDC& dc = *drawItem->hDC;
    CRect item = drawItem->rcItem;
    // The layer's context of one item shows only that item: the drawing is clipped to it.
    CBrush face(GetSysColor(COLOR_BTNFACE));
    dc.FillRect(&item, &face);
    HDITEM header;
    header.mask = HDI_TEXT | HDI_FORMAT;
    GetItem(int(drawItem->itemID), &header);
    // A pressed item shifts one pixel right and two down, so text and arrow move together.
    if (drawItem->itemState & ODS_SELECTED)
        item = {item.left + 1, item.top + 2, item.right + 1, item.bottom + 2};
    // At height 20 the quarter is 5 and the arrow width 15, so the text of a sorted item ends 15
    // pixels earlier.
    const int quarter = item.Height() / 4;
    m_nArrowWidth = item.Height() * 3 / 4;
    const bool sorted = int(drawItem->itemID) == m_nSortColumn;
    const int margin = int(dc.GetTextExtent(" ").cx) * 2;
    CRect text{item.left + margin, item.top, item.right - margin - (sorted ? 3 * quarter : 0), item.bottom};
    UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
    const int justify = header.fmt & HDF_JUSTIFYMASK;
    format |= justify == HDF_CENTER ? DT_CENTER : justify == HDF_RIGHT ? DT_RIGHT : DT_LEFT;
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    dc.DrawText(header.text, &text, format);
    if (sorted)
        DrawSortArrow(dc, item);
}

void CCtlHeader::DrawSortArrow(COwnerDrawDC& dc, const CRect& item) const {
    const int d = item.Height() / 4;
    const int r = item.right;
    const int t = item.top;
    const int b = item.bottom;
    CPen highlight(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
    CPen shadow(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    // The former pen is put back at the end, before the two local pens are destroyed.
    CPen* previous = dc.SelectObject(&highlight);
    if (m_bSortAscending) {
        // With height 20, top 0 and right 100, d is 5: the tip is at (90, 5) and the base runs
        // along y 14 from x 95 to 83.
        dc.MoveTo(r - 2 * d, t + d);
        dc.LineTo(r - d, b - d - 1);
        dc.LineTo(r - 3 * d - 2, b - d - 1);
        dc.SelectObject(&shadow);
        dc.MoveTo(r - 3 * d - 1, b - d - 1);
        dc.LineTo(r - 2 * d, t + d - 1);
    } else {
        dc.MoveTo(r - d - 1, t + d);
        dc.LineTo(r - 2 * d - 1, b - d);
        dc.SelectObject(&shadow);
        dc.MoveTo(r - 2 * d - 2, b - d);
        dc.LineTo(r - 3 * d - 1, t + d);
        dc.LineTo(r - d - 1, t + d);
    }
    dc.SelectObject(previous);
}

void CCtlHeader::OnMouseMove(WPARAM keys, CPoint point) {
    if (keys & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON))
        return;
    const CFont font = GetFont();
    // The text is measured again only when the font changes. A space 4 pixels wide gives a padding
    // of 7.
    if (!m_bPaddingKnown || !(font == m_font)) {
        m_font = font;
        m_bPaddingKnown = true;
        m_nTextPadding = int(font.GetTextExtent(" ").cx) * 2 - 1;
    }
    for (int index = 0; index < GetItemCount(); ++index) {
        CRect item;
        if (!GetItemRect(index, &item) || !item.PtInRect(point))
            continue;
        HDITEM header;
        header.mask = HDI_TEXT;
        GetItem(index, &header);
        // With padding 7 and arrow width 15 this is 20 for the sorted column and 5 for the others.
        const int margin = m_nTextPadding + (index == m_nSortColumn ? m_nArrowWidth : 0) - 2;
        item.left += 2;
        item.right -= 2;
        if (item.PtInRect(point)) {
            item.top += 1;
            ClientToScreen(&item);
            m_titleTip.Show(item, header.text, m_nTextPadding - 2, margin);
        }
        // The search ends at the item holding the point, even when the point lies in its two-pixel
        // side border and no tip is shown.
        return;
    }
}
