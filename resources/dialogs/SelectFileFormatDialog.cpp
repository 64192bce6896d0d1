// Dialog 270, "Select File Format": the layout of a new export file and what it is good for.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// A small modal choice of three formats is laid out as constant data, with a text area below the
// choices and the closing buttons under it. The radio style holds no group or tab flag, because
// only the first button of the group may carry them.
constexpr DWORD kRadio = BS_AUTORADIOBUTTON;

// Tagged Format opens the group and OK, with its own WS_GROUP, ends it, so the arrow keys stay
// among the three formats. A further format belongs between them, without WS_GROUP.
constexpr DialogControl kControls[] = {
    {ControlKind::GroupBox, -1, "&Export/Import File Format", 0, 7, 7, 246, 52},
    {ControlKind::Button, 1000, "Tagged Format", kRadio | WS_GROUP | WS_TABSTOP, 17, 20, 150, 10},
    {ControlKind::Button, 1004, "Fixed Format", kRadio, 17, 32, 150, 10},
    {ControlKind::Button, 1006, "Comma Separated Values", kRadio, 17, 44, 150, 10},
    {ControlKind::Static, 1428, "", SS_LEFT, 7, 66, 246, 48},
    {ControlKind::Button, IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 147, 120, 50, 14},
    {ControlKind::Button, IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 203, 120, 50, 14},
};
} // namespace

// Cancel ends flush with the group box, 203 + 50 = 7 + 246 = 253, and a margin of 7 makes 260.
const DialogTemplate kSelectFileFormatDialog = {270,
                                                "Select File Format",
                                                WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                                0,
                                                0,
                                                0,
                                                260,
                                                141,
                                                "MS Sans Serif",
                                                8,
                                                kControls};
