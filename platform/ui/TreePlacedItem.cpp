#include "platform/ui/TreePlacedItem.h"

namespace treectrl {

namespace {
PlacedItem* Placed(QTreeWidgetItem& item) {
    return item.type() == PlacedItem::kType ? static_cast<PlacedItem*>(&item) : nullptr;
}
int SiblingCount(QTreeWidget& view, QTreeWidgetItem& item) {
    return item.parent() ? item.parent()->childCount() : view.topLevelItemCount();
}
} // namespace

int PlacedItem::IndexOf(QTreeWidget& view, QTreeWidgetItem& item) {
    PlacedItem* placed = Placed(item);
    if (placed && placed->m_place >= 0 && placed->m_place < SiblingCount(view, item)) {
        QTreeWidgetItem* there =
            item.parent() ? item.parent()->child(placed->m_place) : view.topLevelItem(placed->m_place);
        if (there == &item)
            return placed->m_place;
    }
    const int index = item.parent() ? item.parent()->indexOfChild(&item) : view.indexOfTopLevelItem(&item);
    if (placed)
        placed->m_place = index;
    return index;
}

QTreeWidgetItem* PlacedItem::SiblingAt(QTreeWidget& view, QTreeWidgetItem& item, int index) {
    if (index < 0 || index >= SiblingCount(view, item))
        return nullptr;
    QTreeWidgetItem* sibling = item.parent() ? item.parent()->child(index) : view.topLevelItem(index);
    if (PlacedItem* placed = Placed(*sibling))
        placed->m_place = index;
    return sibling;
}

} // namespace treectrl
