// Page 131, "General" of an application defaults profile: its fields in two columns, each with its label, and
// the marker beside its key.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// Lays out the general settings of an application defaults profile as a constant control table
// wrapped in the template for page 131. Names of stores, logs, programs and tables are picked from
// lists, while free values are typed into edit fields and on/off settings are check boxes. The
// order of the table matters as well as the coordinates, because keyboard movement follows it.
constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kMarker = BS_OWNERDRAW | WS_DISABLED;
// BS_AUTOCHECKBOX flips its own state on a click, so no handler has to set the check mark.
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
// Used for all seven lists of the page, so each accepts only an entry it already holds; without a
// matching entry a stored name cannot be shown as the selection.
constexpr DWORD kSortedDropList = CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP;

// A label must stay directly before its field: Alt plus the underlined letter of a static moves
// the focus to the next control that can take it. Check boxes carry the letter in their own
// caption. The 14 letters used here all differ, so each one leads straight to its setting; a new
// one should avoid them.
constexpr DialogControl kControls[] = {
    {ControlKind::Button, 2090, "BITBUT", kMarker, 4, 10, 6, 8},
    {ControlKind::Static, -1, "&Application", SS_LEFT, 12, 10, 80, 8},
    {ControlKind::Edit, 2216, "", kField, 96, 8, 80, 12},
    {ControlKind::Button, 2084, "Management &Reporting", kCheck, 12, 25, 160, 10},
    {ControlKind::Static, -1, "&Transaction Store", SS_LEFT, 12, 42, 80, 8},
    {ControlKind::ComboBox, 2220, "", kSortedDropList, 96, 40, 80, 90},
    {ControlKind::Static, -1, "Transaction &Image", SS_LEFT, 12, 58, 80, 8},
    {ControlKind::ComboBox, 1899, "", kSortedDropList, 96, 56, 80, 90},
    {ControlKind::Static, -1, "Activity &Log", SS_LEFT, 12, 74, 80, 8},
    {ControlKind::ComboBox, 2217, "", kSortedDropList, 96, 72, 80, 90},
    {ControlKind::Static, -1, "&Monitor Program", SS_LEFT, 12, 90, 80, 8},
    {ControlKind::ComboBox, 2088, "", kSortedDropList, 96, 88, 80, 90},
    {ControlKind::Static, -1, "ALP&HANUM Table", SS_LEFT, 12, 106, 80, 8},
    {ControlKind::ComboBox, 1791, "", kSortedDropList, 96, 104, 80, 90},
    {ControlKind::Static, -1, "CHARSET Ta&ble", SS_LEFT, 192, 10, 80, 8},
    {ControlKind::ComboBox, 1889, "", kSortedDropList, 276, 8, 80, 90},
    {ControlKind::Button, 2082, "&Production Usage - Test Message", kCheck, 192, 25, 160, 10},
    {ControlKind::Static, -1, "Log EDI &Standard Data", SS_LEFT, 192, 42, 80, 8},
    {ControlKind::Edit, 2080, "", kField, 276, 40, 80, 12},
    {ControlKind::Static, -1, "&Func. Ack. Image", SS_LEFT, 192, 58, 80, 8},
    {ControlKind::ComboBox, 2098, "", kSortedDropList, 276, 56, 80, 90},
    {ControlKind::Static, -1, "&Description", SS_LEFT, 192, 74, 80, 8},
    {ControlKind::Edit, 1043, "", kField, 276, 72, 80, 12},
    {ControlKind::Button, 1754, "&Event Log Active", kCheck, 192, 89, 160, 10},
    {ControlKind::Static, -1, "&Century Control Year", SS_LEFT, 192, 106, 80, 8},
    {ControlKind::Edit, 1871, "", kField, 276, 104, 80, 12},
};
} // namespace

// Both columns have 7 rows of 16 units, and 16 more give the height: 7 * 16 + 16 = 128.
const DialogTemplate kProfAPPageDialog = {131, "General", WS_CHILD,        0, 0,        0,
                                          356, 128,       "MS Sans Serif", 8, kControls};
