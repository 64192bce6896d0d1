// Menu 2, the main frame's while no document window is active. The Help menu gets the user's web and XML
// links inserted before "&About Veltrane..." when it is first shown.
#include "resources/menus/ClientMenus.h"
#include "resources/menus/SharedMenuItems.h"

#include "platform/ui/Menu.h"

namespace {
using namespace menus;

constexpr auto kFileItems = std::to_array<MenuTemplateItem>({
    {1, 0, 32796, "Open &Query List"},
    {1, 0, 32797, "Open &Report List"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32837, "VL Client Release Migration..."},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 57665, "E&xit"},
});

constexpr auto kViewItems = std::to_array<MenuTemplateItem>({
    {1, 0, 32776, "&Navigator Bar"},
    {1, 0, 59393, "&Status Bar"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32801, "&Message Log"},
    {1, 0, 32835, "E&vent Log"},
    {1, 0, 32823, "S&ystems"},
    {1, 0, 32825, "&Customize"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32772, "&Preferences..."},
});

constexpr auto kItems = Join(kFileBrowserItems, kFileItems, kViewPopupItems, kViewItems, kHelpPopup);
} // namespace

const MenuTemplate kMainFrameMenu = {2, kItems};
