// CHeaderCtrl: the row of column titles of a list view; its items are the list's columns, by their index
// among the control's columns. It tells its parent (the list) of the user's width changes (HDN_ITEMCHANGING
// while a divider moves or a width changes, HDN_ENDTRACK when the user lets a divider go; a handler may
// change the width in the record, or answer TRUE to keep the old one) and of a right click (NM_RCLICK).
// Items whose format has HDF_OWNERDRAW are drawn by DrawItem, with a context that shows only the item's
// rectangle.
#pragma once

#include "platform/ui/OwnerDrawDC.h"
#include "platform/ui/Wnd.h"

#include <string>

inline constexpr int HDF_LEFT = 0x0000;
inline constexpr int HDF_RIGHT = 0x0001;
inline constexpr int HDF_CENTER = 0x0002;
inline constexpr int HDF_JUSTIFYMASK = 0x0003;
inline constexpr int HDF_STRING = 0x4000;
inline constexpr int HDF_OWNERDRAW = 0x8000;

inline constexpr UINT HDI_WIDTH = 0x0001;
inline constexpr UINT HDI_TEXT = 0x0002;
inline constexpr UINT HDI_FORMAT = 0x0004;

inline constexpr UINT ODT_HEADER = 100;

// Text is UTF-8 throughout, so each notification has one code where the window system had two.
inline constexpr UINT HDN_ITEMCHANGING = UINT(-300);
inline constexpr UINT HDN_ENDTRACK = UINT(-307);

struct HDITEM {
    UINT mask = 0;
    int cxy = 0;
    std::string text;
    int fmt = 0;
};

struct NMHEADER {
    NMHDR hdr;
    int iItem = -1;
    int iButton = 0;
    HDITEM* pitem = nullptr;
};

class CHeaderCtrl : public CWnd {
    DECLARE_DYNAMIC(CHeaderCtrl)

public:
    int GetItemCount() const;
    BOOL GetItem(int index, HDITEM* item) const;
    BOOL SetItem(int index, const HDITEM* item);
    // The item's rectangle in the header's client coordinates; FALSE for an index out of range.
    BOOL GetItemRect(int index, CRect* rect) const;

    virtual void DrawItem(LPDRAWITEMSTRUCT drawItem) {}
};
