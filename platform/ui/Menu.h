// CMenu: a popup menu of commands. TrackPopupMenu shows it at a screen point and sends the chosen
// command to the owner as WM_COMMAND. While a menu script is installed, tracking asks the script for the
// choice instead of waiting for the user.
#pragma once

#include "platform/ui/Wnd.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_SEPARATOR = 0x0800;
inline constexpr UINT TPM_LEFTALIGN = 0x0000;
inline constexpr UINT TPM_LEFTBUTTON = 0x0000;
inline constexpr UINT TPM_RIGHTBUTTON = 0x0002;
inline constexpr UINT TPM_RETURNCMD = 0x0100;

class CMenu {
public:
    struct Item {
        UINT flags;
        UINT id;
        std::string text;
    };

    BOOL CreatePopupMenu();
    BOOL AppendMenu(UINT flags, UINT id = 0, const std::string& text = {});
    BOOL DestroyMenu();
    BOOL IsMenu() const { return m_created; }
    const std::vector<Item>& GetItems() const { return m_items; }
    // Shows the menu and sends the chosen command (if any) to the owner; FALSE when the menu cannot be
    // shown. With TPM_RETURNCMD the chosen command (0 for none) is returned instead of being sent.
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner);

private:
    bool m_created = false;
    std::vector<Item> m_items;
};

// Answers TrackPopupMenu: the chosen command id, 0 for none. nullptr shows real menus again.
using MenuScript = std::function<UINT(const CMenu& menu, CPoint at)>;
void SetMenuScript(MenuScript script);
