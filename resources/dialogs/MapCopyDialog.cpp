// Dialog 112 "Copy Map": the new map's name, the choice to take the map's usages (or rules) along, and OK
// and Cancel below.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
constexpr DWORD kEditStyle = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

constexpr DialogControl kControls[] = {
    {ControlKind::Static, -1, "&Map Name", SS_LEFT, 7, 9, 50, 8},
    {ControlKind::Edit, 1359, "", kEditStyle, 60, 7, 100, 12},
    {ControlKind::Button, 1708, "Copy &Associated Usages", BS_AUTOCHECKBOX | WS_TABSTOP, 7, 27, 196, 10},
    {ControlKind::Button, IDOK, "&OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 99, 46, 50, 14},
    {ControlKind::Button, IDCANCEL, "&Cancel", BS_PUSHBUTTON | WS_TABSTOP, 153, 46, 50, 14},
};

constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
} // namespace

const DialogTemplate kMapCopyDialog = {112, "Copy Map", kDialogStyle,    0, 0,        0,
                                       210, 67,         "MS Sans Serif", 8, kControls};
