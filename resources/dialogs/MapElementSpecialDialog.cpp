// Dialog 282 "Data Element Special Handling": the "Select One" group of the five kinds on the left, the
// sorted drop-down list of the chosen kind and the Concatenation/Substring group (captioned when the dialog
// opens) with Position and Length on the right, OK and Cancel at the bottom right.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
constexpr DWORD kFirstRadio = BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON;
constexpr DWORD kNumber = ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

constexpr DialogControl kControls[] = {
    {ControlKind::GroupBox, -1, "Select One", 0, 7, 7, 86, 84},
    {ControlKind::Button, 1486, "None", kFirstRadio, 14, 20, 72, 10},
    {ControlKind::Button, 1477, "Date Edit", kRadio, 14, 34, 72, 10},
    {ControlKind::Button, 1478, "Code List", kRadio, 14, 48, 72, 10},
    {ControlKind::Button, 1479, "Translation Table", kRadio, 14, 62, 72, 10},
    {ControlKind::Button, 1480, "Field Exit", kRadio, 14, 76, 72, 10},
    {ControlKind::ComboBox, 1484, "", CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP | WS_GROUP, 101,
     11, 120, 100},
    {ControlKind::GroupBox, 1493, "", 0, 101, 33, 120, 58},
    {ControlKind::Static, -1, "Position", SS_LEFT, 109, 50, 50, 8},
    {ControlKind::Edit, 1481, "", kNumber, 163, 48, 40, 12},
    {ControlKind::Static, -1, "Length", SS_LEFT, 109, 70, 50, 8},
    {ControlKind::Edit, 1482, "", kNumber, 163, 68, 40, 12},
    {ControlKind::Button, IDOK, "&OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 116, 100, 50, 14},
    {ControlKind::Button, IDCANCEL, "&Cancel", BS_PUSHBUTTON | WS_TABSTOP, 171, 100, 50, 14},
};

constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
} // namespace

const DialogTemplate kMapElementSpecialDialog = {
    282, "Data Element Special Handling", kDialogStyle, 0, 0, 0, 228, 121, "MS Sans Serif", 8, kControls};
