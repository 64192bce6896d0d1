/*
 * Builds the constant tables for menus, tool bars, accelerators and strings, and registers them
 * with the platform's resource stores. The tables of one window share a resource id, so a frame
 * loaded with kMainResource or a template made with kChildResource finds its pieces under a single
 * number. Entries in the different tables meet through the command id: a menu item, a button, a
 * key and a prompt for the same command carry the same id. InstallResources has to run before a
 * frame loads these ids.
 */
#include "tests/platform/ui/MdiTestResources.h"

#include "platform/base/StringTable.h"
#include "platform/ui/AcceleratorTemplate.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuTemplate.h"
#include "platform/ui/StandardIds.h"
#include "platform/ui/ToolBarTemplate.h"

namespace mditest {
namespace {
// The first column is the nesting depth: a 0 row opens a popup, and the 1 rows after it belong to
// that popup until the next 0 row. Row order is therefore menu order. The key named after \t is
// only label text; the key itself comes from an accelerator table.
constexpr MenuTemplateItem kMainMenuItems[] = {
    {0, MF_POPUP, 0, "&File"},         {1, 0, kCmdMain, "&Main Command\tCtrl+M"},
    {1, MF_SEPARATOR, 0, nullptr},     {1, 0, ID_APP_EXIT, "E&xit"},
    {0, MF_POPUP, 0, "&View"},         {1, 0, ID_VIEW_STATUS_BAR, "&Status Bar"},
    {0, MF_POPUP, 0, "&Help"},         {1, 0, ID_HELP, "&Help\tF1"},
    {1, 0, ID_APP_ABOUT, "&About..."},
};

// MenuTrackingTest relies on positions here. It opens popup 1, counted from 0, which is Edit, and
// expects the Down key to reach kCmdView first and kCmdChild after two more presses. Moving these
// rows breaks that test.
constexpr MenuTemplateItem kChildMenuItems[] = {
    {0, MF_POPUP, 0, "&File"},
    {1, 0, kCmdSave, "&Save\tCtrl+S"},
    {1, 0, kCmdMain, "&Main Command\tCtrl+M"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_FILE_CLOSE, "&Close"},
    {1, 0, ID_APP_EXIT, "E&xit"},
    {0, MF_POPUP, 0, "&Edit"},
    {1, 0, kCmdView, "&View Command"},
    {1, 0, kCmdDocument, "&Document Command\tCtrl+K"},
    {1, 0, kCmdChild, "&Child Command"},
    {1, 0, kCmdApp, "&Application Command"},
    {1, 0, kCmdNobody, "&Nobody's Command"},
    {0, MF_POPUP, 0, "&View"},
    {1, 0, ID_VIEW_TOOLBAR, "&Toolbar"},
    {1, 0, ID_VIEW_STATUS_BAR, "&Status Bar"},
    {0, MF_POPUP, 0, "&Window"},
    {1, 0, ID_WINDOW_CASCADE, "&Cascade"},
    {1, 0, ID_WINDOW_TILE_HORZ, "&Tile"},
    {1, 0, ID_WINDOW_ARRANGE, "&Arrange Icons"},
};

constexpr MenuTemplate kMainMenu = {kMainResource, kMainMenuItems};
constexpr MenuTemplate kChildMenu = {kChildResource, kChildMenuItems};

// ID_SEPARATOR marks a gap between button groups and is no command.
constexpr UINT kNavigatorButtons[] = {kCmdMain, kCmdApp, ID_SEPARATOR, kCmdNobody, ID_SEPARATOR, ID_HELP};
constexpr UINT kChildButtons[] = {kCmdSave, ID_SEPARATOR, kCmdView, kCmdDocument, kCmdChild, kCmdNobody};
constexpr ToolBarTemplate kNavigator = {kMainResource, 32, 32, kNavigatorButtons};
constexpr ToolBarTemplate kChildBar = {kChildResource, 16, 15, kChildButtons};

constexpr ACCEL kMainKeys[] = {
    {FVIRTKEY, VK_F1, ID_HELP},
    {FVIRTKEY | FCONTROL, 'M', kCmdMain},
};
// Ctrl+M appears in the child's menu text but is listed in kMainKeys, not here. F1 is in both
// tables with the same command.
constexpr ACCEL kChildKeys[] = {
    {FVIRTKEY | FCONTROL, 'K', kCmdDocument},
    {FVIRTKEY | FCONTROL, 'S', kCmdSave},
    {FVIRTKEY, VK_F1, ID_HELP},
};
constexpr AcceleratorTemplate kMainAccelerators = {kMainResource, kMainKeys};
constexpr AcceleratorTemplate kChildAccelerators = {kChildResource, kChildKeys};

// In the command entries, the text before \n is the status bar prompt and the text after it the
// tool tip. kCmdLink has no second half.
constexpr StringEntry kStrings[] = {
    {kMainResource, "MDI Test 4.1"},
    {kChildResource, "Test Window\nTest Document"},
    {AFX_IDS_APP_TITLE, "MDI Test"},
    {AFX_IDS_IDLEMESSAGE, "Ready"},
    {ID_INDICATOR_CAPS, "CAP"},
    {ID_INDICATOR_NUM, "NUM"},
    {ID_INDICATOR_SCRL, "SCRL"},
    {kCmdView, "Run the view's command\nView Command"},
    {kCmdDocument, "Run the document's command\nDocument Command"},
    {kCmdChild, "Run the child frame's command\nChild Command"},
    {kCmdMain, "Run the main frame's command\nMain Frame"},
    {kCmdApp, "Run the application's command\nApplication"},
    {kCmdNobody, "A command nobody handles\nNobody"},
    {kCmdSave, "Save the document\nSave"},
    {ID_HELP, "Help for the active window\nHelp"},
    {kCmdLink, "Open the web site"},
};
} // namespace

void InstallResources() {
    // The static's initializer runs on the first call alone, so a fixture may call this from every
    // SetUp without installing the tables again.
    static const bool installed = [] {
        const MenuTemplate* menus[] = {&kMainMenu, &kChildMenu};
        MenuTemplates::Install(menus);
        const ToolBarTemplate* bars[] = {&kNavigator, &kChildBar};
        ToolBarTemplates::Install(bars);
        const AcceleratorTemplate* keys[] = {&kMainAccelerators, &kChildAccelerators};
        AcceleratorTemplates::Install(keys);
        StringTable::Install(kStrings);
        return true;
    }();
    (void)installed;
}
} // namespace mditest
