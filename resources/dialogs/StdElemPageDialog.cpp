// Page 246, "General" of an EDI standard data element: its dictionary and id, data type and lengths (each
// with its marker), code list, description and purpose.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// Rows of marker, label and field are laid out as constant data for one child page, with a tall
// text field at the end. Each row lies 16 below the one before, and the two lengths share a row.
// Within a row the label comes last before its field, so that its mnemonic reaches that field.
constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kMarker = BS_OWNERDRAW | WS_DISABLED;
// Sorting is part of this style here, while the kDropList of pages 110, 124 and 432 is unsorted,
// so the constant cannot be copied between them unchanged.
constexpr DWORD kDropList = CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP;
// The code list accepts typed text as well as a choice, and CBS_AUTOHSCROLL lets that text exceed
// the box.
constexpr DWORD kDropDown = CBS_DROPDOWN | CBS_SORT | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP;

// The labels of the two lengths and of the code list have ids of their own (1710, 1712, 1714)
// instead of -1, so code can address them along with their fields.
constexpr DialogControl kControls[] = {
    {ControlKind::Button, 1094, "BITBUT", kMarker, 4, 8, 6, 8},
    {ControlKind::Static, -1, "Dicti&onary Name", SS_LEFT, 12, 9, 64, 8},
    {ControlKind::ComboBox, 2194, "", kDropList, 80, 7, 120, 90},
    {ControlKind::Button, 2199, "BITBUT", kMarker, 4, 24, 6, 8},
    {ControlKind::Static, -1, "&Data Element", SS_LEFT, 12, 25, 64, 8},
    {ControlKind::Edit, 1151, "", kField, 80, 23, 50, 12},
    {ControlKind::Button, 1302, "BITBUT", kMarker, 4, 40, 6, 8},
    {ControlKind::Static, -1, "Data &Type", SS_LEFT, 12, 41, 64, 8},
    {ControlKind::ComboBox, 1064, "", kDropList, 80, 39, 120, 120},
    {ControlKind::Button, 1303, "BITBUT", kMarker, 4, 56, 6, 8},
    {ControlKind::Static, 1710, "&Min Length", SS_LEFT, 12, 57, 64, 8},
    {ControlKind::Edit, 1156, "", kField, 80, 55, 30, 12},
    {ControlKind::Button, 1306, "BITBUT", kMarker, 120, 56, 6, 8},
    {ControlKind::Static, 1712, "Max &Length", SS_LEFT, 128, 57, 44, 8},
    {ControlKind::Edit, 1158, "", kField, 176, 55, 30, 12},
    {ControlKind::Static, 1714, "&Code List", SS_LEFT, 12, 73, 64, 8},
    {ControlKind::ComboBox, 1160, "", kDropDown, 80, 71, 80, 90},
    {ControlKind::Static, -1, "D&escription", SS_LEFT, 12, 89, 64, 8},
    {ControlKind::Edit, 1217, "", kField, 80, 87, 230, 12},
    {ControlKind::Static, -1, "&Purpose", SS_LEFT, 12, 105, 64, 8},
    {ControlKind::Edit, 1309, "", ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 80, 103,
     230, 64},
};
} // namespace

// The purpose field reaches furthest: 80 + 230 + 7 = 317 across and 103 + 64 + 7 = 174 down.
const DialogTemplate kStdElemPageDialog = {246, "General", WS_CHILD,        0, 0,        0,
                                           317, 174,       "MS Sans Serif", 8, kControls};
