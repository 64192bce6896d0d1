// Dialog 171 "Qualify a Loop/Segment by Element" (its caption is set when it opens): the explanation, the
// element, the qualifying value and the occurrence of a repeating element, each with its label and marker,
// and OK, Repeat and Cancel at the bottom right.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
constexpr DialogControl kControls[] = {
    {ControlKind::Static, 1614, "", SS_LEFT, 7, 7, 266, 10},
    {ControlKind::Button, 1504, "BITBUT", BS_OWNERDRAW | WS_DISABLED, 7, 26, 6, 8},
    {ControlKind::Static, 1742, "&Select an Element", SS_LEFT, 16, 26, 100, 8},
    {ControlKind::ComboBox, 1503, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 120, 24, 153, 100},
    {ControlKind::Button, 1505, "BITBUT", BS_OWNERDRAW | WS_DISABLED, 7, 44, 6, 8},
    {ControlKind::Static, 1743, "&Enter a Qualifying Value", SS_LEFT, 16, 44, 100, 8},
    {ControlKind::ComboBox, 1525, "", CBS_DROPDOWN | CBS_SORT | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP,
     120, 42, 153, 100},
    {ControlKind::Button, 2294, "BITBUT", BS_OWNERDRAW | WS_DISABLED, 7, 62, 6, 8},
    {ControlKind::Static, 2296, "Enter the &Occurrence of the Repeating Element", SS_LEFT, 16, 62, 160, 8},
    {ControlKind::Edit, 2297, "", ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 180, 60, 30, 12},
    {ControlKind::Button, IDOK, "&OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 113, 82, 50, 14},
    {ControlKind::Button, 1015, "&Repeat", BS_PUSHBUTTON | WS_TABSTOP, 168, 82, 50, 14},
    {ControlKind::Button, IDCANCEL, "&Cancel", BS_PUSHBUTTON | WS_TABSTOP, 223, 82, 50, 14},
};

constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
} // namespace

const DialogTemplate kMapQualSegElementDialog = {171, "",  kDialogStyle,    0, 0,        0,
                                                 280, 103, "MS Sans Serif", 8, kControls};
