#include "resources/menus/ClientMenus.h"

namespace {
const MenuTemplate* const kMenus[] = {&kMainFrameMenu, &kListWindowMenu, &kEditorMenu};
const AcceleratorTemplate* const kAccelerators[] = {&kMainFrameAccelerators, &kListWindowAccelerators,
                                                    &kEditorAccelerators};
} // namespace

void InstallClientMenus() {
    MenuTemplates::Install(kMenus);
    AcceleratorTemplates::Install(kAccelerators);
}
