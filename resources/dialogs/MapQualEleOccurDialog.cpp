// Dialog 386 "Qualify an Element by Occurrence Number": the explanation, the number with its label and
// marker, and OK, Repeat and Cancel at the bottom right.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
constexpr DialogControl kControls[] = {
    {ControlKind::Static, -1, "Qualify an element by an occurrence of the element.", SS_LEFT, 7, 7, 208, 8},
    {ControlKind::Button, 2298, "BITBUT", BS_OWNERDRAW | WS_DISABLED, 7, 25, 6, 8},
    {ControlKind::Static, 2299, "Enter the Occurrence &Number", SS_LEFT, 16, 25, 104, 8},
    {ControlKind::Edit, 2300, "", ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 122, 23, 45, 12},
    {ControlKind::Button, IDOK, "&OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 55, 42, 50, 14},
    {ControlKind::Button, 2301, "&Repeat", BS_PUSHBUTTON | WS_TABSTOP, 110, 42, 50, 14},
    {ControlKind::Button, IDCANCEL, "&Cancel", BS_PUSHBUTTON | WS_TABSTOP, 165, 42, 50, 14},
};

constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
} // namespace

const DialogTemplate kMapQualEleOccurDialog = {
    386,      "Qualify an Element by Occurrence Number", kDialogStyle, 0, 0, 0, 222, 63, "MS Sans Serif", 8,
    kControls};
