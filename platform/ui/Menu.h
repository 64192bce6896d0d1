// CMenu: a menu of commands: a popup menu, or a menu bar whose entries open popups (loaded from a menu
// resource). TrackPopupMenu shows a popup at a screen point and sends the chosen command to the owner as
// WM_COMMAND. While a menu script is installed, tracking asks the script for the choice instead of waiting
// for the user. A frame shows its menu bar from this model and redraws it on DrawMenuBar.
#pragma once

#include "platform/ui/Wnd.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_UNCHECKED = 0x0000;
inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_DISABLED = 0x0002;
inline constexpr UINT MF_CHECKED = 0x0008;
inline constexpr UINT MF_POPUP = 0x0010;
inline constexpr UINT MF_BYPOSITION = 0x0400;
inline constexpr UINT MF_SEPARATOR = 0x0800;
inline constexpr UINT TPM_LEFTALIGN = 0x0000;
inline constexpr UINT TPM_LEFTBUTTON = 0x0000;
inline constexpr UINT TPM_RIGHTBUTTON = 0x0002;
inline constexpr UINT TPM_RETURNCMD = 0x0100;
// GetMenuState's and EnableMenuItem's answer for an item that is not there.
inline constexpr UINT MENU_ITEM_NOT_FOUND = 0xFFFFFFFF;

class CMenu {
public:
    struct Item {
        UINT flags;
        UINT id;
        std::string text;
        std::shared_ptr<CMenu> popup; // the popup an MF_POPUP item opens
    };

    BOOL CreatePopupMenu();
    BOOL CreateMenu() { return CreatePopupMenu(); }
    // Builds the menu bar of a menu resource; FALSE when there is no such resource or the menu exists.
    BOOL LoadMenu(UINT resourceId);
    // With MF_POPUP, `idNewItem` is the address of a CMenu whose items move into the new entry (the popup
    // then belongs to this menu and the CMenu passed is left empty).
    BOOL AppendMenu(UINT flags, UINT_PTR idNewItem = 0, const std::string& text = {});
    // Inserts before the item at `position` (MF_BYPOSITION) or before the item with that command id,
    // looked for in the popups too (MF_BYCOMMAND); FALSE when there is no such item.
    BOOL InsertMenu(UINT position, UINT flags, UINT_PTR idNewItem = 0, const std::string& text = {});
    // Takes the item at `position` (MF_BYPOSITION) or the item with that command id away; FALSE when there
    // is no such item.
    BOOL RemoveMenu(UINT position, UINT flags);
    BOOL DestroyMenu();
    BOOL IsMenu() const { return m_created; }
    const std::vector<Item>& GetItems() const { return m_items; }

    int GetMenuItemCount() const { return int(m_items.size()); }
    // The command of the item at a position; 0 for a separator, 0xFFFFFFFF for a popup or no item.
    UINT GetMenuItemID(int position) const;
    // The popup of the item at a position, or nullptr.
    CMenu* GetSubMenu(int position) const;
    // The MF_* flags of an item, or MENU_ITEM_NOT_FOUND.
    UINT GetMenuState(UINT item, UINT flags) const;
    // The item's text without its state; 0 and an empty text when there is no such item.
    int GetMenuString(UINT item, std::string& text, UINT flags) const;
    // Both return the item's previous MF_GRAYED or MF_CHECKED state, or MENU_ITEM_NOT_FOUND.
    UINT EnableMenuItem(UINT item, UINT enable);
    UINT CheckMenuItem(UINT item, UINT check);

    // Shows the menu and sends the chosen command (if any) to the owner; FALSE when the menu cannot be
    // shown. With TPM_RETURNCMD the chosen command (0 for none) is returned instead of being sent.
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner);

private:
    // The menu that holds the item (this one or a popup below it) and the item's position there.
    bool FindItem(UINT item, UINT flags, CMenu*& owner, size_t& index) const;
    const Item* Locate(UINT item, UINT flags) const;
    Item MakeItem(UINT flags, UINT_PTR idNewItem, const std::string& text) const;
    UINT ChangeState(UINT item, UINT flags, UINT mask, UINT newState);

    bool m_created = false;
    std::vector<Item> m_items;
};

// Answers TrackPopupMenu: the chosen command id, 0 for none. nullptr shows real menus again.
using MenuScript = std::function<UINT(const CMenu& menu, CPoint at)>;
void SetMenuScript(MenuScript script);
