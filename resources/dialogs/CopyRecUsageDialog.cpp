// Dialog 123 "Copy Receive Usage": the map, the sending partner (internal ID and nickname), the receiving
// partner's nickname and the application routing fields in their groups, and OK and Cancel on the right.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// Lays out a modal-style dialog as constant data: the control table gives positions, styles and
// ids, and the template at the end adds caption, frame, size and font. The three group boxes are
// only frames; their members are separate controls that have to be placed inside them by
// coordinates.
constexpr DWORD kLabel = SS_LEFT;
constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// Allows only a choice from the list, no free text. CBS_SORT orders strings as they are added, so
// an item's index need not match the order of insertion.
constexpr DWORD kSortedDropList = CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP;

// A combo box's height of 90 includes its dropped list, so it may run past the group frame. The
// frames are spaced by 6: the first ends at 26 + 50 = 76 and the next starts at 82.
constexpr DialogControl kControls[] = {
    {ControlKind::Static, -1, "&Map", kLabel, 7, 9, 40, 8},
    {ControlKind::ComboBox, 1556, "", kSortedDropList, 50, 7, 90, 90},
    {ControlKind::GroupBox, -1, "&Sending Trading Partner", 0, 7, 26, 200, 50},
    {ControlKind::Static, -1, "Internal Trading Partner ID", kLabel, 14, 40, 96, 8},
    {ControlKind::Edit, 1559, "", kField, 112, 38, 88, 12},
    {ControlKind::Static, -1, "TP Nickname", kLabel, 14, 58, 96, 8},
    {ControlKind::ComboBox, 1561, "", kSortedDropList, 112, 56, 88, 90},
    {ControlKind::GroupBox, -1, "&Receiving Trading Partner", 0, 7, 82, 200, 32},
    {ControlKind::Static, -1, "TP Nickname", kLabel, 14, 96, 96, 8},
    {ControlKind::ComboBox, 1574, "", kSortedDropList, 112, 94, 88, 90},
    {ControlKind::GroupBox, -1, "&Application Routing", 0, 7, 120, 200, 104},
    {ControlKind::Static, -1, "Sender", kLabel, 14, 134, 96, 8},
    {ControlKind::Edit, 1575, "", kField, 112, 132, 88, 12},
    {ControlKind::Static, -1, "Receiver", kLabel, 14, 152, 96, 8},
    {ControlKind::Edit, 1581, "", kField, 112, 150, 88, 12},
    {ControlKind::Static, -1, "Release", kLabel, 14, 170, 96, 8},
    {ControlKind::Edit, 1580, "", kField, 112, 168, 88, 12},
    {ControlKind::Static, -1, "Version", kLabel, 14, 188, 96, 8},
    {ControlKind::Edit, 1579, "", kField, 112, 186, 88, 12},
    {ControlKind::Static, -1, "Responsible Agency Code", kLabel, 14, 206, 96, 8},
    {ControlKind::Edit, 1577, "", kField, 112, 204, 88, 12},
    {ControlKind::Button, IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 220, 7, 50, 14},
    {ControlKind::Button, IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 220, 24, 50, 14},
};

constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
} // namespace

// The height of 231 is the end of the last group, 120 + 104 = 224, plus a margin of 7.
const DialogTemplate kCopyRecUsageDialog = {
    123, "Copy Receive Usage", kDialogStyle, 0, 0, 0, 277, 231, "MS Sans Serif", 8, kControls};
