// The client's menus as the user meets them in each window.
#include "platform/ui/Menu.h"
#include "resources/menus/ClientMenus.h"

#include <gtest/gtest.h>

#include <set>

namespace {
// Every command of the menu and its popups.
std::set<UINT> CommandsOf(const CMenu& menu) {
    // Collects recursively: a popup contributes its own commands, and an item with id 0
    // contributes nothing.
    std::set<UINT> commands;
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        if (const CMenu* popup = menu.GetSubMenu(i)) {
            commands.merge(CommandsOf(*popup));
        } else if (const UINT id = menu.GetMenuItemID(i); id != 0) {
            commands.insert(id);
        }
    }
    return commands;
}

std::set<UINT> CommandsOfMenu(UINT resourceId) {
    CMenu menu;
    // A menu that fails to load marks the test as failed, but the function still returns the
    // commands of whatever menu it has.
    EXPECT_TRUE(menu.LoadMenu(resourceId)) << resourceId;
    return CommandsOf(menu);
}
} // namespace

TEST(ClientMenus, EveryWindowKeepsTheMainFramesCommands) {
    InstallClientMenus();
    const std::set<UINT> mainFrame = CommandsOfMenu(2);
    // One known command proves that the set was filled; an empty one would make the comparison
    // below pass for each window.
    ASSERT_TRUE(mainFrame.contains(32772)); // Preferences
    for (UINT window : {4u, 6u, 7u}) {
        const std::set<UINT> commands = CommandsOfMenu(window);
        for (UINT id : mainFrame)
            EXPECT_TRUE(commands.contains(id)) << "menu " << window << " lacks command " << id;
    }
}
