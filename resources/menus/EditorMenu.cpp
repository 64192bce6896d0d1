// Menu 6, the object editors': the editor commands of the editor frame, the edit commands it routes to
// the focused edit control, and the items the main frame (its windows and preferences), the application
// and the window layer serve.
#include "resources/menus/ClientMenus.h"
#include "resources/menus/SharedMenuItems.h"

#include "platform/ui/Menu.h"

namespace {
using namespace menus;

constexpr auto kSaveItems = std::to_array<MenuTemplateItem>({
    {1, 0, 32811, "&Save\tCtrl+S"},
    {1, MF_SEPARATOR, 0, nullptr},
});

constexpr auto kEditPopup = std::to_array<MenuTemplateItem>({
    {0, MF_POPUP, 0, "&Edit"},
    {1, 0, 57635, "Cu&t\tCtrl+X"},
    {1, 0, 57634, "&Copy\tCtrl+C"},
    {1, 0, 57637, "&Paste\tCtrl+V"},
});

constexpr auto kMoveItems = std::to_array<MenuTemplateItem>({
    {1, 0, 32813, "Move &First"},
    {1, 0, 32815, "Move &Previous"},
    {1, 0, 32814, "Move &Next"},
    {1, 0, 32816, "Move &Last"},
    {1, MF_SEPARATOR, 0, nullptr},
});

constexpr auto kCreateStandardItems =
    std::to_array<MenuTemplateItem>({{1, 0, 32836, "Create Standard from D&ata Format"}});

constexpr auto kItems = Join(kFilePopup, kSaveItems, kPrintItems, kSeparator, kBrowserItems,
                             kListsAndMigrationItems, kCloseExitItems, kEditPopup, kObjectPopupItems,
                             kMoveItems, kUsagesCompileItems, kCreateStandardItems, kViewPopupItems,
                             kBarItems, kConfigurationWindowItems, kWindowPopup, kHelpPopup);
} // namespace

const MenuTemplate kEditorMenu = {6, kItems};
