// Tool bar 6, the object editors': Save, the moves through the selection, Print Preview, Print, Usages
// and Compile.
#include "resources/toolbars/ClientToolBars.h"

namespace {
constexpr UINT kButtons[] = {32811, 32813, 32815, 32814, 32816, 32787, 32786, 32808, 32809};
} // namespace

const ToolBarTemplate kEditorBar = {6, 16, 15, kButtons};
