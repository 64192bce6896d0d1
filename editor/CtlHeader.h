// CCtlHeader: the header of the multi-column list. It draws the sort arrow on the sorted column's title
// (owner draw) and shows a title tip over a clipped column title.
#pragma once

#include "editor/CtlTitleTip.h"
#include "platform/ui/HeaderCtrl.h"

class CCtlHeader : public CHeaderCtrl {
    DECLARE_DYNCREATE(CCtlHeader)

public:
    CCtlHeader();

    // Shows the arrow on the item (the list's column index; -1 none), pointing up for ascending; the item
    // becomes owner-drawn. Returns the former sort column.
    int SetSortColumn(int column, BOOL ascending);
    int GetSortColumn() const { return m_nSortColumn; }
    BOOL IsSortAscending() const { return m_bSortAscending; }

    void DrawItem(LPDRAWITEMSTRUCT drawItem) override;

protected:
    void PreSubclassWindow() override;

private:
    void OnMouseMove(WPARAM keys, CPoint point);
    void DrawSortArrow(COwnerDrawDC& dc, const CRect& item) const;

    int m_nArrowWidth = 0;
    int m_nSortColumn = -1;
    BOOL m_bSortAscending = TRUE;
    CCtlTitleTip m_titleTip;
    int m_nTextPadding = 0;
    CFont m_font;
    bool m_bPaddingKnown = false;
};
