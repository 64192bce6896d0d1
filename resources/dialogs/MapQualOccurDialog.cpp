// Dialog 292 "Qualify by Occurrence Number" (its caption is set when it opens): the explanation, the number
// with its label, the hidden marker, and OK, Repeat and Cancel at the bottom right.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
constexpr DialogControl kControls[] = {
    {ControlKind::Static, 1613, "", SS_LEFT, 7, 7, 206, 20},
    {ControlKind::Static, 1741, "Enter the Occurrence &Number", SS_LEFT, 7, 34, 110, 8},
    {ControlKind::Edit, 2195, "", ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 120, 32, 45, 12},
    {ControlKind::Button, 1506, "BITBUT", BS_OWNERDRAW | WS_DISABLED, 170, 34, 6, 8},
    {ControlKind::Button, IDOK, "&OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 53, 54, 50, 14},
    {ControlKind::Button, 1016, "&Repeat", BS_PUSHBUTTON | WS_TABSTOP, 108, 54, 50, 14},
    {ControlKind::Button, IDCANCEL, "&Cancel", BS_PUSHBUTTON | WS_TABSTOP, 163, 54, 50, 14},
};

constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
} // namespace

const DialogTemplate kMapQualOccurDialog = {292, "", kDialogStyle,    0, 0,        0,
                                            220, 75, "MS Sans Serif", 8, kControls};
