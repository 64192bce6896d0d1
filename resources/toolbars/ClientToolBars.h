// The client's tool bars, one file each, and their installation into the layer's registry: 2 the main
// frame's navigator bar, 4 the list windows', 6 the object editors', 7 the tree windows'. Each bar's
// pictures are the image strip of its id (images/ToolBar<id>.png).
#pragma once

#include "platform/ui/ToolBarTemplate.h"

extern const ToolBarTemplate kNavigatorBar;
extern const ToolBarTemplate kListWindowBar;
extern const ToolBarTemplate kEditorBar;
extern const ToolBarTemplate kTreeWindowBar;

// Installs every client tool bar with its pictures (once; later calls do nothing).
void InstallClientToolBars();
