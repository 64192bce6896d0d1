// Dialog 100, About SchemaLoom.
#include "resources/schemaloom/SchemaLoomResources.h"

#include "platform/ui/WindowStyles.h"

namespace {
// The last four numbers are left, top, width and height. The text ends at 14 + 119 = 133, exactly
// where the button starts, so a longer version text needs the button moved and the dialog widened.
constexpr DialogControl kControls[] = {
    {ControlKind::Static, -1, "SchemaLoom Version 2.00", SS_LEFT, 14, 11, 119, 8},
    {ControlKind::Button, IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 133, 9, 50, 14},
};
} // namespace

// Sizes are dialog units, which follow the font. The button ends at 133 + 50 = 183, leaving a
// margin of 7 in the width of 190.
const DialogTemplate kAboutDialog = {100,
                                     "About SchemaLoom",
                                     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                     0,
                                     0,
                                     0,
                                     190,
                                     32,
                                     "MS Sans Serif",
                                     8,
                                     kControls};
