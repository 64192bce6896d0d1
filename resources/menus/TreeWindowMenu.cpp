// Menu 7, the tree windows': the node actions of the tree frame, and the items the main frame, the
// application and the window layer serve (the main frame's windows and preferences, close, tool bar,
// status bar, windows, help).
#include "resources/menus/ClientMenus.h"
#include "resources/menus/SharedMenuItems.h"

#include "platform/ui/Menu.h"

namespace {
using namespace menus;

constexpr auto kImportItems = std::to_array<MenuTemplateItem>({
    {1, 0, 32807, "&Import..."},
    {1, MF_SEPARATOR, 0, nullptr},
});

constexpr auto kBrowseItems = std::to_array<MenuTemplateItem>({{1, 0, 32821, "Bro&wse"}});

constexpr auto kObjectItems = std::to_array<MenuTemplateItem>({
    {1, 0, 32839, "Create Standard from D&ata Format"},
    {1, 0, 32838, "EDI Standard &Notes"},
});

constexpr auto kItems = Join(kFileBrowserItems, kObjectActionItems, kImportItems, kPrintItems, kSeparator,
                             kListsAndMigrationItems, kCloseExitItems, kObjectPopupItems, kBrowseItems,
                             kUsagesCompileItems, kObjectItems, kViewPopupItems, kRefreshStopItems, kBarItems,
                             kConfigurationWindowItems, kWindowPopup, kHelpPopup);
} // namespace

const MenuTemplate kTreeWindowMenu = {7, kItems};
