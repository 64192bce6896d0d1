// Menu 4, the list windows': the object actions and list commands of the list frame, and the items the
// main frame, the application and the window layer serve (the main frame's windows and preferences, close,
// tool bar, status bar, windows).
#include "resources/menus/ClientMenus.h"
#include "resources/menus/SharedMenuItems.h"

#include "platform/ui/Menu.h"

namespace {
using namespace menus;

constexpr auto kPrintListItems = std::to_array<MenuTemplateItem>({{1, 0, 32792, "Print &List..."}});

constexpr auto kObjectItems = std::to_array<MenuTemplateItem>({
    {1, 0, 32836, "Create Standard from D&ata Format"},
    {1, 0, 32838, "EDI Standard &Notes"},
});

constexpr auto kPropertiesItems = std::to_array<MenuTemplateItem>({{1, 0, 32791, "Proper&ties..."}});

constexpr auto kItems =
    Join(kFileBrowserItems, kObjectActionItems, kSeparator, kPrintItems, kPrintListItems, kSeparator,
         kListsAndMigrationItems, kCloseExitItems, kObjectPopupItems, kUsagesCompileItems, kObjectItems,
         kViewPopupItems, kPropertiesItems, kRefreshStopItems, kBarItems, kConfigurationWindowItems,
         kWindowPopup, kHelpPopup);
} // namespace

const MenuTemplate kListWindowMenu = {4, kItems};
