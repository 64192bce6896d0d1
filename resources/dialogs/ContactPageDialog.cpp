// Page 162, "General" of a contact: the name (with its key marker), title, three address lines, city,
// state, postal code, country, phone, FAX, other number and e-mail address.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// Holds constant layout data: a table of controls, each with its kind, id, text, style and
// rectangle, and the page template that refers to the table. No code runs here. Each label stands
// directly before its field because a Win32 dialog passes a label's mnemonic on to the next
// control that can take the focus.
constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// Owner-drawn, so the parent has to paint it; disabled and without a tab stop, so it can be
// neither clicked nor tabbed to.
constexpr DWORD kMarker = BS_OWNERDRAW | WS_DISABLED;

// Rows are 16 apart, and a label sits 2 below the top of its edit (9 against 7). The full-width
// fields, Country and FAX all end at x 290, as in 190 + 100 and 208 + 82.
constexpr DialogControl kControls[] = {
    {ControlKind::Button, 1441, "BITBUT", kMarker, 4, 8, 6, 8},
    {ControlKind::Static, -1, "&Name", SS_LEFT, 12, 9, 60, 8},
    {ControlKind::Edit, 1427, "", kField, 76, 7, 214, 12},
    {ControlKind::Static, -1, "&Title", SS_LEFT, 12, 25, 60, 8},
    {ControlKind::Edit, 1430, "", kField, 76, 23, 214, 12},
    {ControlKind::Static, -1, "Address 1", SS_LEFT, 12, 41, 60, 8},
    {ControlKind::Edit, 1431, "", kField, 76, 39, 214, 12},
    {ControlKind::Static, -1, "Address 2", SS_LEFT, 12, 57, 60, 8},
    {ControlKind::Edit, 1432, "", kField, 76, 55, 214, 12},
    {ControlKind::Static, -1, "Address 3", SS_LEFT, 12, 73, 60, 8},
    {ControlKind::Edit, 1433, "", kField, 76, 71, 214, 12},
    {ControlKind::Static, -1, "City", SS_LEFT, 12, 89, 60, 8},
    {ControlKind::Edit, 1434, "", kField, 76, 87, 110, 12},
    {ControlKind::Static, -1, "State", SS_LEFT, 196, 89, 24, 8},
    {ControlKind::Edit, 1435, "", kField, 222, 87, 20, 12},
    {ControlKind::Static, -1, "Postal Code", SS_LEFT, 12, 105, 60, 8},
    {ControlKind::Edit, 1436, "", kField, 76, 103, 70, 12},
    {ControlKind::Static, -1, "Country", SS_LEFT, 156, 105, 30, 8},
    {ControlKind::Edit, 1437, "", kField, 190, 103, 100, 12},
    {ControlKind::Static, -1, "Phone", SS_LEFT, 12, 121, 60, 8},
    {ControlKind::Edit, 1438, "", kField, 76, 119, 100, 12},
    {ControlKind::Static, -1, "FAX", SS_LEFT, 186, 121, 20, 8},
    {ControlKind::Edit, 1439, "", kField, 208, 119, 82, 12},
    {ControlKind::Static, -1, "Other", SS_LEFT, 12, 137, 60, 8},
    {ControlKind::Edit, 1440, "", kField, 76, 135, 100, 12},
    {ControlKind::Static, -1, "&E-Mail Address", SS_LEFT, 12, 153, 60, 8},
    {ControlKind::Edit, 1429, "", kField, 76, 151, 214, 12},
};
} // namespace

// The width of 297 leaves 7 units to the right of the fields' common edge at 290.
const DialogTemplate kContactPageDialog = {162, "General", WS_CHILD,        0, 0,        0,
                                           297, 170,       "MS Sans Serif", 8, kControls};
