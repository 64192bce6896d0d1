// The tree view's items shown with the pictures of an image list, by index, and the picture of an item that
// a drag carries along.
#include "platform/ui/ImageList.h"
#include "platform/ui/TreeCtrlQt.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <map>
#include <utility>

using namespace treectrl;

namespace {
constexpr const char* kImageListProperty = "vlImageList";
constexpr int kNoImage = -1;

CImageList* ImageListOf(const QTreeWidget& view) {
    return PointerOf<CImageList>(std::uintptr_t(view.property(kImageListProperty).toULongLong()));
}

int ImageIndex(const QTreeWidgetItem& item, int role) {
    bool ok = false;
    const int index = item.data(0, role).toInt(&ok);
    return ok ? index : kNoImage;
}

// The icons a view has made of its list's pictures, one per pair of normal and selected picture: a tree of
// many items shows few of them.
class ListIcons : public QObject {
public:
    using QObject::QObject;
    std::map<std::pair<qint64, qint64>, QIcon> icons;

    static ListIcons& Of(QTreeWidget& view) {
        for (QObject* child : view.children())
            if (auto* cache = dynamic_cast<ListIcons*>(child))
                return *cache;
        return *new ListIcons(&view);
    }
};

QIcon IconOf(QTreeWidget& view, const QImage& normal, const QImage& selected) {
    auto [entry, added] = ListIcons::Of(view).icons.try_emplace({normal.cacheKey(), selected.cacheKey()});
    if (added) {
        entry->second.addPixmap(QPixmap::fromImage(normal), QIcon::Normal);
        entry->second.addPixmap(QPixmap::fromImage(selected), QIcon::Selected);
    }
    return entry->second;
}
} // namespace

void treectrl::ShowItemImage(QTreeWidget& view, QTreeWidgetItem& item) {
    const CImageList* images = ImageListOf(view);
    const QImage* normal = images ? images->GetPicture(ImageIndex(item, kImageRole)) : nullptr;
    const QImage* selected = images ? images->GetPicture(ImageIndex(item, kSelectedImageRole)) : nullptr;
    item.setIcon(0, normal ? IconOf(view, *normal, selected ? *selected : *normal) : QIcon());
}

CImageList* CTreeCtrl::SetImageList(CImageList* images, int which) {
    TreeViewWidget* view = View(this);
    if (!view || which != TVSIL_NORMAL)
        return nullptr;
    CImageList* before = ImageListOf(*view);
    view->setProperty(kImageListProperty,
                      QVariant::fromValue(qulonglong(reinterpret_cast<std::uintptr_t>(images))));
    ListIcons::Of(*view).icons.clear();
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

CImageList* CTreeCtrl::CreateDragImage(HTREEITEM item) {
    TreeViewWidget* view = View(this);
    if (!view || !item || IsSpecial(item))
        return nullptr;
    const QTreeWidgetItem& node = *ItemOf(item);
    const CImageList* images = ImageListOf(*view);
    const QImage* icon = images ? images->GetPicture(ImageIndex(node, kImageRole)) : nullptr;
    const QFontMetrics metrics(view->font());
    const int gap = icon ? 2 : 0;
    const int textLeft = (icon ? icon->width() : 0) + gap;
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
