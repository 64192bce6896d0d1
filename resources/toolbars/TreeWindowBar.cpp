// Tool bar 7, the tree windows': New, Open, Export, Import, Print Preview, Print, Properties (which tree
// windows leave disabled), Usages, Compile and Stop Loading.
#include "resources/toolbars/ClientToolBars.h"

namespace {
constexpr UINT kButtons[] = {
    32781,        32782, ID_SEPARATOR, 32788, 32807, ID_SEPARATOR, 32787, 32786,
    ID_SEPARATOR, 32791, ID_SEPARATOR, 32808, 32809, ID_SEPARATOR, 32810,
};
} // namespace

const ToolBarTemplate kTreeWindowBar = {7, 16, 15, kButtons};
