// Menu 6, the object editors': the editor commands of the editor frame, the edit commands it routes to
// the focused edit control, and the items the main frame, the application and the window layer serve.
#include "resources/menus/ClientMenus.h"

#include "platform/ui/Menu.h"

namespace {
constexpr MenuTemplateItem kItems[] = {
    {0, MF_POPUP, 0, "&File"},
    {1, 0, 32811, "&Save\tCtrl+S"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32786, "&Print...\tCtrl+P"},
    {1, 0, 32787, "Print Pre&view"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 57602, "&Close"},
    {1, 0, 57665, "E&xit"},
    {0, MF_POPUP, 0, "&Edit"},
    {1, 0, 57635, "Cu&t\tCtrl+X"},
    {1, 0, 57634, "&Copy\tCtrl+C"},
    {1, 0, 57637, "&Paste\tCtrl+V"},
    {0, MF_POPUP, 0, "&Object"},
    {1, 0, 32813, "Move &First"},
    {1, 0, 32815, "Move &Previous"},
    {1, 0, 32814, "Move &Next"},
    {1, 0, 32816, "Move &Last"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32808, "&Usages"},
    {1, 0, 32809, "C&ompile (Generate)"},
    {1, 0, 32836, "Create Standard from D&ata Format"},
    {0, MF_POPUP, 0, "&View"},
    {1, 0, 59392, "&Toolbar"},
    {1, 0, 59393, "&Status Bar"},
    {1, 0, 32776, "&Navigator Bar"},
    {0, MF_POPUP, 0, "&Window"},
    {1, 0, 57650, "&Cascade"},
    {1, 0, 57651, "&Tile"},
    {1, 0, 57649, "&Arrange Icons"},
    {0, MF_POPUP, 0, "&Help"},
    {1, 0, 57666, "&Contents"},
    {1, 0, 32778, "&Search for Help On..."},
    {1, 0, 57668, "How to Use Help"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 57664, "&About Veltrane..."},
};
} // namespace

const MenuTemplate kEditorMenu = {6, kItems};
