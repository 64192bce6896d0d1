// The client's menus and accelerator tables, one file each, and their installation into the layer's
// registries: resource 2 the main frame, 4 the list windows, 6 the object editors, 7 the tree windows, 391 to
// 393 the variable lists of the map editor.
#pragma once

#include "platform/ui/AcceleratorTemplate.h"
#include "platform/ui/MenuTemplate.h"

extern const MenuTemplate kMainFrameMenu;
extern const MenuTemplate kListWindowMenu;
extern const MenuTemplate kEditorMenu;
extern const MenuTemplate kTreeWindowMenu;
extern const MenuTemplate kMapLocalVariableMenu;
extern const MenuTemplate kMapGlobalVariableMenu;
extern const MenuTemplate kMapSpecialVariableMenu;
extern const AcceleratorTemplate kMainFrameAccelerators;
extern const AcceleratorTemplate kListWindowAccelerators;
extern const AcceleratorTemplate kEditorAccelerators;
extern const AcceleratorTemplate kTreeWindowAccelerators;

// Installs every client menu and accelerator table (once; later calls do nothing).
void InstallClientMenus();
