// Menu 2, the main frame's while no document window is active. The Help menu gets the user's web and XML
// links inserted before "&About Veltrane..." when it is first shown.
#include "resources/menus/ClientMenus.h"

#include "platform/ui/Menu.h"

namespace {
constexpr MenuTemplateItem kItems[] = {
    {0, MF_POPUP, 0, "&File"},
    {1, 0, 32795, "Open &Browser..."},
    {1, 0, 32803, "Open &Import File..."},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32796, "Open &Query List"},
    {1, 0, 32797, "Open &Report List"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32837, "VL Client Release Migration..."},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 57665, "E&xit"},
    {0, MF_POPUP, 0, "&View"},
    {1, 0, 32776, "&Navigator Bar"},
    {1, 0, 59393, "&Status Bar"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32801, "&Message Log"},
    {1, 0, 32835, "E&vent Log"},
    {1, 0, 32823, "S&ystems"},
    {1, 0, 32825, "&Customize"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32772, "&Preferences..."},
    {0, MF_POPUP, 0, "&Help"},
    {1, 0, 57666, "&Contents"},
    {1, 0, 32778, "&Search for Help On..."},
    {1, 0, 57668, "How to Use Help"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 57664, "&About Veltrane..."},
};
} // namespace

const MenuTemplate kMainFrameMenu = {2, kItems};
