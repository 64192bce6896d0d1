// CListCtrl: the list view in report mode (rows of cells under column headers) with item data and
// selection. Sends LVN_ITEMCHANGED when the user changes the selection, NM_CLICK / NM_DBLCLK, and
// LVN_COLUMNCLICK when the user clicks a column header; NM_RCLICK for a right click and LVN_BEGINDRAG (or
// LVN_BEGINRDRAG) when the mouse moves with a button held from a press on a row, both as an NMLISTVIEW
// naming the row (-1 for none) and the point in client coordinates. A row inserted with LPSTR_TEXTCALLBACK
// has every cell text supplied by its owner: the list asks with LVN_GETDISPINFO whenever it needs one, naming
// the control column (its index among the control's columns) in iSubItem and the item data in lParam, and
// shows the text the answer points to. The header (GetHeaderCtrl) is the list's child with control id 0.
#pragma once

#include "platform/ui/Wnd.h"

#include <string>
#include <vector>

class CHeaderCtrl;
class CImageList;
struct DialogControl;

inline constexpr int LVCFMT_LEFT = 0;
// The width SetColumnWidth takes for a column sized to its texts and its title; the last column sized so
// also fills the rest of the list's width.
inline constexpr int LVSCW_AUTOSIZE_USEHEADER = -2;
inline constexpr int LVCFMT_RIGHT = 1;
inline constexpr int LVCFMT_CENTER = 2;
inline constexpr int LVCFMT_JUSTIFYMASK = 3;

// Styles of the list window and its extended styles.
inline constexpr DWORD LVS_REPORT = 0x0001;
inline constexpr DWORD LVS_SINGLESEL = 0x0004;
inline constexpr DWORD LVS_SHOWSELALWAYS = 0x0008;
inline constexpr DWORD LVS_NOCOLUMNHEADER = 0x4000;
inline constexpr DWORD LVS_EX_GRIDLINES = 0x0001;
inline constexpr DWORD LVS_EX_HEADERDRAGDROP = 0x0010;
inline constexpr DWORD LVS_EX_FULLROWSELECT = 0x0020;

inline constexpr UINT LVNI_ALL = 0;
inline constexpr UINT LVNI_SELECTED = 2;
inline constexpr UINT LVNI_DROPHILITED = 8;
inline constexpr UINT LVIS_FOCUSED = 1;
inline constexpr UINT LVIS_SELECTED = 2;
inline constexpr UINT LVIS_DROPHILITED = 8;

inline constexpr UINT LVIF_TEXT = 0x0001;
inline constexpr UINT LVIF_STATE = 0x0008;
inline constexpr UINT LVIF_PARAM = 0x0004;
inline constexpr UINT LVCF_FMT = 0x0001;
inline constexpr UINT LVCF_WIDTH = 0x0002;
inline constexpr UINT LVCF_TEXT = 0x0004;
inline constexpr UINT LVCF_SUBITEM = 0x0008;

inline constexpr UINT LVHT_NOWHERE = 0x0001;
inline constexpr UINT LVHT_ONITEMLABEL = 0x0004;
inline constexpr int LVIR_BOUNDS = 0;
inline constexpr int LVIR_LABEL = 2;

inline constexpr UINT LVN_COLUMNCLICK = UINT(-108);
inline constexpr UINT LVN_BEGINDRAG = UINT(-109);
inline constexpr UINT LVN_BEGINRDRAG = UINT(-111);
inline constexpr UINT LVN_GETDISPINFO = UINT(-150);

// The text of an item that its owner supplies on demand.
inline const char* const LPSTR_TEXTCALLBACK = reinterpret_cast<const char*>(std::intptr_t(-1));

struct LVCOLUMN {
    UINT mask = 0;
    int fmt = LVCFMT_LEFT;
    int cx = 0;
    std::string text;
    int iSubItem = 0;
};

struct LVITEM {
    UINT mask = 0;
    int iItem = 0;
    int iSubItem = 0;
    UINT state = 0;
    UINT stateMask = 0;
    // In: the text (or LPSTR_TEXTCALLBACK); in LVN_GETDISPINFO the answer points it at the text to show.
    const char* pszText = nullptr;
    LPARAM lParam = 0;
};

struct NMLVDISPINFO {
    NMHDR hdr;
    LVITEM item;
};

struct NMLISTVIEW {
    NMHDR hdr;
    int iItem = -1;
    int iSubItem = 0;
    CPoint ptAction;
};

struct LVHITTESTINFO {
    CPoint pt;
    UINT flags = 0;
    int iItem = -1;
    int iSubItem = 0;
};

// The sort order of two items, from their item data and the sort's own value: negative, 0 or positive.
using PFNLVCOMPARE = int (*)(LPARAM item1, LPARAM item2, LPARAM sortData);

class CListCtrl : public CWnd {
    DECLARE_DYNAMIC(CListCtrl)

public:
    static QWidget* CreateWidget(const DialogControl& control, QWidget* parent);
    // Makes the list as a child of the parent at a rectangle of its client area; FALSE without a parent.
    BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);

    // Index of the new column or row, or -1.
    int InsertColumn(int column, const std::string& heading, int format = LVCFMT_LEFT, int width = -1);
    int InsertColumn(int column, const LVCOLUMN& description);
    BOOL GetColumn(int column, LVCOLUMN* description) const;
    BOOL DeleteColumn(int column);
    int GetColumnCount() const;
    int GetColumnWidth(int column) const;
    BOOL SetColumnWidth(int column, int width);
    // The control columns in the order they are shown; FALSE when the list has no window.
    BOOL GetColumnOrderArray(std::vector<int>& order) const;
    BOOL SetColumnOrderArray(const std::vector<int>& order);
    CHeaderCtrl* GetHeaderCtrl() const;
    DWORD GetExtendedStyle() const;
    DWORD SetExtendedStyle(DWORD style);

    int InsertItem(int item, const std::string& text);
    // Inserts the item of `description` (iItem, pszText and, with LVIF_PARAM, lParam as its data).
    int InsertItem(const LVITEM& description);
    BOOL SetItemText(int item, int subItem, const std::string& text);
    std::string GetItemText(int item, int subItem) const;
    BOOL DeleteItem(int item);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    BOOL SetItemData(int item, DWORD_PTR data);
    DWORD_PTR GetItemData(int item) const;
    // The next item after `start` (-1: from the top) with the state; -1 when none.
    int GetNextItem(int start, UINT flags) const;
    UINT GetSelectedCount() const;
    BOOL SetItemState(int item, UINT state, UINT mask);
    UINT GetItemState(int item, UINT mask) const;
    int SetSelectionMark(int item);
    int GetSelectionMark() const;
    BOOL EnsureVisible(int item, BOOL partialOk);
    // Redraws the item.
    BOOL Update(int item);

    // The item and control column at the point (client coordinates); the item, or -1 with LVHT_NOWHERE.
    int SubItemHitTest(LVHITTESTINFO* info) const;
    // The rectangle of a cell in client coordinates; FALSE for an item or column out of range.
    BOOL GetSubItemRect(int item, int subItem, int area, CRect* rect) const;
    // Orders the items by the comparison of their item data; FALSE when the list has no window.
    BOOL SortItems(PFNLVCOMPARE compare, DWORD_PTR sortData);
    // A picture of the item's label as the list shows it, for dragging the item, owned by the caller; the
    // picture's upper-left corner in client coordinates goes to `upperLeft` when given. nullptr for an
    // item out of range.
    CImageList* CreateDragImage(int item, CPoint* upperLeft);

protected:
    void ApplyStyles() override;
};
