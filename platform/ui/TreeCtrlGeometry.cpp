// Where the tree view's items are: the parts of an item's row as the view's style lays them out (the open
// sign in the indentation, the picture, the text), the walk over the items shown, and what lies under a
// point.
#include "platform/ui/TreeCtrlQt.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <algorithm>
#include <map>
#include <tuple>

using namespace treectrl;

namespace {
// The parts of one item's row, in viewport coordinates.
struct ItemParts {
    QRect row;  // the whole width of the view
    QRect cell; // from the end of the indentation to the right edge
    QRect icon; // empty (at the text's left) for an item without a picture
    QRect text; // as wide as the text and its margins
};

QStyleOptionViewItem ItemOption(const TreeViewWidget& view, const QTreeWidgetItem& item, const QRect& cell) {
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.rect = cell;
    option.widget = &view;
    const QVariant font = item.data(0, Qt::FontRole);
    option.font = font.isValid() ? font.value<QFont>() : view.font();
    option.fontMetrics = QFontMetrics(option.font);
    option.text = item.text(0);
    option.features = QStyleOptionViewItem::HasDisplay;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.decorationPosition = QStyleOptionViewItem::Left;
    option.decorationSize = view.iconSize();
    option.icon = item.icon(0);
    if (!option.icon.isNull())
        option.features |= QStyleOptionViewItem::HasDecoration;
    return option;
}

// Where the style puts an item's picture and text inside its cell, and the text's margin. It depends only on
// the font, whether there is a picture, the picture size and the row height, so a view keeps it for each of
// the few combinations its items have: measuring the text itself is then the one cost per item.
struct CellLayout {
    QRect icon; // relative to the cell's top left
    QRect text; // relative to the cell's top left, without width
    int margin = 0;
};

class CellLayouts : public QObject {
public:
    using QObject::QObject;
    using Key = std::tuple<bool, int, int, int, QString>;
    std::map<Key, CellLayout> layouts;

    static CellLayouts& Of(const TreeViewWidget& view) {
        for (QObject* child : view.children())
            if (auto* cache = dynamic_cast<CellLayouts*>(child))
                return *cache;
        return *new CellLayouts(const_cast<TreeViewWidget*>(&view));
    }
};

const CellLayout& LayoutOf(const TreeViewWidget& view, const QStyleOptionViewItem& option) {
    const bool hasIcon = option.features & QStyleOptionViewItem::HasDecoration;
    const CellLayouts::Key key{hasIcon, option.decorationSize.width(), option.decorationSize.height(),
                               option.rect.height(), option.font.key()};
    auto [entry, added] = CellLayouts::Of(view).layouts.try_emplace(key);
    if (!added)
        return entry->second;
    // Laid out in a cell wide enough for any text; only the left edges and heights are kept.
    QStyleOptionViewItem wide = option;
    wide.rect = QRect(0, 0, 1 << 16, option.rect.height());
    const QStyle* style = view.style();
    CellLayout& layout = entry->second;
    layout.margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    layout.text = style->subElementRect(QStyle::SE_ItemViewItemText, &wide, &view);
    layout.icon = hasIcon ? style->subElementRect(QStyle::SE_ItemViewItemDecoration, &wide, &view)
                          : QRect(layout.text.left(), 0, 0, option.rect.height());
    return layout;
}

bool PartsOf(const TreeViewWidget& view, QTreeWidgetItem* item, ItemParts& parts) {
    parts.cell = view.visualItemRect(item);
    if (parts.cell.height() <= 0)
        return false;
    const QStyleOptionViewItem option = ItemOption(view, *item, parts.cell);
    const CellLayout& layout = LayoutOf(view, option);
    const QPoint origin = parts.cell.topLeft();
    parts.text = layout.text.translated(origin);
    parts.text.setWidth(option.fontMetrics.horizontalAdvance(option.text) + 2 * layout.margin);
    parts.icon = layout.icon.translated(origin);
    parts.row = QRect(0, parts.cell.top(), view.viewport()->width(), parts.cell.height());
    return true;
}

CRect ClientRectOf(const TreeViewWidget& view, const QRect& inViewport) {
    const QRect r = inViewport.translated(view.viewport()->geometry().topLeft());
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

UINT PartUnder(const TreeViewWidget& view, QTreeWidgetItem* item, const ItemParts& parts, int x) {
    if (x < parts.cell.left()) {
        // An item whose children load when it opens shows its sign before it has any, and is hit there.
        const bool hasSign =
            item->childCount() > 0 || item->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator;
        const bool onSign = hasSign && x >= parts.cell.left() - view.indentation();
        return onSign ? TVHT_ONITEMBUTTON : TVHT_ONITEMINDENT;
    }
    if (x < parts.text.left())
        return TVHT_ONITEMICON;
    return x < parts.text.right() + 1 ? TVHT_ONITEMLABEL : TVHT_ONITEMRIGHT;
}
} // namespace

void treectrl::MakeNonScrolling(QTreeWidget& view) {
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setFrameShape(QFrame::NoFrame);
    view.setAutoScroll(false);
    view.setTextElideMode(Qt::ElideNone);
    view.setUniformRowHeights(true);
}

HTREEITEM CTreeCtrl::HitTest(CPoint point, UINT* flags) const {
    TreeViewWidget* view = View(this);
    UINT where = TVHT_NOWHERE;
    HTREEITEM hit = nullptr;
    if (view) {
        const QPoint at = view->viewport()->mapFrom(view, QPoint(point.x, point.y));
        const QRect area = view->viewport()->rect();
        if (!area.contains(at)) {
            where = (at.y() < 0 ? TVHT_ABOVE : 0) | (at.y() >= area.height() ? TVHT_BELOW : 0) |
                    (at.x() < 0 ? TVHT_TOLEFT : 0) | (at.x() >= area.width() ? TVHT_TORIGHT : 0);
        } else if (QTreeWidgetItem* item = view->itemAt(at)) {
            ItemParts parts;
            if (PartsOf(*view, item, parts)) {
                where = PartUnder(*view, item, parts, at.x());
                hit = HandleOf(item);
            }
        }
    }
    if (flags)
        *flags = where;
    return hit;
}

HTREEITEM CTreeCtrl::GetFirstVisibleItem() const {
    TreeViewWidget* view = View(this);
    if (!view)
        return nullptr;
    QTreeWidgetItem* top = view->itemAt(QPoint(0, 0));
    return HandleOf(top ? top : view->topLevelItem(0));
}

HTREEITEM CTreeCtrl::GetNextVisibleItem(HTREEITEM item) const {
    TreeViewWidget* view = View(this);
    if (!view || !item || IsSpecial(item))
        return nullptr;
    return HandleOf(view->itemBelow(ItemOf(item)));
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM item, CRect* rect, BOOL textOnly) const {
    TreeViewWidget* view = View(this);
    ItemParts parts;
    if (!view || !rect || !item || IsSpecial(item) || !PartsOf(*view, ItemOf(item), parts))
        return FALSE;
    *rect = ClientRectOf(*view, textOnly ? parts.text : parts.row);
    return TRUE;
}

int CTreeCtrl::GetItemHeight() const {
    TreeViewWidget* view = View(this);
    if (!view)
        return 0;
    if (QTreeWidgetItem* first = view->topLevelItem(0)) {
        const QRect row = view->visualItemRect(first);
        if (row.isValid())
            return row.height();
    }
    // No row yet: the height a row of one line of text and a picture of the view's size would get.
    QTreeWidgetItem sample(QStringList{QStringLiteral("X")});
    QStyleOptionViewItem option = ItemOption(*view, sample, QRect());
    option.features |= QStyleOptionViewItem::HasDecoration;
    return view->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), view).height();
}

HTREEITEM CTreeCtrl::GetDropHilightItem() const {
    TreeViewWidget* view = View(this);
    if (!view)
        return nullptr;
    for (QTreeWidgetItemIterator it(view); *it; ++it)
        if ((*it)->data(0, kDropHighlightRole).toBool())
            return HandleOf(*it);
    return nullptr;
}
