// Dialog templates: the resources from which dialogs are built. Each lists its caption, size and font and
// its controls with kind, id, text, style and position, all in dialog units of the dialog's font.
#pragma once

#include "platform/base/Types.h"

#include <span>

enum class ControlKind {
    Edit,   // ES_MULTILINE makes it a multi-line edit
    Button, // push, default push, check box or radio button by BS_* type
    GroupBox,
    Static,   // text, icon or frame by SS_* type
    ComboBox, // CBS_SIMPLE, CBS_DROPDOWN or CBS_DROPDOWNLIST
    ListBox,
    TabControl,
    ListView, // report view with columns
    TreeView,
    Progress,
};

struct DialogControl {
    ControlKind kind;
    int id; // -1 for static texts and frames that nothing addresses
    const char* text;
    DWORD style; // WS_* plus the kind's own bits; WS_CHILD and WS_VISIBLE are implied
    short x, y, cx, cy;
};

struct DialogTemplate {
    UINT id;
    const char* caption;
    DWORD style;   // WS_* and DS_* of the dialog window
    DWORD exStyle; // WS_EX_*
    short x, y, cx, cy;
    const char* fontName;
    int pointSize;
    std::span<const DialogControl> controls;
};

namespace DialogTemplates {
// Adds templates; an id defined twice throws std::logic_error.
void Install(std::span<const DialogTemplate* const> templates);
// The template of an id, or nullptr.
const DialogTemplate* Find(UINT id);
} // namespace DialogTemplates
