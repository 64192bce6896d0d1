#include "resources/toolbars/ClientToolBars.h"

#include "resources/images/ClientImages.h"

namespace {
const ToolBarTemplate* const kToolBars[] = {&kNavigatorBar, &kListWindowBar, &kEditorBar, &kTreeWindowBar};
} // namespace

void InstallClientToolBars() {
    ToolBarTemplates::Install(kToolBars);
    // Each bar's pictures are the bitmap of its id.
    InstallClientImages();
}
