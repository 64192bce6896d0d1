// Page 134, "General" of a continuous receive profile: its fields in two columns, each with its label, and
// the marker beside its key.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// Builds page 134 from constant data, giving a continuous receive profile its partner, mailbox,
// output names and processing switches. The style sets decide how each value may be entered, the
// control table places the fields and fixes the keyboard order, and the template joins the table
// to the page number and size. With 27 settings this layout is tall, so a new row usually affects
// the page height too.
constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// WS_DISABLED keeps the marker out of the Tab order and off the mouse. With BS_OWNERDRAW the
// system does not paint the caption "BITBUT"; the parent window receives WM_DRAWITEM and draws the
// marker.
constexpr DWORD kMarker = BS_OWNERDRAW | WS_DISABLED;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
// For values that must be one of the listed entries, such as the TP Nickname, the Mailbox ID and
// the three type lists.
constexpr DWORD kSortedDropList = CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP;
// CBS_DROPDOWN adds an edit part to the list, so Additional Records and Language also take text
// that is not listed; CBS_AUTOHSCROLL lets that text run past the visible width. Code reading
// these two must expect values outside the list.
constexpr DWORD kSortedDropDown = CBS_DROPDOWN | CBS_AUTOHSCROLL | CBS_SORT | WS_VSCROLL | WS_TABSTOP;

// The left column comes first, top to bottom, then the right one, so Tab goes from Response Type
// (y 216) to User Field (y 8). Print and Print Type are neighbours, as are Response and Response
// Type, but Exception is at y 88 and Exception Type at y 152. Eight labels have no underlined
// letter, and their fields are reached by Tab or mouse.
constexpr DialogControl kControls[] = {
    {ControlKind::Button, 1159, "BITBUT", kMarker, 4, 10, 6, 8},
    {ControlKind::Static, -1, "&Cont. Recv. ID", SS_LEFT, 12, 10, 80, 8},
    {ControlKind::Edit, 1163, "", kField, 96, 8, 80, 12},
    {ControlKind::Button, 1189, "Acti&ve", kCheck, 12, 25, 160, 10},
    {ControlKind::Static, -1, "TP &Nickname", SS_LEFT, 12, 42, 80, 8},
    {ControlKind::ComboBox, 1046, "", kSortedDropList, 96, 40, 80, 90},
    {ControlKind::Static, -1, "Print", SS_LEFT, 12, 58, 80, 8},
    {ControlKind::Edit, 1174, "", kField, 96, 56, 80, 12},
    {ControlKind::Static, -1, "&Print Type", SS_LEFT, 12, 74, 80, 8},
    {ControlKind::ComboBox, 1168, "", kSortedDropList, 96, 72, 80, 90},
    {ControlKind::Static, -1, "Exception", SS_LEFT, 12, 90, 80, 8},
    {ControlKind::Edit, 1175, "", kField, 96, 88, 80, 12},
    {ControlKind::Static, -1, "&Msg.User Class", SS_LEFT, 12, 106, 80, 8},
    {ControlKind::Edit, 1179, "", kField, 96, 104, 80, 12},
    {ControlKind::Static, -1, "Additional Records", SS_LEFT, 12, 122, 80, 8},
    {ControlKind::ComboBox, 1188, "", kSortedDropDown, 96, 120, 80, 90},
    {ControlKind::Static, -1, "&FA TS Queue", SS_LEFT, 12, 138, 80, 8},
    {ControlKind::Edit, 1180, "", kField, 96, 136, 80, 12},
    {ControlKind::Static, -1, "E&xception Type", SS_LEFT, 12, 154, 80, 8},
    {ControlKind::ComboBox, 1169, "", kSortedDropList, 96, 152, 80, 90},
    {ControlKind::Button, 2178, "D&eenvelope only", kCheck, 12, 169, 160, 10},
    {ControlKind::Button, 1192, "Dela&y FAs", kCheck, 12, 185, 160, 10},
    {ControlKind::Static, -1, "Response", SS_LEFT, 12, 202, 80, 8},
    {ControlKind::Edit, 1176, "", kField, 96, 200, 80, 12},
    {ControlKind::Static, -1, "&Response Type", SS_LEFT, 12, 218, 80, 8},
    {ControlKind::ComboBox, 1170, "", kSortedDropList, 96, 216, 80, 90},
    {ControlKind::Static, -1, "&User Field", SS_LEFT, 192, 10, 80, 8},
    {ControlKind::Edit, 1279, "", kField, 276, 8, 80, 12},
    {ControlKind::Static, -1, "&Application ID", SS_LEFT, 192, 26, 80, 8},
    {ControlKind::Edit, 1183, "", kField, 276, 24, 80, 12},
    {ControlKind::Static, -1, "Language", SS_LEFT, 192, 42, 80, 8},
    {ControlKind::ComboBox, 1184, "", kSortedDropDown, 276, 40, 80, 90},
    {ControlKind::Button, 2179, "&Syncpoints", kCheck, 192, 57, 160, 10},
    {ControlKind::Button, 2180, "Duplicate Envel&opes", kCheck, 192, 73, 160, 10},
    {ControlKind::Static, -1, "Purge Interval", SS_LEFT, 192, 90, 80, 8},
    {ControlKind::Edit, 1186, "", kField, 276, 88, 80, 12},
    {ControlKind::Static, -1, "Description", SS_LEFT, 192, 106, 80, 8},
    {ControlKind::Edit, 1280, "", kField, 276, 104, 80, 12},
    {ControlKind::Static, -1, "Mailbox ID", SS_LEFT, 192, 122, 80, 8},
    {ControlKind::ComboBox, 1283, "", kSortedDropList, 276, 120, 80, 90},
    {ControlKind::Button, 1191, "&Translate", kCheck, 192, 137, 160, 10},
    {ControlKind::Button, 1190, "Ra&w Data", kCheck, 192, 153, 160, 10},
    {ControlKind::Button, 2181, "Network Ac&ks Only", kCheck, 192, 169, 160, 10},
    {ControlKind::Button, 1849, "SAP Status Track&ing", kCheck, 192, 185, 160, 10},
    {ControlKind::Button, 1881, "Pagea&ble Translation", kCheck, 192, 201, 160, 10},
};
} // namespace

// The left column sets the height with its 14 rows: 14 * 16 + 16 = 240. The right column has 13,
// so one more row fits there without a change.
const DialogTemplate kProfCRPageDialog = {134, "General", WS_CHILD,        0, 0,        0,
                                          356, 240,       "MS Sans Serif", 8, kControls};
