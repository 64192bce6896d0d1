// Tool bar 4, the list windows'.
#include "resources/toolbars/ClientToolBars.h"

namespace {
// The same sequence as the tree windows' bar without 32807; a change meant for both must be made
// twice.
constexpr UINT kButtons[] = {
    32781,        32782, ID_SEPARATOR, 32788, ID_SEPARATOR, 32787,        32786,
    ID_SEPARATOR, 32791, ID_SEPARATOR, 32808, 32809,        ID_SEPARATOR, 32810,
};
} // namespace

const ToolBarTemplate kListWindowBar = {4, 16, 15, kButtons};
