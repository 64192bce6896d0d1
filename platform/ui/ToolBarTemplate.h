// Tool-bar resources: the size of the button images and the command of each button in order (ID_SEPARATOR
// for a separator). A button's prompt string (same id) gives its status text and, after "\n", its tool tip.
#pragma once

#include "platform/ui/ResourceRegistry.h"
#include "platform/ui/StandardIds.h"

#include <span>

struct ToolBarTemplate {
    UINT id;
    int buttonWidth;
    int buttonHeight;
    std::span<const UINT> buttons;
};

using ToolBarTemplates = ResourceRegistry<ToolBarTemplate>;
