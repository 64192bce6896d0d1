// Page 263, "General" of a data-format dictionary: the name (with its key marker) and description, the
// COBOL copybook import with the format and record-ID info its records go to and the naming of the code
// lists made from its level-88 values, and the "List Of" buttons that list the dictionary's members.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// Without ES_AUTOHSCROLL, Windows would stop taking characters once the text fills the visible
// width of the box.
constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// The owner-draw style leaves the painting to the parent window, so Windows does not draw the
// caption "BITBUT" itself. WS_DISABLED keeps clicks and the focus away from a marker.
constexpr DWORD kMarker = BS_OWNERDRAW | WS_DISABLED;
// CBS_DROPDOWN accepts a typed name that is not in the list, which CBS_DROPDOWNLIST would refuse.
// With CBS_SORT, the position of an added string depends on its text, not on the order of adding.
constexpr DWORD kDropDown = CBS_DROPDOWN | CBS_AUTOHSCROLL | CBS_SORT | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP;

// Id 1341 is an edit here but a drop-down list on the General pages of loops, records and fields,
// so code that shares the id must not assume the control's class. The edit 1771 is disabled, so
// its text can only be set by code. The "List Of" buttons are 52 wide and start 55 apart: the last
// one runs from 232 to 284, inside the group box that ends at 290.
constexpr DialogControl kControls[] = {
    {ControlKind::Button, 1349, "BITBUT", kMarker, 4, 8, 6, 8},
    {ControlKind::Static, -1, "&Dictionary Name", SS_LEFT, 12, 9, 64, 8},
    {ControlKind::Edit, 1341, "", kField, 80, 7, 130, 12},
    {ControlKind::Static, -1, "Descripti&on", SS_LEFT, 12, 25, 64, 8},
    {ControlKind::Edit, 1343, "", kField, 80, 23, 210, 12},
    {ControlKind::GroupBox, -1, "&Copybook", 0, 7, 42, 283, 122},
    {ControlKind::Button, 1772, "Import CO&BOL Copybook...", kPush, 14, 54, 100, 14},
    {ControlKind::Static, -1, "Copybook File", SS_LEFT, 14, 75, 62, 8},
    {ControlKind::Edit, 1771, "", ES_AUTOHSCROLL | WS_BORDER | WS_DISABLED, 80, 73, 203, 12},
    {ControlKind::Static, -1, "Data Format Name", SS_LEFT, 14, 91, 62, 8},
    {ControlKind::ComboBox, 1364, "", kDropDown, 80, 89, 150, 80},
    {ControlKind::Button, 1776, "New...", kPush, 235, 88, 48, 14},
    {ControlKind::Button, 1354, "BITBUT", kMarker, 6, 108, 6, 8},
    {ControlKind::Static, -1, "Record ID Info Name", SS_LEFT, 14, 108, 66, 8},
    {ControlKind::ComboBox, 1658, "", kDropDown, 80, 106, 150, 80},
    {ControlKind::Button, 1774, "New...", kPush, 235, 105, 48, 14},
    {ControlKind::Button, 1753, "Convert 88's to Code Lists ", BS_AUTOCHECKBOX | WS_TABSTOP, 14, 126, 110, 10},
    {ControlKind::GroupBox, -1, "C&ode List Naming", 0, 130, 120, 153, 38},
    {ControlKind::Static, -1, "Prefix", SS_LEFT, 136, 134, 30, 8},
    {ControlKind::Edit, 1769, "", kField, 170, 132, 40, 12},
    {ControlKind::Static, -1, "Starting Number", SS_LEFT, 136, 148, 56, 8},
    {ControlKind::Edit, 1770, "", kField, 196, 146, 30, 12},
    {ControlKind::GroupBox, -1, "List Of", 0, 7, 168, 283, 32},
    {ControlKind::Button, 1705, "Data For&mats", kPush, 12, 180, 52, 14},
    {ControlKind::Button, 1707, "&Loops", kPush, 67, 180, 52, 14},
    {ControlKind::Button, 1709, "&Records", kPush, 122, 180, 52, 14},
    {ControlKind::Button, 1711, "&Structures", kPush, 177, 180, 52, 14},
    {ControlKind::Button, 1713, "&Fields", kPush, 232, 180, 52, 14},
};
} // namespace

// A const at namespace scope is local to its file unless an earlier declaration says extern, so
// the include of ClientDialogs.h is what lets other files link to this template.
const DialogTemplate kADFDictPageDialog = {263, "General", WS_CHILD,        0, 0,        0,
                                           297, 206,       "MS Sans Serif", 8, kControls};
