// Menu 7, the tree windows': the node actions of the tree frame, and the items the main frame, the
// application and the window layer serve (browser, close, tool bar, status bar, windows, help).
#include "resources/menus/ClientMenus.h"

#include "platform/ui/Menu.h"

namespace {
constexpr MenuTemplateItem kItems[] = {
    {0, MF_POPUP, 0, "&File"},
    {1, 0, 32795, "Open &Browser..."},
    {1, 0, 32803, "Open &Import File..."},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32781, "&New\tCtrl+N"},
    {1, 0, 32782, "&Open\tCtrl+O"},
    {1, 0, 32784, "&Copy..."},
    {1, 0, 32783, "&Rename..."},
    {1, 0, 32785, "&Delete\tDel"},
    {1, 0, 32805, "Un&lock"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32788, "&Export To File..."},
    {1, 0, 32822, "Export To Other &System..."},
    {1, 0, 32807, "&Import..."},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32786, "&Print...\tCtrl+P"},
    {1, 0, 32787, "Print Pre&view"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 57602, "&Close"},
    {1, 0, 57665, "E&xit"},
    {0, MF_POPUP, 0, "&Object"},
    {1, 0, 32821, "Bro&wse"},
    {1, 0, 32808, "&Usages"},
    {1, 0, 32809, "C&ompile (Generate)"},
    {1, 0, 32839, "Create Standard from D&ata Format"},
    {1, 0, 32838, "EDI Standard &Notes"},
    {0, MF_POPUP, 0, "&View"},
    {1, 0, 32824, "&Refresh"},
    {1, 0, 32810, "Stop &Loading"},
    {1, MF_SEPARATOR, 0, nullptr},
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

const MenuTemplate kTreeWindowMenu = {7, kItems};
