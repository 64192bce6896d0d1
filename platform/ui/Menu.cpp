/*
 * Keeps a menu as a tree in which each popup entry holds a further CMenu. Loading, appending and
 * inserting build entries through MakeItem, while inserting, removing and reading or changing
 * state find their item through FindItem. TrackPopupMenu gets a choice from the installed script
 * or from a temporary QMenu filled from the tree, then returns it or posts it to the owner.
 * Creation has to come before entries are added.
 */
#include "platform/ui/Menu.h"

#include "platform/ui/MenuTemplate.h"

#include <QAction>
#include <QMenu>

namespace {
MenuScript& Script() {
    static MenuScript script;
    return script;
}

// Fills a window-system menu from the model: popups open their own menus, grayed items cannot be chosen,
// and each command's action carries its id.
void AddRealItems(QMenu& into, const CMenu& menu) {
    for (const CMenu::Item& item : menu.GetItems()) {
        if (item.flags & MF_SEPARATOR) {
            into.addSeparator();
            continue;
        }
        const bool enabled = !(item.flags & (MF_GRAYED | MF_DISABLED));
        if (item.popup) {
            QMenu* sub = into.addMenu(QString::fromStdString(item.text));
            sub->setEnabled(enabled);
            AddRealItems(*sub, *item.popup);
            continue;
        }
        QAction* action = into.addAction(QString::fromStdString(item.text));
        action->setData(item.id);
        action->setEnabled(enabled);
    }
}

// Blocks in exec until the user picks or dismisses; a dismissal gives null, reported as 0. The id
// is read while the local popup, which owns the actions, still exists.
UINT ChooseFromRealMenu(const CMenu& menu, CPoint at, CWnd* owner) {
    QMenu popup(owner ? owner->GetWidget() : nullptr);
    AddRealItems(popup, menu);
    QAction* chosen = popup.exec(QPoint(at.x, at.y));
    return chosen ? chosen->data().toUInt() : 0;
}

// The items of a resource from `next` on at `depth`, with the popups below them.
void AddResourceItems(CMenu& menu, std::span<const MenuTemplateItem> items, size_t& next, int depth) {
    // `next` is shared by all levels of the recursion. With a popup first and depths 0, 1, 1, 0,
    // the outer call takes item 0, the nested call takes 1 and 2 and stops at 3, and the outer
    // loop resumes there.
    while (next < items.size() && items[next].depth == depth) {
        const MenuTemplateItem& item = items[next++];
        if (!(item.flags & MF_POPUP)) {
            menu.AppendMenu(item.flags, item.id, item.text ? item.text : "");
            continue;
        }
        CMenu popup;
        popup.CreatePopupMenu();
        AddResourceItems(popup, items, next, depth + 1);
        // The popup has to be filled before this call, which empties it: its items move into the
        // new entry, so the local object may then go out of scope.
        menu.AppendMenu(item.flags, reinterpret_cast<UINT_PTR>(&popup), item.text ? item.text : "");
    }
}
} // namespace

void SetMenuScript(MenuScript script) {
    Script() = std::move(script);
}

BOOL CMenu::CreatePopupMenu() {
    if (m_created)
        return FALSE;
    m_created = true;
    m_items.clear();
    return TRUE;
}

BOOL CMenu::LoadMenu(UINT resourceId) {
    const MenuTemplate* resource = MenuTemplates::Find(resourceId);
    // Find comes first, so an unknown resource leaves the menu uncreated and a later load can
    // still succeed.
    if (!resource || !CreateMenu())
        return FALSE;
    size_t next = 0;
    AddResourceItems(*this, resource->items, next, 0);
    return TRUE;
}

CMenu::Item CMenu::MakeItem(UINT flags, UINT_PTR idNewItem, const std::string& text) const {
    // MF_BYPOSITION only says how InsertMenu reads its position, so it is not kept as state:
    // 0x0401 is stored as 0x0001.
    Item item{flags & ~MF_BYPOSITION, UINT(idNewItem), text, nullptr};
    if (flags & MF_POPUP) {
        auto* source = reinterpret_cast<CMenu*>(idNewItem);
        item.id = 0;
        item.popup = std::make_shared<CMenu>();
        item.popup->m_created = true;
        if (source) {
            // The move precedes DestroyMenu, which would otherwise clear the items. Deeper popups
            // travel as shared pointers, so their CMenu addresses stay valid. A null source leaves
            // an empty, created popup.
            item.popup->m_items = std::move(source->m_items);
            source->DestroyMenu();
        }
    }
    return item;
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR idNewItem, const std::string& text) {
    if (!m_created)
        return FALSE;
    m_items.push_back(MakeItem(flags, idNewItem, text));
    return TRUE;
}

BOOL CMenu::InsertMenu(UINT position, UINT flags, UINT_PTR idNewItem, const std::string& text) {
    CMenu* owner = nullptr;
    size_t index = 0;
    if (!m_created || !FindItem(position, flags, owner, index))
        return FALSE;
    // The index is that of an existing item, so a position equal to the count is refused, as is
    // any insert into an empty menu.
    owner->m_items.insert(owner->m_items.begin() + std::ptrdiff_t(index), MakeItem(flags, idNewItem, text));
    return TRUE;
}

BOOL CMenu::RemoveMenu(UINT position, UINT flags) {
    CMenu* owner = nullptr;
    size_t index = 0;
    if (!m_created || !FindItem(position, flags, owner, index))
        return FALSE;
    owner->m_items.erase(owner->m_items.begin() + std::ptrdiff_t(index));
    return TRUE;
}

BOOL CMenu::DestroyMenu() {
    const BOOL was = m_created;
    m_created = false;
    m_items.clear();
    return was;
}

bool CMenu::FindItem(UINT item, UINT flags, CMenu*& owner, size_t& index) const {
    auto* self = const_cast<CMenu*>(this);
    if (flags & MF_BYPOSITION) {
        if (item >= m_items.size())
            return false;
        owner = self;
        index = item;
        return true;
    }
    // Depth first in display order, so the first of two items with the same id wins. A popup entry
    // is searched but never matched itself, and needs MF_BYPOSITION to be found.
    for (size_t i = 0; i < m_items.size(); ++i) {
        const Item& entry = m_items[i];
        if (entry.popup) {
            if (entry.popup->FindItem(item, flags, owner, index))
                return true;
        } else if (!(entry.flags & MF_SEPARATOR) && entry.id == item) {
            owner = self;
            index = i;
            return true;
        }
    }
    return false;
}

const CMenu::Item* CMenu::Locate(UINT item, UINT flags) const {
    CMenu* owner = nullptr;
    size_t index = 0;
    return FindItem(item, flags, owner, index) ? &owner->m_items[index] : nullptr;
}

UINT CMenu::GetMenuItemID(int position) const {
    if (position < 0 || size_t(position) >= m_items.size() || m_items[size_t(position)].popup)
        return MENU_ITEM_NOT_FOUND;
    const Item& item = m_items[size_t(position)];
    return (item.flags & MF_SEPARATOR) ? 0 : item.id;
}

CMenu* CMenu::GetSubMenu(int position) const {
    if (position < 0 || size_t(position) >= m_items.size())
        return nullptr;
    return m_items[size_t(position)].popup.get();
}

UINT CMenu::GetMenuState(UINT item, UINT flags) const {
    const Item* entry = Locate(item, flags);
    return entry ? entry->flags : MENU_ITEM_NOT_FOUND;
}

int CMenu::GetMenuString(UINT item, std::string& text, UINT flags) const {
    const Item* entry = Locate(item, flags);
    text = entry ? entry->text : std::string();
    return int(text.size());
}

UINT CMenu::ChangeState(UINT item, UINT flags, UINT mask, UINT newState) {
    auto* entry = const_cast<Item*>(Locate(item, flags));
    if (!entry)
        return MENU_ITEM_NOT_FOUND;
    const UINT previous = entry->flags & mask;
    // Only the masked bits change. Enabling an item with flags 0x0009 (checked, grayed) uses mask
    // 0x0003: 0x0001 is returned and 0x0008 stays. The mask also drops lookup bits such as
    // MF_BYPOSITION that arrive in the same argument.
    entry->flags = (entry->flags & ~mask) | (newState & mask);
    return previous;
}

UINT CMenu::EnableMenuItem(UINT item, UINT enable) {
    return ChangeState(item, enable, MF_GRAYED | MF_DISABLED, enable);
}

UINT CMenu::CheckMenuItem(UINT item, UINT check) {
    return ChangeState(item, check, MF_CHECKED, check);
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner) {
    if (!m_created || m_items.empty())
        return FALSE;
    const CPoint at{x, y};
    const UINT chosen = Script() ? Script()(*this, at) : ChooseFromRealMenu(*this, at, owner);
    // Here 0 means no choice, but the check above gives the same 0 for an uncreated or empty menu.
    if (flags & TPM_RETURNCMD)
        return BOOL(chosen);
    // The command arrives after tracking has returned, as the window system posts it.
    if (chosen != 0 && owner)
        owner->PostMessage(WM_COMMAND, MAKEWPARAM(WORD(chosen), 0), 0);
    return TRUE;
}
