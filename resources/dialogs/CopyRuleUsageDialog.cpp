// Dialog 433 "Copy Data Transformation Map Rule": the map, and in the "Associated With" group either the
// process or the receiving and sending partners, with OK and Cancel on the right.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// Lays out the dialog as a constant control table and a template that refers to it. The table's
// order matters as well as its coordinates, because Win32 takes tab order and radio button groups
// from the order of the controls.
constexpr DWORD kLabel = SS_LEFT;
constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kSortedDropList = CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP;

// WS_GROUP on 2413 opens the radio group and WS_GROUP on 2418 ends it, so checking 2413 or 2416
// clears the other. Moving either flag, or putting another WS_GROUP control between the two
// buttons, would split the pair.
constexpr DialogControl kControls[] = {
    {ControlKind::Static, -1, "&Map Name", kLabel, 7, 9, 40, 8},
    {ControlKind::ComboBox, 2412, "", kSortedDropList, 50, 7, 100, 90},
    {ControlKind::GroupBox, -1, "&Associated With", 0, 7, 26, 200, 96},
    {ControlKind::Button, 2413, "Process", BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, 14, 40, 60, 10},
    {ControlKind::Static, -1, "Process ID", kLabel, 24, 56, 60, 8},
    {ControlKind::Edit, 2415, "", kField, 90, 54, 110, 12},
    {ControlKind::Button, 2416, "Trading Partners", BS_AUTORADIOBUTTON, 14, 72, 80, 10},
    {ControlKind::Static, -1, "Receiving", kLabel, 24, 88, 60, 8},
    {ControlKind::ComboBox, 2418, "", kSortedDropList | WS_GROUP, 90, 86, 110, 90},
    {ControlKind::Static, -1, "Sending", kLabel, 24, 106, 60, 8},
    {ControlKind::ComboBox, 2420, "", kSortedDropList, 90, 104, 110, 90},
    {ControlKind::Button, IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 220, 7, 50, 14},
    {ControlKind::Button, IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 220, 24, 50, 14},
};

constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
} // namespace

// The height of 129 is the group's end, 26 + 96 = 122, plus 7.
const DialogTemplate kCopyRuleUsageDialog = {
    433, "Copy Data Transformation Map Rule", kDialogStyle, 0, 0, 0, 277, 129, "MS Sans Serif", 8, kControls};
