// Menu resources: a menu bar as a flat list of items in display order. An item with MF_POPUP opens a popup
// whose items follow it one level deeper; MF_SEPARATOR items carry no id or text.
#pragma once

#include "platform/ui/ResourceRegistry.h"

#include <span>

struct MenuTemplateItem {
    int depth;  // 0 for the entries of the menu bar
    UINT flags; // MF_POPUP, MF_SEPARATOR, MF_GRAYED, MF_CHECKED
    UINT id;
    const char* text;
};

struct MenuTemplate {
    UINT id;
    std::span<const MenuTemplateItem> items;
};

using MenuTemplates = ResourceRegistry<MenuTemplate>;
