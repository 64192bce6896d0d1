// Menu 2, the main frame's while no document window is active. The Help menu gets the user's web and XML
// links inserted before "&About Veltrane..." when it is first shown.
#include "resources/menus/ClientMenus.h"
#include "resources/menus/SharedMenuItems.h"

#include "platform/ui/Menu.h"

namespace {
using namespace menus;

constexpr auto kMainFrameBarItems = std::to_array<MenuTemplateItem>({
    {1, 0, 32776, "&Navigator Bar"},
    {1, 0, 59393, "&Status Bar"},
});

constexpr auto kItems = Join(kFileBrowserItems, kListsAndMigrationItems, kSeparator, kExitItem,
                             kViewPopupItems, kMainFrameBarItems, kConfigurationWindowItems, kHelpPopup);
} // namespace

const MenuTemplate kMainFrameMenu = {2, kItems};
