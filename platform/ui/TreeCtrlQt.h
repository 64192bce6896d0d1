// The layer's private side of the tree view: the widget behind a CTreeCtrl, its items as handles, and the
// item data each item keeps.
#pragma once

#include "platform/ui/TreeCtrl.h"
#include "platform/ui/TreePlacedItem.h"
#include "platform/ui/TreeViewWidget.h"

namespace treectrl {
inline constexpr int kDropHighlightRole = Qt::UserRole + 1;
inline constexpr int kExpandedOnceRole = Qt::UserRole + 2;

inline TreeViewWidget* View(const CWnd* wnd) {
    return dynamic_cast<TreeViewWidget*>(wnd->GetWidget());
}
inline QTreeWidgetItem* ItemOf(HTREEITEM handle) {
    return reinterpret_cast<QTreeWidgetItem*>(handle);
}
inline HTREEITEM HandleOf(QTreeWidgetItem* item) {
    return reinterpret_cast<HTREEITEM>(item);
}
inline bool IsSpecial(HTREEITEM handle) {
    return handle == TVI_ROOT || handle == TVI_FIRST || handle == TVI_LAST || handle == TVI_DETACHED;
}

struct ItemImages {
    int image = -1;
    int selectedImage = -1;
};
// What a new item carries besides its text, each part only when given: its image-list pictures, its data
// word, its pictures side by side (as SetItemImages), its owner's image numbers and the bold font.
struct NewItemParts {
    const ItemImages* images = nullptr;
    const DWORD_PTR* data = nullptr;
    const std::vector<const CBitmap*>* pictures = nullptr;
    const CTreeCtrl::ImageNumbers* imageNumbers = nullptr;
    bool bold = false;
};
// Inserts a new item made whole with its text and parts before it joins the view, which then hears of it
// once (NM_OUTOFMEMORY and nullptr when it cannot be made).
HTREEITEM InsertWhole(CTreeCtrl& tree, const std::string& text, const NewItemParts& parts, HTREEITEM parent,
                      HTREEITEM after);
// A tree that never scrolls shows every item whole, without a frame, at the size its owner gives it.
void MakeNonScrolling(QTreeWidget& view);
// The item's picture from the tree's image list, as its image indexes say.
void ShowItemImage(TreeViewWidget& view, QTreeWidgetItem& item);
} // namespace treectrl
