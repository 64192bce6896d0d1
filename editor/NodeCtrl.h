// CNodeCtrl: the node tree window. Each operation the trees need is one thin call on the layer's tree view;
// items are built from an item description (text, images by position, style, data word) that is placed
// and then inserted, and what the user does to an item reaches six notification hooks.
#pragma once

#include "platform/ui/Font.h"
#include "platform/ui/TreeCtrl.h"

#include <array>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

class CBitmap;
class TreeFontMeasures;

// Notification codes of the node tree.
inline constexpr int kNodeNotifyClick = 1184;
inline constexpr int kNodeNotifyOpen = 1194;
inline constexpr int kNodeNotifyBeginDrag = 1214;
inline constexpr int kNodeNotifyRightClick = 1224;

class CNodeCtrl : public CTreeCtrl {
public:
    // An item in the making.
    struct ItemDesc {
        std::string text;
        std::array<int, 4> images{-1, -1, -1, -1};
        int style = -1;
        DWORD_PTR data = 0;
        HTREEITEM parent = TVI_ROOT;
        HTREEITEM after = TVI_LAST;
    };
    using HITEMDESC = ItemDesc*;

    CNodeCtrl();
    ~CNodeCtrl() override;

    // Makes the tree window as a child of the parent with the style and control id.
    BOOL Create(CWnd* parent, DWORD style, UINT id);

    virtual BOOL Init() { return EnableNotifications(); }
    virtual int PlaceDescAtTop(int flag, HITEMDESC desc) { return PlaceDescUnder(nullptr, flag, desc); }
    virtual int OnItemOpen() { return 0; }
    virtual int OnItemClick() { return 0; }
    virtual int OnBeginDrag() { return 0; }
    virtual int OnItemRightClick() { return 0; }
    virtual int OnNotify1234() { return 0; }
    virtual int OnNotify1244() { return 0; }

    // Passes a notification code to its hook; other codes answer 0.
    int Notify(int code);

    BOOL EnableNotifications();
    BOOL IsNotifying() const { return m_notifying; }
    void SetTreeFont(const std::string& face, int pointSize) { SetItemFont(face, pointSize); }
    // The image (not owned) under an index of the image table; negative on failure.
    int AddImage(int index, const CBitmap* bitmap);
    // Takes the image away before its bitmap goes; items showing it keep their picture.
    void RemoveImage(int index) { m_imageTable.erase(index); }
    // A display style: emphasized items are shown bold.
    int AddStyle();
    HITEMDESC NewItemDesc();
    int SetDescText(HITEMDESC desc, const std::string& text);
    int SetDescImage(HITEMDESC desc, int position, int image);
    int SetDescStyle(HITEMDESC desc, int style);
    int SetDescData(HITEMDESC desc, DWORD_PTR data);
    int PlaceDescUnder(HTREEITEM parent, int flag, HITEMDESC desc);
    int PlaceDescBeside(HTREEITEM sibling, BOOL before, int flag, HITEMDESC desc);
    int PlaceDescRelative(HTREEITEM item, int flag, HITEMDESC desc);
    // The item is made outside the view, to join it later whole (AttachItem).
    int PlaceDescDetached(HITEMDESC desc);
    HTREEITEM InsertDesc(HITEMDESC desc);
    // Items that show the same images (by position, each from the image table), one per text and data
    // word, as the last children of the parent in one go; their handles in order, empty on failure.
    std::vector<HTREEITEM> AppendItemsUnder(HTREEITEM parent, const ImageNumbers& images,
                                            const std::vector<TextAndData>& items);
    void FreeItemDesc(HITEMDESC desc);
    // The item's tab stops, in dialog units of the tree font, at which SetNodeText lays out
    // the item's later texts; count 0 takes them away. The item's present text is not laid out again: a
    // node joins the tree with its text in columns already.
    int SetItemNumbers(HTREEITEM item, int count, const int* numbers);
    // The item's text, in columns at its tab stops, or one blank apart when it has none.
    BOOL SetNodeText(HTREEITEM item, const std::string& text);
    // The text in columns at the stops (none: one blank apart), as an item with them shows it.
    std::string InColumns(const std::string& text, const std::vector<int>& stops);
    void DeleteNode(HTREEITEM item);
    void DeleteAllItems();
    int SetItemImage(HTREEITEM item, int position, int image);
    int SetItemStyle(HTREEITEM item, int style);
    using CTreeCtrl::GetRootItem;
    using CTreeCtrl::SelectItem;
    HTREEITEM GetRootItem(int n) const;
    // The upward walks of the tree go on while this says yes: here, while there is an item.
    BOOL CheckItem(HTREEITEM item) const { return item != nullptr; }
    BOOL HasChildItems(HTREEITEM item) const { return ItemHasChildren(item); }
    BOOL IsItemExpanded(HTREEITEM item) const { return IsExpanded(item); }
    int ExpandItem(HTREEITEM item, BOOL open);
    HTREEITEM GetSelectedNode() const { return GetSelectedItem(); }
    void SelectItem(HTREEITEM item, BOOL select);
    // The item of the current notification; after HitTestPoint, the item under the point.
    HTREEITEM GetNotifyNode() const { return m_hitItem ? m_hitItem : GetNotifyItem(); }
    // The sign keys open and close items through the tree's character handling, never through an open
    // notification, so no key code is behind one.
    int GetNotifyKey() const { return 0; }
    // TRUE when the item is opened or closed by its expand sign or the Right and Left keys rather than
    // acted on by a double click or Enter.
    BOOL GetNotifyFlag() const { return IsNotifyFromExpandSign(); }
    BOOL IsNotifyItemOpen() const { return IsExpanded(GetNotifyNode()); }
    void HitTestPoint(CPoint client) { m_hitItem = HitTest(client); }
    void ClearDropHighlight() { SetDropHighlight(nullptr); }

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    // The bitmaps of the image positions in use.
    std::vector<const CBitmap*> Bitmaps(const ImageNumbers& images);

    // The item and the items below it lose their tab stops (they are going).
    void ForgetTabStops(HTREEITEM item);

    bool m_notifying = false;
    std::unordered_map<HTREEITEM, std::vector<int>> m_tabStops;
    CFont m_measuredFont;
    std::unique_ptr<TreeFontMeasures> m_pMeasures;
    int m_styles = 0;
    HTREEITEM m_hitItem = nullptr;
    std::map<int, const CBitmap*> m_imageTable;
    std::map<HITEMDESC, std::unique_ptr<ItemDesc>> m_descs;
};
