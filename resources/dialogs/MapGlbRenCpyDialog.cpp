// Dialog 397 "Rename Object" (captioned "Copy Object" when copying): a global variable's new name, and OK
// and Cancel below.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
constexpr DialogControl kControls[] = {
    {ControlKind::Static, -1, "&Global Variable Name", SS_LEFT, 7, 9, 80, 8},
    {ControlKind::Edit, 2330, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 90, 7, 130, 12},
    {ControlKind::Button, IDOK, "&OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 116, 28, 50, 14},
    {ControlKind::Button, IDCANCEL, "&Cancel", BS_PUSHBUTTON | WS_TABSTOP, 170, 28, 50, 14},
};

constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
} // namespace

const DialogTemplate kMapGlbRenCpyDialog = {
    397, "Rename Object", kDialogStyle, 0, 0, 0, 227, 49, "MS Sans Serif", 8, kControls};
