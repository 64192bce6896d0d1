/*
 * Runs a tree control on a QTreeWidget: a handle stands for a QTreeWidgetItem, whose data roles
 * carry the data word, image numbers and state marks. User input arrives through event filters and
 * Qt signals and leaves as TVN_ and NM_ notices to the owner; where a notice concerns a certain
 * item, that item is first noted in a view property for GetNotifyItem. The program's own
 * selecting, opening and deleting runs inside Quietly, to keep it apart from the user's. New items
 * are built completely before they join the tree.
 */
#include "platform/ui/TreeCtrl.h"

#include "platform/ui/Bitmap.h"
#include "platform/ui/ChildControl.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/TreeAppend.h"
#include "platform/ui/TreeCtrlQt.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTreeWidget>

#include <algorithm>
#include <map>
#include <memory>
#include <new>
#include <unordered_map>
#include <vector>

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

using namespace treectrl;

namespace {
// What a handler may ask about the current notice is kept in dynamic properties of the view, so it
// lives and goes with the view.
constexpr const char* kNotifyItemProperty = "vlNotifyItem";
constexpr const char* kExpandSignProperty = "vlNotifyFromExpandSign";
constexpr const char* kPressPointProperty = "vlLastPressPoint";
// Windows virtual-key codes, which WM_KEYDOWN handlers compare with; Qt numbers these keys
// differently.
constexpr int kVirtualKeyDelete = 0x2E;
constexpr int kVirtualKeyAdd = 0x6B;
constexpr int kVirtualKeyApps = 0x5D;
constexpr int kVirtualKeyF1 = 0x70;
constexpr int kVirtualKeySubtract = 0x6D;

// The pictures a view has composed, one per sequence of images: a tree of many rows shows few
// combinations, so each is painted once. A fill gives row after row the same images, so the last one
// asked for is answered without building its key.
class ComposedIcons : public QObject {
public:
    // The new cache is not lost: its constructor enters it in the registry and makes it a child of
    // the view, which deletes it.
    static ComposedIcons& Of(QTreeWidget& view) {
        const auto found = Registry().find(&view);
        return found != Registry().end() ? *found->second : *new ComposedIcons(view);
    }
    // Without this a later view at the same address would find a cache that no longer exists. The
    // view is being destroyed by now, so its pointer serves as a key and is not followed.
    ~ComposedIcons() override { Registry().erase(m_view); }

    // Each bitmap must be non-null and hold an image, which ShowPicture checks beforehand. The
    // size is no part of the key, as it follows from the images. A cacheKey changes with an
    // image's content, so an altered bitmap gets a new picture.
    QIcon Get(const std::vector<const CBitmap*>& images, int width, int height) {
        if (m_last != m_icons.end() && IsKeyOf(m_last->first, images))
            return m_last->second;
        std::vector<qint64> key;
        for (const CBitmap* bitmap : images)
            key.push_back(bitmap->GetImage()->cacheKey());
        // One lookup serves both cases: an existing entry is returned as it is, a new one starts
        // as an empty icon and is composed now.
        auto [entry, added] = m_icons.try_emplace(std::move(key));
        if (added)
            entry->second = Compose(images, width, height);
        // Map iterators stay valid when entries are added, and no entry is erased, so this one can
        // be kept.
        m_last = entry;
        return entry->second;
    }

private:
    using Icons = std::map<std::vector<qint64>, QIcon>;

    explicit ComposedIcons(QTreeWidget& view) : QObject(&view), m_view(&view) { Registry()[m_view] = this; }
    // The cache of each view, which goes with its view.
    static std::unordered_map<const QTreeWidget*, ComposedIcons*>& Registry() {
        static std::unordered_map<const QTreeWidget*, ComposedIcons*> registry;
        return registry;
    }
    // Order counts: the same images in another sequence make another picture.
    static bool IsKeyOf(const std::vector<qint64>& key, const std::vector<const CBitmap*>& images) {
        if (key.size() != images.size())
            return false;
        for (std::size_t i = 0; i < key.size(); ++i)
            if (key[i] != images[i]->GetImage()->cacheKey())
                return false;
        return true;
    }
    // Images of 16x16 and 10x12 give a picture of 26x16, the second drawn at x 16 and y 2, centred
    // in height.
    static QIcon Compose(const std::vector<const CBitmap*>& images, int width, int height) {
        QPixmap picture(width, height);
        // A new pixmap's pixels are undefined, and the gaps above and below lower images would
        // show them.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        int x = 0;
        for (const CBitmap* bitmap : images) {
            const QImage& image = *bitmap->GetImage();
            painter.drawImage(x, (height - image.height()) / 2, image);
            x += image.width();
        }
        // Painting must be finished before the pixmap is handed to the icon.
        painter.end();
        return QIcon(picture);
    }

    const QTreeWidget* m_view;
    Icons m_icons;
    // Must stay declared after m_icons: members are initialised in order of declaration, and this
    // one takes its start value from the map.
    Icons::iterator m_last = m_icons.end();
};

// The images side by side as the item's picture (none clears it); the view's icon size grows to the
// largest picture, which is shown at its own size. False when an image is missing.
bool ShowPicture(QTreeWidget& view, QTreeWidgetItem& item, const std::vector<const CBitmap*>& images) {
    // All images are checked and measured before the item is touched, so on failure it keeps the
    // picture it had.
    int width = 0;
    int height = 0;
    for (const CBitmap* bitmap : images) {
        if (!bitmap || !bitmap->GetImage())
            return false;
        width += bitmap->GetImage()->width();
        height = std::max(height, bitmap->GetImage()->height());
    }
    // An empty list ends here, which is how a picture is cleared.
    if (width == 0) {
        item.setIcon(0, QIcon());
        return true;
    }
    item.setIcon(0, ComposedIcons::Of(view).Get(images, width, height));
    // The size grows in each direction separately and does not shrink: 16x16 and a picture of
    // 40x12 make 40x16.
    const QSize size = view.iconSize().expandedTo(QSize(width, height));
    if (size != view.iconSize())
        view.setIconSize(size);
    return true;
}

// The item's address is stored as a number. GetNotifyItem turns that number straight into a
// handle, so a handle must remain the item's address.
void SetNotifyItem(QTreeWidget* view, QTreeWidgetItem* item) {
    view->setProperty(kNotifyItemProperty,
                      QVariant::fromValue(qulonglong(reinterpret_cast<std::uintptr_t>(item))));
}

// The virtual-key code of a tree key: the keypad signs have codes of their own.
int TreeVirtualKey(const QKeyEvent& key) {
    // Qt gives the keypad's plus and minus the same key as those of the main keys; this modifier
    // tells them apart.
    const bool keypad = key.modifiers() & Qt::KeypadModifier;
    switch (key.key()) {
    case Qt::Key_Delete:
        return kVirtualKeyDelete;
    case Qt::Key_Plus:
        return keypad ? kVirtualKeyAdd : int(Qt::Key_Plus);
    case Qt::Key_Minus:
        return keypad ? kVirtualKeySubtract : int(Qt::Key_Minus);
    case Qt::Key_Menu:
        return kVirtualKeyApps;
    default:
        // Both sets number the function keys consecutively, so F5 becomes 0x70 + 4 = 0x74.
        if (key.key() >= Qt::Key_F1 && key.key() <= Qt::Key_F24)
            return kVirtualKeyF1 + (key.key() - Qt::Key_F1);
        // Letters and digits are their own codes; other keys carry none the tree acts on.
        return (key.key() >= '0' && key.key() <= '9') || (key.key() >= 'A' && key.key() <= 'Z') ? key.key()
                                                                                                : 0;
    }
}

// Notifies the owner about the item as the expand sign or the keys that open and close would.
void NotifyExpandSign(QTreeWidget* view, QTreeWidgetItem* item, UINT code) {
    // The item must be noted before the notice goes out, since the handler asks for it while it
    // runs. The expand-sign mark holds just for that time and stays false for NM_RETURN. The view
    // has to be a TreeViewWidget, because the cast below does not check.
    SetNotifyItem(view, item);
    view->setProperty(kExpandSignProperty, code == TVN_ITEMEXPANDING);
    NotifyUnlessQuiet(static_cast<TreeViewWidget*>(view), code);
    view->setProperty(kExpandSignProperty, false);
}

// An item can show the sign before it has children, when SetItemHasChildren asked for it; its
// owner can then fill it at the first opening.
bool ShowsExpandSign(const QTreeWidgetItem& item) {
    return item.childCount() > 0 || item.childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator;
}

// The owner opens and closes items: Right on a closed item and Left on an open one ask it, as Enter asks
// it to act on the item; other moves are the tree's own.
bool OfferOpeningKey(QTreeWidget* view, const QKeyEvent& key) {
    QTreeWidgetItem* item = view->currentItem();
    // Keys held with Ctrl, Alt or Shift stay with the tree. The keypad modifier is not tested, so
    // the keypad's Enter counts too.
    if (!item || (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)))
        return false;
    switch (key.key()) {
    case Qt::Key_Right:
        if (item->isExpanded() || !ShowsExpandSign(*item))
            return false;
        // Nothing is opened here. The answer true makes the key filter swallow the key, so opening
        // the item is left to the owner.
        NotifyExpandSign(view, item, TVN_ITEMEXPANDING);
        return true;
    case Qt::Key_Left:
        if (!item->isExpanded())
            return false;
        NotifyExpandSign(view, item, TVN_ITEMEXPANDING);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        NotifyExpandSign(view, item, NM_RETURN);
        return true;
    default:
        return false;
    }
}

// The item must not be null, as its data word is read for the notice.
NMTREEVIEW TreeNotice(UINT code, QTreeWidgetItem* item) {
    NMTREEVIEW notice;
    notice.hdr.code = code;
    notice.itemNew.hItem = HandleOf(item);
    notice.itemNew.lParam = LPARAM(item->data(0, kDataRole).toULongLong());
    return notice;
}

// The user opened or closed an item: the owner may keep it as it was.
void NotifyExpansion(TreeViewWidget* view, QTreeWidgetItem* item, bool expanded) {
    // Qt's signal comes after the item has already opened or closed, so a refusal is carried out
    // by turning it back. That happens quietly, or the reversal would itself be offered to the
    // owner as a user's change.
    CWnd* tree = CWnd::FromWidget(view);
    if (view->programmatic == 0 && tree) {
        NMTREEVIEW notice = TreeNotice(TVN_ITEMEXPANDING, item);
        notice.action = expanded ? TVE_EXPAND : TVE_COLLAPSE;
        // Stays 0, which lets the change stand, unless the owner answers otherwise.
        LRESULT refused = 0;
        RunGuarded([&] { refused = tree->NotifyParent(notice.hdr); });
        if (refused) {
            Quietly(view, [&] { item->setExpanded(!expanded); });
            return;
        }
        // Marked after the owner has agreed and before TVN_ITEMEXPANDED, so a refused opening does
        // not count and the handler of that notice already sees TVIS_EXPANDEDONCE.
        if (expanded)
            item->setData(0, kExpandedOnceRole, true);
        notice.hdr.code = TVN_ITEMEXPANDED;
        RunGuarded([&] { tree->NotifyParent(notice.hdr); });
        return;
    }
    // An opening by the program sends no notice but still counts as opened once.
    if (expanded)
        item->setData(0, kExpandedOnceRole, true);
}

// A press on an item and a move beyond the drag distance with the button still held start a drag of the
// item. The button must be down at the move itself: a release that went to another window (a menu opened by
// the press, an editor opened by a double click) leaves no drag waiting for the next move over the tree.
class TreeDragStart : public QObject {
public:
    explicit TreeDragStart(TreeViewWidget* view) : QObject(view), m_view(view) {}

    bool eventFilter(QObject*, QEvent* event) override {
        // Every event of the view passes here; only these are mouse events.
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
            type != QEvent::MouseMove)
            return false;
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        switch (type) {
        case QEvent::MouseButtonPress:
            // Each press starts afresh: the last button pressed and its place decide about the
            // drag, and m_started allows a new one.
            m_button = mouse->button();
            m_pressedAt = mouse->position().toPoint();
            m_started = false;
            break;
        case QEvent::MouseButtonRelease:
            m_button = Qt::NoButton;
            break;
        case QEvent::MouseMove:
            // The distance is the sum of both directions: at a drag distance of 10, a move of 6
            // across and 4 down is enough.
            if (m_button != Qt::NoButton && (mouse->buttons() & m_button) && !m_started &&
                (mouse->position().toPoint() - m_pressedAt).manhattanLength() >=
                    QApplication::startDragDistance()) {
                // Set before the owner is told, so that a move arriving while its handler still
                // runs does not begin the same drag again.
                m_started = true;
                Start();
            }
            break;
        default:
            break;
        }
        // The filter just watches; the view still gets every event for its own selecting and
        // scrolling.
        return false;
    }

private:
    void Start() {
        CWnd* tree = CWnd::FromWidget(m_view);
        // The item under the press is dragged, not the one the mouse has reached by now. A press
        // on empty space starts nothing.
        QTreeWidgetItem* item = m_view->itemAt(m_pressedAt);
        if (!tree || !item || (tree->GetStyle() & TVS_DISABLEDRAGDROP))
            return;
        NMTREEVIEW notice = TreeNotice(m_button == Qt::RightButton ? TVN_BEGINRDRAG : TVN_BEGINDRAG, item);
        // Mouse positions are relative to the viewport, the notice's point to the whole control,
        // as HitTest expects it.
        const QPoint at = m_view->viewport()->mapTo(m_view, m_pressedAt);
        notice.ptDrag = {at.x(), at.y()};
        RunGuarded([&] { tree->NotifyParent(notice.hdr); });
    }

    TreeViewWidget* m_view;
    Qt::MouseButton m_button = Qt::NoButton;
    QPoint m_pressedAt;
    bool m_started = false;
};

// Offers each key press to the tree's handler as WM_KEYDOWN and, for a character, WM_CHAR; the keys that
// open, close and act on an item go to the owner; the tree's own key handling follows.
class TreeKeyFilter : public QObject {
public:
    // `ownerOpens`: the keys that open, close and act on an item go to the owner.
    TreeKeyFilter(QObject* parent, bool ownerOpens) : QObject(parent), m_ownerOpens(ownerOpens) {}
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        // The filter has to sit on the tree widget itself, where keys arrive; on another object
        // the cast gives null.
        auto* view = qobject_cast<QTreeWidget*>(object);
        CWnd* wnd = CWnd::FromWidget(view);
        if (!wnd)
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // A synthesized press without text: printable key codes are their characters.
        const QString text = key.text();
        // Typing "a" sends key code 65 ('A') with WM_KEYDOWN and 97 with WM_CHAR. Text of several
        // characters counts as 0 and sends no WM_CHAR.
        const int typed = text.isEmpty() ? key.key() : text.size() == 1 ? text[0].unicode() : 0;
        // The handler may ask for the modifier keys held with this very key.
        KeyState::Press(key.key(), int(key.modifiers().toInt()));
        RunGuarded([&] {
            wnd->SendMessage(WM_KEYDOWN, WPARAM(TreeVirtualKey(key)), 0);
            // Printable ASCII only: Enter and Escape yield control characters below 0x20, and Qt's
            // codes for keys without text, such as F5, lie far above.
            if (typed >= 0x20 && typed < 0x7F)
                wnd->SendMessage(WM_CHAR, WPARAM(typed), 0);
        });
        // Asked after the messages, so the handler sees every key first. True stops the key here;
        // false lets the tree move as usual.
        return m_ownerOpens && OfferOpeningKey(view, key);
    }

private:
    bool m_ownerOpens;
};

// A press on an item's expand sign asks the owner to open or close the item.
class ExpandSignClicks : public QObject {
public:
    explicit ExpandSignClicks(QTreeWidget* view) : QObject(view), m_view(view) {}
    bool eventFilter(QObject*, QEvent* event) override {
        // Qt delivers the second of two quick presses as a double click. Without it, rapid clicks
        // on a sign would miss every other one.
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
            return false;
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        const QPoint at = mouse.position().toPoint();
        // Noted before the tests below, so GetLastPressPoint knows presses of any button, also
        // those beside the items.
        m_view->setProperty(kPressPointProperty, m_view->viewport()->mapTo(m_view, at));
        QTreeWidgetItem* item = m_view->itemAt(at);
        if (!item || mouse.button() != Qt::LeftButton || !ShowsExpandSign(*item))
            return false;
        // The sign stands in the strip one indentation wide directly left of the item: with the
        // row starting at x 40 and an indentation of 20, x 20 to 39 belongs to it.
        const QRect row = m_view->visualItemRect(item);
        if (at.x() >= row.left() || at.x() < row.left() - m_view->indentation())
            return false;
        // The press ends here, so clicking a sign does not select the item.
        NotifyExpandSign(m_view, item, TVN_ITEMEXPANDING);
        return true;
    }

private:
    QTreeWidget* m_view;
};
} // namespace

namespace {
// A right click on an item is notified as NM_RCLICK with the item as the notified item.
void NotifyRightClicks(TreeViewWidget* view) {
    // Qt sends this signal only under the CustomContextMenu policy, which the callers set. The
    // position is relative to the viewport, as itemAt needs it.
    QObject::connect(view, &QWidget::customContextMenuRequested, view, [view](const QPoint& at) {
        QTreeWidgetItem* item = view->itemAt(at);
        if (!item)
            return;
        SetNotifyItem(view, item);
        NotifyUnlessQuiet(view, NM_RCLICK);
    });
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
    // Opening and closing go through NotifyExpansion instead of a plain notice, because the owner
    // may refuse them.
    QObject::connect(view, &QTreeWidget::itemExpanded, view,
                     [view](QTreeWidgetItem* item) { NotifyExpansion(view, item, true); });
    QObject::connect(view, &QTreeWidget::itemCollapsed, view,
                     [view](QTreeWidgetItem* item) { NotifyExpansion(view, item, false); });
    // The filter sits on the viewport, where mouse events arrive, but belongs to the view, which
    // deletes it.
    view->viewport()->installEventFilter(new TreeDragStart(view));
    RouteViewportMouse(view);
    return view;
}

BOOL CTreeCtrl::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
    const DialogControl line{ControlKind::TreeView, int(id), "", style, 0, 0, 0, 0};
    if (!CreateChildControl(*this, &CTreeCtrl::CreateWidget, line, rect, parent))
        return FALSE;
    // Without TVS_LINESATROOT top-level items have no expand signs; deeper ones keep theirs.
    View(this)->setRootIsDecorated((style & TVS_LINESATROOT) != 0);
    if (style & TVS_NOSCROLL)
        MakeNonScrolling(*View(this));
    return TRUE;
}

HTREEITEM CTreeCtrl::InsertItem(const std::string& text, HTREEITEM parent, HTREEITEM after) {
    return InsertWhole(*this, text, {}, parent, after);
}

HTREEITEM CTreeCtrl::InsertItem(const std::string& text, DWORD_PTR data,
                                const std::vector<const CBitmap*>& images, const ImageNumbers& numbers,
                                BOOL bold, HTREEITEM parent, HTREEITEM after) {
    // The parts point at this call's arguments, so they must not be kept beyond it.
    return InsertWhole(*this, text,
                       {.data = &data, .pictures = &images, .imageNumbers = &numbers, .bold = bold != FALSE},
                       parent, after);
}

namespace {
// Where a new item goes: its parent item (nullptr for the top level) and its index there.
struct ItemPlace {
    QTreeWidgetItem* parent = nullptr;
    int at = 0;
};
ItemPlace PlaceOf(TreeViewWidget& view, HTREEITEM parent, HTREEITEM after) {
    // The place starts as the end of the parent's children. TVI_FIRST moves it to 0 and an item
    // handle to just behind that item (index 2 gives 3); other special values leave it at the end.
    // An item given as `after` must be a child of the same parent, as its index is taken among its
    // own siblings.
    ItemPlace place;
    place.parent = (parent == TVI_ROOT || !parent) ? nullptr : ItemOf(parent);
    place.at = place.parent ? place.parent->childCount() : view.topLevelItemCount();
    if (after == TVI_FIRST)
        place.at = 0;
    else if (after && !IsSpecial(after))
        place.at = PlacedItem::IndexOf(view, *ItemOf(after)) + 1;
    return place;
}

// From here on the tree owns the item.
void Join(TreeViewWidget& view, const ItemPlace& place, QTreeWidgetItem* item) {
    if (place.parent)
        place.parent->insertChild(place.at, item);
    else
        view.insertTopLevelItem(place.at, item);
}
} // namespace

HTREEITEM treectrl::InsertWhole(CTreeCtrl& tree, const std::string& text, const NewItemParts& parts,
                                HTREEITEM parent, HTREEITEM after) {
    TreeViewWidget* view = View(&tree);
    // Of the special handles two can be a parent: TVI_ROOT, and TVI_DETACHED for an item that
    // joins no tree yet.
    if (!view || (IsSpecial(parent) && parent != TVI_ROOT && parent != TVI_DETACHED))
        return nullptr;
    const bool detached = parent == TVI_DETACHED;
    // Worked out before the item exists, because a PlacedItem is made with its index. A detached
    // item starts with 0.
    const ItemPlace place = detached ? ItemPlace{} : PlaceOf(*view, parent, after);
    std::unique_ptr<QTreeWidgetItem> item;
    try {
        item = std::make_unique<PlacedItem>(place.at);
    } catch (const std::bad_alloc&) {
        // Lack of memory for the item reaches the owner as a notice and the caller as a null
        // handle, not as an exception.
        RunGuarded([&] {
            NMHDR notice{nullptr, 0, NM_OUTOFMEMORY};
            tree.NotifyParent(notice);
        });
        return nullptr;
    }
    // The item is made whole before it joins the view, which then hears of it once.
    item->setText(0, QString::fromStdString(text));
    // Each part is a pointer that may be null, meaning not given. Without data the role stays
    // empty, and GetItemData reads that as 0.
    if (parts.data)
        item->setData(0, kDataRole, QVariant::fromValue(qulonglong(*parts.data)));
    if (parts.images) {
        item->setData(0, kImageRole, parts.images->image);
        item->setData(0, kSelectedImageRole, parts.images->selectedImage);
        ShowItemImage(*view, *item);
    }
    if (parts.pictures && !parts.pictures->empty())
        ShowPicture(*view, *item, *parts.pictures); // a missing picture leaves the item without one
    if (parts.imageNumbers)
        item->setData(0, kImageNumbersRole, QVariant::fromValue(*parts.imageNumbers));
    if (parts.bold)
        item->setFont(0, view->BoldFont());
    // The smart pointer lets go only after the join. A detached item is owned by no tree, so the
    // caller must attach or delete it.
    if (!detached)
        Join(*view, place, item.get());
    return HandleOf(item.release());
}

BOOL CTreeCtrl::AttachItem(HTREEITEM item, HTREEITEM parent, HTREEITEM after) {
    TreeViewWidget* view = View(this);
    // Both last tests are needed: a top-level item has no parent but a tree, while a child of a
    // detached item has a parent but no tree. Either is already owned, and joining it again would
    // give it two owners.
    if (!view || !item || IsSpecial(item) || (IsSpecial(parent) && parent != TVI_ROOT) ||
        ItemOf(item)->parent() || ItemOf(item)->treeWidget())
        return FALSE;
    Join(*view, PlaceOf(*view, parent, after), ItemOf(item));
    return TRUE;
}

std::vector<HTREEITEM> CTreeCtrl::AppendItems(HTREEITEM parent, const std::vector<TextAndData>& items,
                                              const std::vector<const CBitmap*>& images,
                                              const ImageNumbers& numbers) {
    TreeViewWidget* view = View(this);
    if (!view || items.empty() || (IsSpecial(parent) && parent != TVI_ROOT))
        return {};
    QTreeWidgetItem* parentItem = (parent == TVI_ROOT || !parent) ? nullptr : ItemOf(parent);
    // Plain pointers: until they join the tree, the items belong to this function, which deletes
    // them if memory runs out.
    QList<QTreeWidgetItem*> made;
    std::vector<HTREEITEM> handles;
    // Each item is told its future index: with five children present the new ones get 5, 6, 7 and
    // so on. The items must therefore be appended in this order and at the end.
    const int placeOfFirst = parentItem ? parentItem->childCount() : view->topLevelItemCount();
    try {
        // Both lists get their full room first. Adding a new item to the list then cannot fail and
        // lose it, and the handles gathered after the join, outside the try block, need no more
        // memory.
        made.reserve(qsizetype(items.size()));
        handles.reserve(items.size());
        const QVariant numbersValue = QVariant::fromValue(numbers);
        // The items share one picture: it is composed for the first and handed on.
        QIcon icon;
        for (const TextAndData& entry : items) {
            made.append(new PlacedItem(placeOfFirst + int(made.size())));
            QTreeWidgetItem& item = *made.back();
            item.setText(0, QString::fromUtf8(entry.text.data(), qsizetype(entry.text.size())));
            item.setData(0, kDataRole, QVariant::fromValue(qulonglong(entry.data)));
            // The first item looks its picture up, and the rest share its icon without asking the
            // cache again. If an image is missing, the icon stays null and all go without.
            if (made.size() == 1) {
                if (!images.empty())
                    ShowPicture(*view, item, images); // a missing picture leaves the items without one
                icon = item.icon(0);
            } else if (!icon.isNull()) {
                item.setIcon(0, icon);
            }
            item.setData(0, kImageNumbersRole, numbersValue);
        }
    } catch (const std::bad_alloc&) {
        // No item has joined the view yet, so deleting them leaves the tree as it was.
        qDeleteAll(made);
        RunGuarded([&] {
            NMHDR notice{nullptr, 0, NM_OUTOFMEMORY};
            NotifyParent(notice);
        });
        return {};
    }
    // All children are added in one step. Only rows under an item can wait for the layout;
    // top-level rows are added at once.
    if (parentItem)
        view->AppendWaiting(parentItem, [&] { parentItem->addChildren(made); });
    else
        view->addTopLevelItems(made);
    // The handles come in the order of the given entries, so the caller can match them by index.
    for (QTreeWidgetItem* item : made)
        handles.push_back(HandleOf(item));
    return handles;
}

void ShowAppendedItems(CTreeCtrl& tree) {
    if (TreeViewWidget* view = View(&tree))
        view->ShowWaitingRows();
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM item) {
    TreeViewWidget* view = View(this);
    // TVI_ROOT stands for the whole tree and clears it; another special or null handle deletes
    // nothing.
    if (!view || !item || IsSpecial(item))
        return item == TVI_ROOT ? DeleteAllItems() : FALSE;
    // A QTreeWidgetItem takes itself out of its tree when deleted, and its children go with it.
    // Their handles are invalid from then on.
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

// Walks the entire tree, closed branches included, so the cost grows with its size. Detached items
// are not counted.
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

// Needs no view, so it works on a detached item as well.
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

// A top-level item has no parent item in Qt, so the answer is not TVI_ROOT.
HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const {
    return item && !IsSpecial(item) ? HandleOf(ItemOf(item)->parent()) : nullptr;
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const {
    TreeViewWidget* view = View(this);
    if (!view)
        return nullptr;
    // Null and TVI_ROOT both mean the top level, whose first item is the answer.
    if (!item || item == TVI_ROOT)
        return HandleOf(view->topLevelItem(0));
    return IsSpecial(item) ? nullptr : HandleOf(ItemOf(item)->child(0));
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const {
    TreeViewWidget* view = View(this);
    if (!view || !item || IsSpecial(item))
        return nullptr;
    // For the last sibling this asks for an index past the end, as GetPrevSiblingItem asks for -1
    // at the first; SiblingAt has to cope with both.
    return HandleOf(
        PlacedItem::SiblingAt(*view, *ItemOf(item), PlacedItem::IndexOf(*view, *ItemOf(item)) + 1));
}

HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM item) const {
    TreeViewWidget* view = View(this);
    if (!view || !item || IsSpecial(item))
        return nullptr;
    return HandleOf(
        PlacedItem::SiblingAt(*view, *ItemOf(item), PlacedItem::IndexOf(*view, *ItemOf(item)) - 1));
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const {
    return item && !IsSpecial(item) && ItemOf(item)->childCount() > 0;
}

// The item with the keyboard focus, which need not be selected: clearing the selection leaves it
// where it is.
HTREEITEM CTreeCtrl::GetCaretItem() const {
    TreeViewWidget* view = View(this);
    return view ? HandleOf(view->currentItem()) : nullptr;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const {
    TreeViewWidget* view = View(this);
    if (!view)
        return nullptr;
    // With several items selected this is the first in Qt's list, not necessarily the one selected
    // last.
    const auto selected = view->selectedItems();
    return selected.isEmpty() ? nullptr : HandleOf(selected.first());
}

BOOL CTreeCtrl::SelectItem(HTREEITEM item) {
    TreeViewWidget* view = View(this);
    if (!view || IsSpecial(item))
        return FALSE;
    // A null item clears the selection but leaves the current item, so GetCaretItem still answers
    // with it.
    Quietly(view, [&] {
        if (item)
            view->setCurrentItem(ItemOf(item));
        else
            view->clearSelection();
    });
    return TRUE;
}

void CTreeCtrl::SetMultipleSelection() {
    if (TreeViewWidget* view = View(this))
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

std::vector<HTREEITEM> CTreeCtrl::GetSelectedItems() const {
    std::vector<HTREEITEM> items;
    if (TreeViewWidget* view = View(this))
        for (QTreeWidgetItem* item : view->selectedItems())
            items.push_back(HandleOf(item));
    return items;
}

// Changes one item's selection without moving the keyboard focus, unlike SelectItem.
BOOL CTreeCtrl::SetItemSelected(HTREEITEM item, BOOL selected) {
    TreeViewWidget* view = View(this);
    if (!view || !item || IsSpecial(item))
        return FALSE;
    Quietly(view, [&] { ItemOf(item)->setSelected(selected != FALSE); });
    return TRUE;
}

void CTreeCtrl::DeselectAll() {
    if (TreeViewWidget* view = View(this))
        Quietly(view, [&] { view->clearSelection(); });
}

BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code) {
    if (!item || IsSpecial(item))
        return FALSE;
    QTreeWidgetItem* node = ItemOf(item);
    // TVE_TOGGLE opens a closed item and closes an open one; a code other than these two closes
    // it.
    const bool expand = code == TVE_EXPAND || (code == TVE_TOGGLE && !node->isExpanded());
    if (TreeViewWidget* view = View(this))
        Quietly(view, [&] { node->setExpanded(expand); });
    else
        node->setExpanded(expand);
    return TRUE;
}

BOOL CTreeCtrl::EnsureVisible(HTREEITEM item) {
    TreeViewWidget* view = View(this);
    if (!view || !item || IsSpecial(item))
        return FALSE;
    // Qt also opens closed parents where needed, since a row in a closed branch has no place to
    // scroll to.
    view->scrollToItem(ItemOf(item));
    return TRUE;
}

void CTreeCtrl::SetOwnerOpensItems() {
    TreeViewWidget* view = View(this);
    if (!view)
        return;
    // These two settings stop the view from opening items itself; the filters below ask the owner
    // instead. Call this once: a second call would install the filters and connections again and
    // double each notice.
    view->setExpandsOnDoubleClick(false);
    view->setItemsExpandable(false);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    view->installEventFilter(new TreeKeyFilter(view, true));
    // Qt runs the filter installed last first, so a press on an expand sign is swallowed before
    // the drag filter from CreateWidget sees it, and no drag can start from a sign.
    view->viewport()->installEventFilter(new ExpandSignClicks(view));
    // The press names the item for NM_DBLCLK too, whose connection in CreateWidget sets none
    // itself.
    QObject::connect(view, &QTreeWidget::itemPressed, view,
                     [view](QTreeWidgetItem* item) { SetNotifyItem(view, item); });
    QObject::connect(view, &QTreeWidget::itemClicked, view, [view](QTreeWidgetItem* item) {
        SetNotifyItem(view, item);
        NotifyUnlessQuiet(view, NM_CLICK);
    });
    NotifyRightClicks(view);
}

// For a tree that opens its items itself while the handler still sees keys and right clicks. Use
// either this or SetOwnerOpensItems: each installs a key filter, and with both the handler would
// get each key twice.
void CTreeCtrl::SetKeysAndClicksToHandler() {
    TreeViewWidget* view = View(this);
    if (!view)
        return;
    view->setExpandsOnDoubleClick(false);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    view->installEventFilter(new TreeKeyFilter(view, false));
    NotifyRightClicks(view);
}

CPoint CTreeCtrl::GetLastPressPoint() const {
    TreeViewWidget* view = View(this);
    // The point is recorded by the filter that SetOwnerOpensItems installs. Before the first press
    // the empty property reads as (0, 0); without a view the answer is (-1, -1).
    const QPoint at = view ? view->property(kPressPointProperty).toPoint() : QPoint(-1, -1);
    return {at.x(), at.y()};
}

// True just while TVN_ITEMEXPANDING is being sent for a sign or for the Left and Right keys, which
// count as the sign.
BOOL CTreeCtrl::IsNotifyFromExpandSign() const {
    TreeViewWidget* view = View(this);
    return view && view->property(kExpandSignProperty).toBool();
}

BOOL CTreeCtrl::SetItemHasChildren(HTREEITEM item, BOOL children) {
    if (!item || IsSpecial(item))
        return FALSE;
    // Switched off, the sign still appears as soon as the item has real children.
    ItemOf(item)->setChildIndicatorPolicy(children ? QTreeWidgetItem::ShowIndicator
                                                   : QTreeWidgetItem::DontShowIndicatorWhenChildless);
    return TRUE;
}

HTREEITEM CTreeCtrl::GetNotifyItem() const {
    TreeViewWidget* view = View(this);
    if (!view)
        return nullptr;
    return reinterpret_cast<HTREEITEM>(std::uintptr_t(view->property(kNotifyItemProperty).toULongLong()));
}

BOOL CTreeCtrl::IsExpanded(HTREEITEM item) const {
    return item && !IsSpecial(item) && ItemOf(item)->isExpanded();
}

UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT mask) const {
    if (!item || IsSpecial(item))
        return 0;
    // Selected and expanded are asked of Qt, the other two are marks kept in data roles. The mask
    // then picks what the caller wants: an expanded and selected item asked with TVIS_EXPANDED
    // yields just that bit.
    const QTreeWidgetItem* node = ItemOf(item);
    UINT state = 0;
    if (node->isSelected())
        state |= TVIS_SELECTED;
    if (node->isExpanded())
        state |= TVIS_EXPANDED;
    if (node->data(0, kExpandedOnceRole).toBool())
        state |= TVIS_EXPANDEDONCE;
    if (node->data(0, kDropHighlightRole).toBool())
        state |= TVIS_DROPHILITED;
    return state & mask;
}

BOOL CTreeCtrl::SetItemImages(HTREEITEM item, const std::vector<const CBitmap*>& images) {
    TreeViewWidget* view = View(this);
    if (!view || !item || IsSpecial(item))
        return FALSE;
    // An empty list removes the picture; if an image is missing, the answer is FALSE and the old
    // picture stays.
    return ShowPicture(*view, *ItemOf(item), images);
}

BOOL CTreeCtrl::SetItemImageNumbers(HTREEITEM item, const ImageNumbers& numbers) {
    if (!item || IsSpecial(item))
        return FALSE;
    ItemOf(item)->setData(0, kImageNumbersRole, QVariant::fromValue(numbers));
    return TRUE;
}

BOOL CTreeCtrl::GetItemImageNumbers(HTREEITEM item, ImageNumbers& numbers) const {
    if (!item || IsSpecial(item))
        return FALSE;
    // Items given no numbers hold an invalid value here; the caller's `numbers` is then left
    // untouched.
    const QVariant kept = ItemOf(item)->data(0, kImageNumbersRole);
    if (!kept.isValid())
        return FALSE;
    numbers = kept.value<ImageNumbers>();
    return TRUE;
}

BOOL CTreeCtrl::SetItemBold(HTREEITEM item, BOOL bold) {
    TreeViewWidget* view = View(this);
    if (!view || !item || IsSpecial(item))
        return FALSE;
    if (bold) {
        ItemOf(item)->setFont(0, view->BoldFont());
        return TRUE;
    }
    // Starts from the view's font to keep its face and size; bold is cleared explicitly because
    // that font may itself be bold.
    QFont font = view->font();
    font.setBold(false);
    ItemOf(item)->setFont(0, font);
    return TRUE;
}

BOOL CTreeCtrl::SetItemFont(const std::string& face, int pointSize) {
    TreeViewWidget* view = View(this);
    // QFont needs a point size above 0.
    if (!view || pointSize <= 0)
        return FALSE;
    view->setFont(QFont(QString::fromStdString(face), pointSize));
    return TRUE;
}

HTREEITEM CTreeCtrl::HitTest(CPoint point) const {
    TreeViewWidget* view = View(this);
    if (!view)
        return nullptr;
    // The point is relative to the whole control. The viewport lies inside its frame, so without
    // the mapping the hit would be off by the frame's width.
    return HandleOf(view->itemAt(view->viewport()->mapFrom(view, QPoint(point.x, point.y))));
}

BOOL CTreeCtrl::SetDropHighlight(HTREEITEM item) {
    TreeViewWidget* view = View(this);
    if (!view || IsSpecial(item))
        return FALSE;
    // Old highlights are removed first, so at most one item carries the mark, and a null item just
    // clears it. An empty value gives the row back its normal background.
    for (QTreeWidgetItemIterator it(view); *it; ++it) {
        if ((*it)->data(0, kDropHighlightRole).toBool()) {
            (*it)->setData(0, kDropHighlightRole, QVariant());
            (*it)->setData(0, Qt::BackgroundRole, QVariant());
        }
    }
    if (item) {
        ItemOf(item)->setData(0, kDropHighlightRole, true);
        ItemOf(item)->setData(0, Qt::BackgroundRole, view->palette().highlight());
    }
    return TRUE;
}

int CTreeCtrl::GetItemPosition(HTREEITEM item) const {
    TreeViewWidget* view = View(this);
    if (!view || !item || IsSpecial(item))
        return -1;
    // Counts in tree order, a parent before its children and closed branches included: a first
    // item with two children holds positions 0, 1 and 2, and the next top-level item 3. An item
    // outside this tree gives -1.
    int position = 0;
    for (QTreeWidgetItemIterator it(view); *it; ++it, ++position)
        if (*it == ItemOf(item))
            return position;
    return -1;
}
