// Menus 391 to 393, the context menus of the map editor's local, global and special variable lists: one
// popup each.
#include "resources/menus/ClientMenus.h"

#include "platform/ui/Menu.h"

#include <array>

namespace {
constexpr auto kLocalItems = std::to_array<MenuTemplateItem>({
    {0, MF_POPUP, 0, "Local"},
    {1, 0, 32841, "New..."},
    {1, 0, 32842, "Delete"},
    {1, 0, 32844, "Properties..."},
});

constexpr auto kGlobalItems = std::to_array<MenuTemplateItem>({
    {0, MF_POPUP, 0, "Global"},
    {1, 0, 32841, "New..."},
    {1, 0, 32845, "Open..."},
    {1, 0, 32844, "Properties..."},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32846, "Refresh"},
});

constexpr auto kSpecialItems = std::to_array<MenuTemplateItem>({
    {0, MF_POPUP, 0, "Special"},
    {1, 0, 32847, "Properties..."},
});
} // namespace

const MenuTemplate kMapLocalVariableMenu = {391, kLocalItems};
const MenuTemplate kMapGlobalVariableMenu = {392, kGlobalItems};
const MenuTemplate kMapSpecialVariableMenu = {393, kSpecialItems};
