// CTreeCtrl: the tree view. Items are addressed by HTREEITEM handles; TVI_ROOT, TVI_FIRST and TVI_LAST
// place new items. Sends TVN_SELCHANGED when the user selects an item and NM_DBLCLK / NM_RCLICK; when the
// user opens or closes an item, TVN_ITEMEXPANDING (a non-zero answer keeps the item as it was), then
// TVN_ITEMEXPANDED; when the user starts dragging an item with the left or right button, TVN_BEGINDRAG or
// TVN_BEGINRDRAG (not with TVS_DISABLEDRAGDROP); NM_OUTOFMEMORY when an item could not be made. When its
// owner opens items (SetOwnerOpensItems) it also sends NM_CLICK and NM_RETURN, and TVN_ITEMEXPANDING asks
// the owner to open or close the item itself. A tree with TVS_NOSCROLL never scrolls and has no frame: its
// owner sizes it to its items.
// TVI_DETACHED as the parent makes an item outside the view, to join it later whole (AttachItem).
#pragma once

#include "platform/ui/Wnd.h"

#include <array>
#include <string_view>
#include <vector>

class CBitmap;
class CImageList;
struct DialogControl;
struct TreeItem;
using HTREEITEM = TreeItem*;

inline const HTREEITEM TVI_ROOT = reinterpret_cast<HTREEITEM>(std::intptr_t(-0x10000));
inline const HTREEITEM TVI_FIRST = reinterpret_cast<HTREEITEM>(std::intptr_t(-0x0FFFF));
inline const HTREEITEM TVI_LAST = reinterpret_cast<HTREEITEM>(std::intptr_t(-0x0FFFE));
inline const HTREEITEM TVI_DETACHED = reinterpret_cast<HTREEITEM>(std::intptr_t(-0x0FFFD));
inline constexpr UINT TVE_COLLAPSE = 1;
inline constexpr UINT TVE_EXPAND = 2;
inline constexpr UINT TVE_TOGGLE = 3;

inline constexpr DWORD TVS_HASBUTTONS = 0x0001;
inline constexpr DWORD TVS_HASLINES = 0x0002;
inline constexpr DWORD TVS_LINESATROOT = 0x0004;
inline constexpr DWORD TVS_DISABLEDRAGDROP = 0x0010;
inline constexpr DWORD TVS_SHOWSELALWAYS = 0x0020;
inline constexpr DWORD TVS_TRACKSELECT = 0x0200;
inline constexpr DWORD TVS_NOSCROLL = 0x2000;

// Where a point lies against the items (HitTest's flags).
inline constexpr UINT TVHT_NOWHERE = 0x0001;
inline constexpr UINT TVHT_ONITEMICON = 0x0002;
inline constexpr UINT TVHT_ONITEMLABEL = 0x0004;
inline constexpr UINT TVHT_ONITEMINDENT = 0x0008;
inline constexpr UINT TVHT_ONITEMBUTTON = 0x0010;
inline constexpr UINT TVHT_ONITEMRIGHT = 0x0020;
inline constexpr UINT TVHT_ONITEMSTATEICON = 0x0040;
inline constexpr UINT TVHT_ONITEM = TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON;
inline constexpr UINT TVHT_ABOVE = 0x0100;
inline constexpr UINT TVHT_BELOW = 0x0200;
inline constexpr UINT TVHT_TORIGHT = 0x0400;
inline constexpr UINT TVHT_TOLEFT = 0x0800;

inline constexpr int TVSIL_NORMAL = 0;

inline constexpr UINT TVIS_SELECTED = 0x0002;
inline constexpr UINT TVIS_DROPHILITED = 0x0008;
inline constexpr UINT TVIS_EXPANDED = 0x0020;
inline constexpr UINT TVIS_EXPANDEDONCE = 0x0040;

inline constexpr UINT NM_OUTOFMEMORY = UINT(-1);
inline constexpr UINT TVN_ITEMEXPANDING = UINT(-405);
inline constexpr UINT TVN_ITEMEXPANDED = UINT(-406);
inline constexpr UINT TVN_BEGINDRAG = UINT(-407);
inline constexpr UINT TVN_BEGINRDRAG = UINT(-408);

struct TVITEM {
    HTREEITEM hItem = nullptr;
    UINT state = 0;
    LPARAM lParam = 0;
};

struct NMTREEVIEW {
    NMHDR hdr;
    UINT action = 0; // TVE_EXPAND or TVE_COLLAPSE for the expanding notifications
    TVITEM itemNew;
    CPoint ptDrag; // where a drag started, in client coordinates
};

class CTreeCtrl : public CWnd {
    DECLARE_DYNAMIC(CTreeCtrl)

public:
    static QWidget* CreateWidget(const DialogControl& control, QWidget* parent);
    // Makes the tree as a child of the parent at a rectangle of its client area, with the TVS_* styles
    // (TVS_LINESATROOT shows the open and close signs of top-level items); FALSE without a parent.
    BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);

    // The new item, or nullptr.
    HTREEITEM InsertItem(const std::string& text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
    // The numbers of the images an owner shows on an item, kept with the item (and gone with it); the
    // tree itself only shows the pictures.
    using ImageNumbers = std::array<int, 4>;
    // The same with the item's data word, picture, image numbers and bold font (as SetItemData,
    // SetItemImages, SetItemImageNumbers and SetItemBold) given before it joins the tree: the view then
    // hears of one new item rather than of an item and each change to it, which is what a tree filled with
    // many rows spends its time on.
    HTREEITEM InsertItem(const std::string& text, DWORD_PTR data, const std::vector<const CBitmap*>& images,
                         const ImageNumbers& numbers, BOOL bold, HTREEITEM parent, HTREEITEM after);
    // Items that differ only in their text and data word, each showing the same picture and image numbers
    // (the rows of a query under their node), made whole and joined to the parent as its last children in
    // one go: the view hears of them once rather than once per item. Their handles in order; empty (after
    // NM_OUTOFMEMORY) when they cannot be made.
    struct TextAndData {
        std::string_view text;
        DWORD_PTR data = 0;
    };
    std::vector<HTREEITEM> AppendItems(HTREEITEM parent, const std::vector<TextAndData>& items,
                                       const std::vector<const CBitmap*>& images,
                                       const ImageNumbers& numbers);
    // An item made with TVI_DETACHED as its parent stays outside the view, and so does everything added
    // below it, until it joins the view here (placed as InsertItem places): the view then hears of one new
    // row however big the branch, rather than of every item and every change to one. Until then the item
    // has no parent and no siblings and its items do not open; it goes with DeleteItem like any item.
    // FALSE for an item that is in the view or below another item.
    BOOL AttachItem(HTREEITEM item, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
    BOOL SetItemImageNumbers(HTREEITEM item, const ImageNumbers& numbers);
    // FALSE when the item has none.
    BOOL GetItemImageNumbers(HTREEITEM item, ImageNumbers& numbers) const;
    BOOL DeleteItem(HTREEITEM item);
    BOOL DeleteAllItems();
    UINT GetCount() const;
    std::string GetItemText(HTREEITEM item) const;
    BOOL SetItemText(HTREEITEM item, const std::string& text);
    BOOL SetItemData(HTREEITEM item, DWORD_PTR data);
    DWORD_PTR GetItemData(HTREEITEM item) const;
    HTREEITEM GetRootItem() const;
    HTREEITEM GetParentItem(HTREEITEM item) const;
    HTREEITEM GetChildItem(HTREEITEM item) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    HTREEITEM GetPrevSiblingItem(HTREEITEM item) const;
    BOOL ItemHasChildren(HTREEITEM item) const;
    HTREEITEM GetSelectedItem() const;
    // The item that has the keyboard's attention, selected or not.
    HTREEITEM GetCaretItem() const;
    BOOL SelectItem(HTREEITEM item);
    BOOL Expand(HTREEITEM item, UINT code);
    // Lets the user select several items (Ctrl and Shift with the mouse and the keys).
    void SetMultipleSelection();
    // The selected items, in the order they were selected.
    std::vector<HTREEITEM> GetSelectedItems() const;
    // Adds the item to the selection or takes it out of it; the other selected items stay selected.
    BOOL SetItemSelected(HTREEITEM item, BOOL selected);
    void DeselectAll();
    BOOL EnsureVisible(HTREEITEM item);

    // Hands opening and closing to the owner: the user no longer opens items by double click or the
    // expand sign; a click (NM_CLICK), a right click (NM_RCLICK) and a double click (NM_DBLCLK) are
    // notified with the item under the mouse as the notified item, and each key press reaches the
    // handler as WM_KEYDOWN (and WM_CHAR for a character) before the tree's own key handling. A click on
    // an item's expand sign, Right on a closed item and Left on an open one are notified as
    // TVN_ITEMEXPANDING, Enter as NM_RETURN, each about the current item.
    void SetOwnerOpensItems();
    // Keeps opening and closing items the tree's own, while each key press reaches the handler as WM_KEYDOWN
    // (and WM_CHAR) before the tree's own key handling, a right click on an item is notified as NM_RCLICK
    // with the item as the notified item, and a double click is only notified (NM_DBLCLK), opening nothing.
    void SetKeysAndClicksToHandler();
    // The item of the notification being handled; nullptr when it was not about an item.
    HTREEITEM GetNotifyItem() const;
    // Whether the notification being handled came from the expand sign or the keys that open and close.
    BOOL IsNotifyFromExpandSign() const;
    // Where the mouse was last pressed on the tree, in client coordinates (with SetOwnerOpensItems).
    CPoint GetLastPressPoint() const;
    // With TRUE the item shows an expand sign before it has children (they are loaded when it opens);
    // with FALSE only while it has children.
    BOOL SetItemHasChildren(HTREEITEM item, BOOL children);
    BOOL IsExpanded(HTREEITEM item) const;
    // The item's TVIS_* states within the mask (TVIS_EXPANDEDONCE once it has been opened).
    UINT GetItemState(HTREEITEM item, UINT mask) const;
    // The item's picture: the images side by side, each at its own size (none clears it).
    BOOL SetItemImages(HTREEITEM item, const std::vector<const CBitmap*>& images);
    BOOL SetItemBold(HTREEITEM item, BOOL bold);
    // The font of every item: the face at a size in points.
    BOOL SetItemFont(const std::string& face, int pointSize);
    // The item at a point in client coordinates, or nullptr.
    HTREEITEM HitTest(CPoint point) const;
    // Shows the item as the drop target; nullptr takes the mark away.
    BOOL SetDropHighlight(HTREEITEM item);
    // The item's place in top-to-bottom order of all items (closed branches included); -1 for no item.
    int GetItemPosition(HTREEITEM item) const;

    // ---- geometry (client coordinates) ----
    // The item under the point, with TVHT_* flags telling which part of it (or where else) the point is.
    HTREEITEM HitTest(CPoint point, UINT* flags) const;
    // The item at the top of the client area, and the item shown below an item (the next one whose parents
    // are all open), whether or not it lies inside the client area.
    HTREEITEM GetFirstVisibleItem() const;
    HTREEITEM GetNextVisibleItem(HTREEITEM item) const;
    // The item's whole row, or with textOnly the rectangle of its text; FALSE for an item not shown.
    BOOL GetItemRect(HTREEITEM item, CRect* rect, BOOL textOnly) const;
    // The height of one row.
    int GetItemHeight() const;
    HTREEITEM GetDropHilightItem() const;

    // ---- images of an image list ----
    // The list whose pictures the items show by index (TVSIL_NORMAL); it must live as long as the tree
    // shows it. The earlier list.
    CImageList* SetImageList(CImageList* images, int which);
    HTREEITEM InsertItem(const std::string& text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT,
                         HTREEITEM after = TVI_LAST);
    // The same with the item's data.
    HTREEITEM InsertItem(const std::string& text, int image, int selectedImage, DWORD_PTR data,
                         HTREEITEM parent, HTREEITEM after);
    BOOL SetItemImage(HTREEITEM item, int image, int selectedImage);
    BOOL GetItemImage(HTREEITEM item, int& image, int& selectedImage) const;
    // A new image list (the caller's) with one picture of the item as it is drawn: its image and its text.
    CImageList* CreateDragImage(HTREEITEM item);
};
