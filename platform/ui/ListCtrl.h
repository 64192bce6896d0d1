// CListCtrl: the list view in report mode (rows of cells under column headers) with item data and
// selection. Sends LVN_ITEMCHANGED when the user changes the selection and NM_CLICK / NM_DBLCLK.
#pragma once

#include "platform/ui/Wnd.h"

struct DialogControl;

inline constexpr int LVCFMT_LEFT = 0;
inline constexpr int LVCFMT_RIGHT = 1;
inline constexpr int LVCFMT_CENTER = 2;
inline constexpr UINT LVNI_ALL = 0;
inline constexpr UINT LVNI_SELECTED = 2;
inline constexpr UINT LVIS_SELECTED = 2;

class CListCtrl : public CWnd {
    DECLARE_DYNAMIC(CListCtrl)

public:
    static QWidget* CreateWidget(const DialogControl& control, QWidget* parent);

    // Index of the new column or row, or -1.
    int InsertColumn(int column, const std::string& heading, int format = LVCFMT_LEFT, int width = -1);
    BOOL DeleteColumn(int column);
    int GetColumnCount() const;
    int GetColumnWidth(int column) const;
    BOOL SetColumnWidth(int column, int width);
    int InsertItem(int item, const std::string& text);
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
    BOOL EnsureVisible(int item, BOOL partialOk);
};
