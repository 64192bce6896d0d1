// Tool bar 2, the main frame's navigator: one big button per functional area, the place of the system
// selector (button 9, which the frame turns into a wide separator) and help.
#include "resources/toolbars/ClientToolBars.h"

namespace {
constexpr UINT kButtons[] = {
    32773, 32775, 32777, 32789, 32771, 32774, ID_SEPARATOR, 32779, ID_SEPARATOR, 32780, ID_SEPARATOR, 57670,
};
} // namespace

const ToolBarTemplate kNavigatorBar = {2, 32, 32, kButtons};
