/*
 * Hands the client's menus and accelerator tables to the layer's registries from two lists of
 * pointers; a new one declared in ClientMenus.h must also join its list here.
 */
#include "resources/menus/ClientMenus.h"

namespace {
const MenuTemplate* const kMenus[] = {
    &kMainFrameMenu,         &kListWindowMenu,        &kEditorMenu, &kTreeWindowMenu, &kMapLocalVariableMenu,
    &kMapGlobalVariableMenu, &kMapSpecialVariableMenu};
// Three of the menus have no table of their own: the map editor's variable lists, which are
// context menus.
const AcceleratorTemplate* const kAccelerators[] = {&kMainFrameAccelerators, &kListWindowAccelerators,
                                                    &kEditorAccelerators, &kTreeWindowAccelerators};
} // namespace

void InstallClientMenus() {
    MenuTemplates::Install(kMenus);
    AcceleratorTemplates::Install(kAccelerators);
}
