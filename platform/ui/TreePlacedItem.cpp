/*
 * Finds tree items' places among their siblings and keeps an item's common values in its own
 * fields. IndexOf and SiblingAt share m_place: SiblingAt writes the index it was asked for into
 * the item it finds, so a following IndexOf on that item confirms it with one lookup. Both data
 * and setData go through OwnValue, and what it does not know falls to QTreeWidgetItem.
 */
#include "platform/ui/TreePlacedItem.h"

namespace treectrl {

namespace {
PlacedItem* Placed(QTreeWidgetItem& item) {
    return item.type() == PlacedItem::kType ? static_cast<PlacedItem*>(&item) : nullptr;
}
// An item outside the view, with no parent, has no siblings.
int SiblingCount(QTreeWidget& view, QTreeWidgetItem& item) {
    if (item.parent())
        return item.parent()->childCount();
    return item.treeWidget() == &view ? view.topLevelItemCount() : 0;
}
} // namespace

int PlacedItem::IndexOf(QTreeWidget& view, QTreeWidgetItem& item) {
    PlacedItem* placed = Placed(item);
    // The kept place is range-checked before the lookup and used only when it holds this very
    // item. If it says 5 and a row was inserted before the item, child 5 is another one, the
    // search finds 6 and that is kept.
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

QVariant* PlacedItem::OwnValue(int column, int role) {
    if (column != 0)
        return nullptr;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return &m_text;
    case Qt::DecorationRole:
        return &m_picture;
    case Qt::FontRole:
        return &m_font;
    case kDataRole:
        return &m_data;
    case kImageRole:
        return &m_image;
    case kSelectedImageRole:
        return &m_selectedImage;
    case kImageNumbersRole:
        return &m_imageNumbers;
    default:
        return nullptr;
    }
}

QVariant PlacedItem::data(int column, int role) const {
    if (const QVariant* own = const_cast<PlacedItem*>(this)->OwnValue(column, role))
        return *own;
    return QTreeWidgetItem::data(column, role);
}

void PlacedItem::setData(int column, int role, const QVariant& value) {
    QVariant* own = OwnValue(column, role);
    if (own == nullptr) {
        QTreeWidgetItem::setData(column, role, value);
        return;
    }
    if (*own == value)
        return;
    *own = value;
    // The base class is bypassed for these roles, so the view has to be told of the change here.
    emitDataChanged();
}

} // namespace treectrl
