// The client's commands as the user meets them in each window: in its menu, on its tool bar, with their
// prompts in the status bar and as tool tips.
#include "platform/base/StringTable.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Menu.h"
#include "platform/ui/ToolBarTemplate.h"
#include "resources/menus/ClientMenus.h"
#include "resources/toolbars/ClientToolBars.h"

#include <gtest/gtest.h>

#include <set>

namespace {
// Every command of the menu and its popups.
std::set<UINT> CommandsOf(const CMenu& menu) {
    // An item with a popup adds what the popup holds, at any depth, and not itself. Items with id
    // 0, such as separators, are left out, and a command found in several places counts once.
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

// One number stands for a window's menu, tool bar template and tool bar bitmap alike; the tests
// below look up all three by it.
constexpr UINT kWindows[] = {2, 4, 6, 7}; // main frame, list, editor and tree windows

std::set<UINT> CommandsOfMenu(UINT resourceId) {
    CMenu menu;
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(menu.LoadMenu(resourceId)) << resourceId;
    return CommandsOf(menu);
}
} // namespace

TEST(ClientCommands, EveryWindowKeepsTheMainFramesCommands) {
    InstallClientMenus();
    const std::set<UINT> mainFrame = CommandsOfMenu(2);
    // Guards the loop below, which would pass without checking anything if the main frame's set
    // were empty.
    ASSERT_TRUE(mainFrame.contains(32772)); // Preferences
    for (UINT window : kWindows) {
        const std::set<UINT> commands = CommandsOfMenu(window);
        for (UINT id : mainFrame)
            EXPECT_TRUE(commands.contains(id)) << "menu " << window << " lacks command " << id;
    }
}

TEST(ClientCommands, EveryCommandOfAMenuOrToolBarHasItsStatusTextAndToolTip) {
    InstallClientMenus();
    InstallClientToolBars();
    std::set<UINT> commands;
    for (UINT window : kWindows) {
        commands.merge(CommandsOfMenu(window));
        for (UINT id : ToolBarTemplates::Find(window)->buttons)
            if (id != ID_SEPARATOR)
                commands.insert(id);
    }
    for (UINT id : commands) {
        const std::string* prompt = StringTable::Find(id);
        ASSERT_NE(prompt, nullptr) << "command " << id << " has no prompt";
        // A prompt is the status text, a line end and the tool tip. In "Opens a file\nOpen" the
        // line end is at 12 and the tip starts at 13, within the size of 17. A prompt without a
        // line end gives npos, which passes the first check and fails the second.
        const std::size_t newline = prompt->find('\n');
        EXPECT_GT(newline, 0u) << "command " << id << " has no status text: " << *prompt;
        EXPECT_TRUE(newline != std::string::npos && newline + 1 < prompt->size())
            << "command " << id << " has no tool tip: " << *prompt;
    }
}

TEST(ClientCommands, EveryToolBarButtonHasItsPictureAtTheButtonsSize) {
    InstallClientToolBars();
    for (UINT window : kWindows) {
        const ToolBarTemplate& bar = *ToolBarTemplates::Find(window);
        int buttons = 0;
        for (UINT id : bar.buttons)
            buttons += id != ID_SEPARATOR;
        CBitmap pictures;
        ASSERT_TRUE(pictures.LoadBitmap(window)) << "tool bar " << window;
        BITMAP size;
        ASSERT_NE(pictures.GetBitmap(&size), 0);
        // The bitmap holds the pictures side by side and none for a separator: three buttons 16
        // wide and one separator need a width of 48.
        EXPECT_EQ(size.bmWidth, buttons * bar.buttonWidth) << "tool bar " << window;
        EXPECT_EQ(size.bmHeight, bar.buttonHeight) << "tool bar " << window;
    }
}
