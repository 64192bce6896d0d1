// The items of a tree view (private to the layer, as TreeCtrlQt.h).
#pragma once

#include <QTreeWidget>

namespace treectrl {

// The item's data word, its image-list pictures by index and its owner's image numbers.
inline constexpr int kDataRole = Qt::UserRole;
inline constexpr int kImageRole = Qt::UserRole + 3;
inline constexpr int kSelectedImageRole = Qt::UserRole + 4;
inline constexpr int kImageNumbersRole = Qt::UserRole + 5;

// An item the tree makes keeps the place it last had among its siblings. The place is only a guess (items
// inserted or deleted before it move it) and is checked before it is used, but on a walk from sibling to
// sibling it is right: each step then costs no search of the siblings, so walking the children of an item
// stays linear however many it has.
//
// It also keeps what every item of a big fill has (its text, picture, font, image indexes, data word and
// image numbers) as values of its own, rather than in the generic item's lists of values by role, which take
// several blocks of the heap per item: a fill of a million rows spends much of its time, and keeps the
// window waiting, growing the heap for them. Other roles are kept as any item keeps them.
class PlacedItem : public QTreeWidgetItem {
public:
    static constexpr int kType = QTreeWidgetItem::UserType + 1;
    explicit PlacedItem(int place) : QTreeWidgetItem(kType), m_place(place) {}

    // The item's index among its siblings (the view's top-level items for a top-level item).
    static int IndexOf(QTreeWidget& view, QTreeWidgetItem& item);
    // The sibling at an index of the item's siblings, or nullptr.
    static QTreeWidgetItem* SiblingAt(QTreeWidget& view, QTreeWidgetItem& item, int index);

    QVariant data(int column, int role) const override;
    void setData(int column, int role, const QVariant& value) override;

private:
    // The value of a role kept as the item's own (in the first column), or nullptr.
    QVariant* OwnValue(int column, int role);

    int m_place;
    QVariant m_text;
    QVariant m_picture;
    QVariant m_font;
    QVariant m_data;
    QVariant m_image;
    QVariant m_selectedImage;
    QVariant m_imageNumbers;
};

} // namespace treectrl
