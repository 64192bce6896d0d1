#include "platform/ui/TreeCtrl.h"

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/QuietWidget.h"

#include <QTreeWidget>

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

namespace {
constexpr int kDataRole = Qt::UserRole;

using TreeViewWidget = QuietWidget<QTreeWidget>;

TreeViewWidget* View(const CWnd* wnd) {
    return dynamic_cast<TreeViewWidget*>(wnd->GetWidget());
}

QTreeWidgetItem* ItemOf(HTREEITEM handle) {
    return reinterpret_cast<QTreeWidgetItem*>(handle);
}
HTREEITEM HandleOf(QTreeWidgetItem* item) {
    return reinterpret_cast<HTREEITEM>(item);
}

bool IsSpecial(HTREEITEM handle) {
    return handle == TVI_ROOT || handle == TVI_FIRST || handle == TVI_LAST;
}

// The item's siblings (the tree's top level for a top-level item) and its place among them.
int IndexAmongSiblings(QTreeWidget* view, QTreeWidgetItem* item) {
    return item->parent() ? item->parent()->indexOfChild(item) : view->indexOfTopLevelItem(item);
}

QTreeWidgetItem* SiblingAt(QTreeWidget* view, QTreeWidgetItem* item, int index) {
    QTreeWidgetItem* parent = item->parent();
    const int count = parent ? parent->childCount() : view->topLevelItemCount();
    if (index < 0 || index >= count)
        return nullptr;
    return parent ? parent->child(index) : view->topLevelItem(index);
}
} // namespace

QWidget* CTreeCtrl::CreateWidget(const DialogControl&, QWidget* parent) {
    auto* view = new TreeViewWidget(parent);
    view->setHeaderHidden(true);
    view->setColumnCount(1);
    QObject::connect(view, &QTreeWidget::itemSelectionChanged, view,
                     [view] { NotifyUnlessQuiet(view, TVN_SELCHANGED); });
    QObject::connect(view, &QTreeWidget::itemDoubleClicked, view,
                     [view] { NotifyUnlessQuiet(view, NM_DBLCLK); });
    return view;
}

HTREEITEM CTreeCtrl::InsertItem(const std::string& text, HTREEITEM parent, HTREEITEM after) {
    TreeViewWidget* view = View(this);
    if (!view)
        return nullptr;
    QTreeWidgetItem* parentItem = (parent == TVI_ROOT || !parent) ? nullptr : ItemOf(parent);
    const int count = parentItem ? parentItem->childCount() : view->topLevelItemCount();
    int at = count;
    if (after == TVI_FIRST)
        at = 0;
    else if (after && !IsSpecial(after))
        at = IndexAmongSiblings(view, ItemOf(after)) + 1;
    auto* item = new QTreeWidgetItem;
    item->setText(0, QString::fromStdString(text));
    if (parentItem)
        parentItem->insertChild(at, item);
    else
        view->insertTopLevelItem(at, item);
    return HandleOf(item);
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM item) {
    TreeViewWidget* view = View(this);
    if (!view || !item || IsSpecial(item))
        return item == TVI_ROOT ? DeleteAllItems() : FALSE;
    Quietly(view, [&] { delete ItemOf(item); });
    return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems() {
    TreeViewWidget* view = View(this);
    if (!view)
        return FALSE;
    Quietly(view, [&] { view->clear(); });
    return TRUE;
}

UINT CTreeCtrl::GetCount() const {
    TreeViewWidget* view = View(this);
    if (!view)
        return 0;
    UINT count = 0;
    for (QTreeWidgetItemIterator it(view); *it; ++it)
        ++count;
    return count;
}

std::string CTreeCtrl::GetItemText(HTREEITEM item) const {
    return item && !IsSpecial(item) ? ItemOf(item)->text(0).toStdString() : std::string();
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, const std::string& text) {
    if (!item || IsSpecial(item))
        return FALSE;
    ItemOf(item)->setText(0, QString::fromStdString(text));
    return TRUE;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data) {
    if (!item || IsSpecial(item))
        return FALSE;
    ItemOf(item)->setData(0, kDataRole, QVariant::fromValue(qulonglong(data)));
    return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const {
    return item && !IsSpecial(item) ? DWORD_PTR(ItemOf(item)->data(0, kDataRole).toULongLong()) : 0;
}

HTREEITEM CTreeCtrl::GetRootItem() const {
    TreeViewWidget* view = View(this);
    return view ? HandleOf(view->topLevelItem(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const {
    return item && !IsSpecial(item) ? HandleOf(ItemOf(item)->parent()) : nullptr;
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const {
    TreeViewWidget* view = View(this);
    if (!view)
        return nullptr;
    if (!item || item == TVI_ROOT)
        return HandleOf(view->topLevelItem(0));
    return IsSpecial(item) ? nullptr : HandleOf(ItemOf(item)->child(0));
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const {
    TreeViewWidget* view = View(this);
    if (!view || !item || IsSpecial(item))
        return nullptr;
    return HandleOf(SiblingAt(view, ItemOf(item), IndexAmongSiblings(view, ItemOf(item)) + 1));
}

HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM item) const {
    TreeViewWidget* view = View(this);
    if (!view || !item || IsSpecial(item))
        return nullptr;
    return HandleOf(SiblingAt(view, ItemOf(item), IndexAmongSiblings(view, ItemOf(item)) - 1));
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const {
    return item && !IsSpecial(item) && ItemOf(item)->childCount() > 0;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const {
    TreeViewWidget* view = View(this);
    if (!view)
        return nullptr;
    const auto selected = view->selectedItems();
    return selected.isEmpty() ? nullptr : HandleOf(selected.first());
}

BOOL CTreeCtrl::SelectItem(HTREEITEM item) {
    TreeViewWidget* view = View(this);
    if (!view || IsSpecial(item))
        return FALSE;
    Quietly(view, [&] {
        if (item)
            view->setCurrentItem(ItemOf(item));
        else
            view->clearSelection();
    });
    return TRUE;
}

BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code) {
    if (!item || IsSpecial(item))
        return FALSE;
    QTreeWidgetItem* node = ItemOf(item);
    const bool expand = code == TVE_EXPAND || (code == TVE_TOGGLE && !node->isExpanded());
    node->setExpanded(expand);
    return TRUE;
}

BOOL CTreeCtrl::EnsureVisible(HTREEITEM item) {
    TreeViewWidget* view = View(this);
    if (!view || !item || IsSpecial(item))
        return FALSE;
    view->scrollToItem(ItemOf(item));
    return TRUE;
}
