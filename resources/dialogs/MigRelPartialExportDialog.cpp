// Dialog 340, "System Partially Exported": finish an earlier partial export of a system or start it over.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// The table lays out a message above three buttons in one row, where each choice is reported by
// its own id: 2107 to finish, 3 to replace and IDCANCEL to leave.
constexpr DialogControl kControls[] = {
    {ControlKind::Static, 2108, "", SS_LEFT, 10, 10, 220, 36},
    {ControlKind::Button, 2107, "&Finish", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 37, 54, 56, 14},
    {ControlKind::Button, 3, "&Replace", BS_PUSHBUTTON | WS_TABSTOP, 99, 54, 56, 14},
    {ControlKind::Button, IDCANCEL, "&Cancel", BS_PUSHBUTTON | WS_TABSTOP, 161, 54, 56, 14},
};
} // namespace

// No button is IDOK; Enter activates the default button and so arrives as 2107. The buttons end at
// 54 + 14 = 68, which leaves 8 units below them in the height of 76.
const DialogTemplate kMigRelPartialExportDialog = {340,
                                                   "System Partially Exported",
                                                   WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                                   0,
                                                   0,
                                                   0,
                                                   240,
                                                   76,
                                                   "MS Sans Serif",
                                                   8,
                                                   kControls};
