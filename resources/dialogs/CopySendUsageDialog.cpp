// Dialog 122 "Copy Send Usage": the map, the receiving partner (internal ID and nickname) and the sending
// partner's nickname in their groups, and OK and Cancel on the right.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// Lays out the dialog as a constant control table and the template that refers to it. Both partner
// groups label their list "TP Nickname", so only the control id tells them apart: 1294 is the
// receiving partner and 2192 the sending one.
constexpr DWORD kLabel = SS_LEFT;
constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kSortedDropList = CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP;

// The last list starts at y 94 with height 90, which passes the dialog's height of 121. That
// height covers the dropped list, which opens in a window of its own and is not clipped by the
// dialog.
constexpr DialogControl kControls[] = {
    {ControlKind::Static, -1, "&Map", kLabel, 7, 9, 40, 8},
    {ControlKind::ComboBox, 1529, "", kSortedDropList, 50, 7, 90, 90},
    {ControlKind::GroupBox, -1, "&Receiving Trading Partner", 0, 7, 26, 200, 50},
    {ControlKind::Static, -1, "Internal Trading Partner ID", kLabel, 14, 40, 96, 8},
    {ControlKind::Edit, 1531, "", kField, 112, 38, 88, 12},
    {ControlKind::Static, -1, "TP Nickname", kLabel, 14, 58, 96, 8},
    {ControlKind::ComboBox, 1294, "", kSortedDropList, 112, 56, 88, 90},
    {ControlKind::GroupBox, -1, "&Sending Trading Partner", 0, 7, 82, 200, 32},
    {ControlKind::Static, -1, "TP Nickname", kLabel, 14, 96, 96, 8},
    {ControlKind::ComboBox, 2192, "", kSortedDropList, 112, 94, 88, 90},
    {ControlKind::Button, IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 220, 7, 50, 14},
    {ControlKind::Button, IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 220, 24, 50, 14},
};

constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
} // namespace

const DialogTemplate kCopySendUsageDialog = {
    122, "Copy Send Usage", kDialogStyle, 0, 0, 0, 277, 121, "MS Sans Serif", 8, kControls};
