#include "resources/toolbars/ClientToolBars.h"

namespace {
const ToolBarTemplate* const kToolBars[] = {&kNavigatorBar, &kListWindowBar, &kEditorBar, &kTreeWindowBar};
} // namespace

void InstallClientToolBars() {
    ToolBarTemplates::Install(kToolBars);
}
