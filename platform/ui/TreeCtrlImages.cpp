// The tree view's items shown with the pictures of an image list, by index, and the picture of an item that
// a drag carries along.
#include "platform/ui/ImageList.h"
#include "platform/ui/TreeCtrlQt.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>

using namespace treectrl;

namespace {
constexpr int kNoImage = -1;

// A role that was never set reads as an invalid value whose conversion fails, so the item counts
// as having no picture (-1) and is not mistaken for one that shows picture 0.
int ImageIndex(const QTreeWidgetItem& item, int role) {
    bool ok = false;
    const int index = item.data(0, role).toInt(&ok);
    return ok ? index : kNoImage;
}
} // namespace

void treectrl::ShowItemImage(TreeViewWidget& view, QTreeWidgetItem& item) {
    const CImageList* images = view.GetImageList();
    const QImage* normal = images ? images->GetPicture(ImageIndex(item, kImageRole)) : nullptr;
    const QImage* selected = images ? images->GetPicture(ImageIndex(item, kSelectedImageRole)) : nullptr;
    // The normal picture decides: without it the icon is cleared even when the selected index has
    // a picture, while a missing selected picture falls back to the normal one.
    item.setIcon(0, normal ? view.IconOf(*normal, selected ? *selected : *normal) : QIcon());
}

// Returns the list set before, or nullptr with nothing changed when there is no view or `which`
// names another kind of list. A null list is accepted and clears the items' icons.
CImageList* CTreeCtrl::SetImageList(CImageList* images, int which) {
    TreeViewWidget* view = View(this);
    if (!view || which != TVSIL_NORMAL)
        return nullptr;
    CImageList* before = view->GetImageList();
    // The new list goes in before the walk below, because ShowItemImage takes its pictures from
    // the view's current list.
    view->SetImageList(images);
    IMAGEINFO info;
    if (images && images->GetImageInfo(0, &info))
        view->setIconSize(QSize(info.rcImage.Width(), info.rcImage.Height()));
    for (QTreeWidgetItemIterator it(view); *it; ++it)
        ShowItemImage(*view, **it);
    return before;
}

HTREEITEM CTreeCtrl::InsertItem(const std::string& text, int image, int selectedImage, HTREEITEM parent,
                                HTREEITEM after) {
    const ItemImages images{image, selectedImage};
    return InsertWhole(*this, text, {.images = &images}, parent, after);
}

HTREEITEM CTreeCtrl::InsertItem(const std::string& text, int image, int selectedImage, DWORD_PTR data,
                                HTREEITEM parent, HTREEITEM after) {
    const ItemImages images{image, selectedImage};
    return InsertWhole(*this, text, {.images = &images, .data = &data}, parent, after);
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage) {
    TreeViewWidget* view = View(this);
    if (!view || !item || IsSpecial(item))
        return FALSE;
    QTreeWidgetItem* node = ItemOf(item);
    // The indexes are kept even while the view has no list; a later SetImageList walks the items
    // and shows them.
    node->setData(0, kImageRole, image);
    node->setData(0, kSelectedImageRole, selectedImage);
    ShowItemImage(*view, *node);
    return TRUE;
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const {
    if (!item || IsSpecial(item))
        return FALSE;
    image = ImageIndex(*ItemOf(item), kImageRole);
    selectedImage = ImageIndex(*ItemOf(item), kSelectedImageRole);
    return TRUE;
}

// The caller owns the image list returned, which holds one picture.
CImageList* CTreeCtrl::CreateDragImage(HTREEITEM item) {
    TreeViewWidget* view = View(this);
    if (!view || !item || IsSpecial(item))
        return nullptr;
    const QTreeWidgetItem& node = *ItemOf(item);
    const CImageList* images = view->GetImageList();
    const QImage* icon = images ? images->GetPicture(ImageIndex(node, kImageRole)) : nullptr;
    const QFontMetrics metrics(view->font());
    const int gap = icon ? 2 : 0;
    const int textLeft = (icon ? icon->width() : 0) + gap;
    // For an icon 16 wide and text 40 wide, textLeft is 18 and the width 18 + 40 + 4 = 62; the
    // text is drawn from 20 in a box 42 wide, which leaves two pixels free on either side of it.
    const int width = textLeft + metrics.horizontalAdvance(node.text(0)) + 4;
    const int height = std::max(icon ? icon->height() : 0, metrics.height() + 2);
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(view->palette().base().color());
    QPainter painter(&picture);
    if (icon)
        painter.drawImage(0, (height - icon->height()) / 2, *icon);
    painter.setFont(view->font());
    painter.setPen(view->palette().text().color());
    painter.drawText(QRect(textLeft + 2, 0, width - textLeft - 2, height), Qt::AlignLeft | Qt::AlignVCenter,
                     node.text(0));
    painter.end();
    auto* dragImage = new CImageList;
    if (!dragImage->Create(width, height, ILC_COLOR32, 1, 0) || dragImage->AddPicture(picture) < 0) {
        delete dragImage;
        return nullptr;
    }
    return dragImage;
}
