// The items of a tree view (private to the layer, as TreeCtrlQt.h).
#pragma once

#include <QTreeWidget>

namespace treectrl {

// An item the tree makes keeps the place it last had among its siblings. The place is only a guess (items
// inserted or deleted before it move it) and is checked before it is used, but on a walk from sibling to
// sibling it is right: each step then costs no search of the siblings, so walking the children of an item
// stays linear however many it has.
class PlacedItem : public QTreeWidgetItem {
public:
    static constexpr int kType = QTreeWidgetItem::UserType + 1;
    explicit PlacedItem(int place) : QTreeWidgetItem(kType), m_place(place) {}

    // The item's index among its siblings (the view's top-level items for a top-level item).
    static int IndexOf(QTreeWidget& view, QTreeWidgetItem& item);
    // The sibling at an index of the item's siblings, or nullptr.
    static QTreeWidgetItem* SiblingAt(QTreeWidget& view, QTreeWidgetItem& item, int index);

private:
    int m_place;
};

} // namespace treectrl
