// Runs of menu items that several client menus show alike, and the join that builds a whole menu from
// them, so a command's text is written once for every window that offers it.
#pragma once

#include "platform/ui/Menu.h"
#include "platform/ui/MenuTemplate.h"

#include <algorithm>
#include <array>

namespace menus {

template <std::size_t... N>
constexpr std::array<MenuTemplateItem, (N + ...)> Join(const std::array<MenuTemplateItem, N>&... runs) {
    std::array<MenuTemplateItem, (N + ...)> joined{};
    auto out = joined.begin();
    ((out = std::ranges::copy(runs, out).out), ...);
    return joined;
}

inline constexpr auto kSeparator = std::to_array<MenuTemplateItem>({{1, MF_SEPARATOR, 0, nullptr}});

inline constexpr auto kFilePopup = std::to_array<MenuTemplateItem>({{0, MF_POPUP, 0, "&File"}});

// The main frame's windows on systems and files; every frame's File menu offers them.
inline constexpr auto kBrowserItems = std::to_array<MenuTemplateItem>({
    {1, 0, 32795, "Open &Browser..."},
    {1, 0, 32803, "Open &Import File..."},
    {1, MF_SEPARATOR, 0, nullptr},
});

// The start of the File menu of every frame that shows a system's objects.
inline constexpr auto kFileBrowserItems = Join(kFilePopup, kBrowserItems);

// The main frame's query and report lists and the release migration, in every frame's File menu.
inline constexpr auto kListsAndMigrationItems = std::to_array<MenuTemplateItem>({
    {1, 0, 32796, "Open &Query List"},
    {1, 0, 32797, "Open &Report List"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32837, "VL Client Release Migration..."},
});

// The object actions of list and tree windows.
inline constexpr auto kObjectActionItems = std::to_array<MenuTemplateItem>({
    {1, 0, 32781, "&New\tCtrl+N"},
    {1, 0, 32782, "&Open\tCtrl+O"},
    {1, 0, 32784, "&Copy..."},
    {1, 0, 32783, "&Rename..."},
    {1, 0, 32785, "&Delete\tDel"},
    {1, 0, 32805, "Un&lock"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32788, "&Export To File..."},
    {1, 0, 32822, "Export To Other &System..."},
});

inline constexpr auto kPrintItems = std::to_array<MenuTemplateItem>({
    {1, 0, 32786, "&Print...\tCtrl+P"},
    {1, 0, 32787, "Print Pre&view"},
});

inline constexpr auto kExitItem = std::to_array<MenuTemplateItem>({{1, 0, 57665, "E&xit"}});

inline constexpr auto kCloseExitItems =
    Join(kSeparator, std::to_array<MenuTemplateItem>({{1, 0, 57602, "&Close"}}), kExitItem);

inline constexpr auto kObjectPopupItems = std::to_array<MenuTemplateItem>({
    {0, MF_POPUP, 0, "&Object"},
});

inline constexpr auto kUsagesCompileItems = std::to_array<MenuTemplateItem>({
    {1, 0, 32808, "&Usages"},
    {1, 0, 32809, "C&ompile (Generate)"},
});

inline constexpr auto kRefreshStopItems = std::to_array<MenuTemplateItem>({
    {1, 0, 32824, "&Refresh\tF5"},
    {1, 0, 32810, "Stop &Loading"},
    {1, MF_SEPARATOR, 0, nullptr},
});

inline constexpr auto kViewPopupItems = std::to_array<MenuTemplateItem>({
    {0, MF_POPUP, 0, "&View"},
});

// The main frame's windows of the configuration and its preferences, at the end of every frame's View
// menu.
inline constexpr auto kConfigurationWindowItems = std::to_array<MenuTemplateItem>({
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32801, "&Message Log"},
    {1, 0, 32835, "E&vent Log"},
    {1, 0, 32823, "S&ystems"},
    {1, 0, 32825, "&Customize"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32772, "&Preferences..."},
});

// The bars of a document window's View menu.
inline constexpr auto kBarItems = std::to_array<MenuTemplateItem>({
    {1, 0, 59392, "&Toolbar"},
    {1, 0, 59393, "&Status Bar"},
    {1, 0, 32776, "&Navigator Bar"},
});

inline constexpr auto kWindowPopup = std::to_array<MenuTemplateItem>({
    {0, MF_POPUP, 0, "&Window"},
    {1, 0, 57650, "&Cascade"},
    {1, 0, 57651, "&Tile"},
    {1, 0, 57649, "&Arrange Icons"},
});

inline constexpr auto kHelpPopup = std::to_array<MenuTemplateItem>({
    {0, MF_POPUP, 0, "&Help"},
    {1, 0, 57666, "&Contents"},
    {1, 0, 32778, "&Search for Help On..."},
    {1, 0, 57668, "How to Use Help"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 57664, "&About Veltrane..."},
});

} // namespace menus
