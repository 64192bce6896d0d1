// Page 343, "General" of a language profile: its fields in two columns, each with its label, and the
// marker beside its key.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// Holds the layout of page 343, where a language profile gets its ID, code page, date and time
// masks, and number and fold characters. Masks can be typed or chosen, while decimal notation and
// negative sign can only be chosen. The data passes from the styles through the control table into
// the exported template.
constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kMarker = BS_OWNERDRAW | WS_DISABLED;
// There is no CBS_SORT here, so entries stay in the order in which they are added.
constexpr DWORD kDropList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// The edit part allows a mask that the list does not offer.
constexpr DWORD kDropDown = CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP;

// Marker 2125 belongs to the right column: x 184 is 8 units left of the label at 192, just as
// marker 2120 at 4 is 8 left of 12. ES_UPPERCASE is added for the Language ID alone, so letters
// typed there become capitals.
constexpr DialogControl kControls[] = {
    {ControlKind::Button, 2125, "BITBUT", kMarker, 184, 42, 6, 8},
    {ControlKind::Button, 2120, "BITBUT", kMarker, 4, 10, 6, 8},
    {ControlKind::Static, -1, "&Language ID", SS_LEFT, 12, 10, 80, 8},
    {ControlKind::Edit, 2119, "", kField | ES_UPPERCASE, 96, 8, 80, 12},
    {ControlKind::Static, -1, "&Description", SS_LEFT, 12, 26, 80, 8},
    {ControlKind::Edit, 2118, "", kField, 96, 24, 80, 12},
    {ControlKind::Static, -1, "&Code Page ID", SS_LEFT, 12, 42, 80, 8},
    {ControlKind::Edit, 2121, "", kField, 96, 40, 80, 12},
    {ControlKind::Static, -1, "Date &Mask", SS_LEFT, 12, 58, 80, 8},
    {ControlKind::ComboBox, 1794, "", kDropDown, 96, 56, 80, 90},
    {ControlKind::Static, -1, "&Time Mask", SS_LEFT, 192, 10, 80, 8},
    {ControlKind::ComboBox, 1798, "", kDropDown, 276, 8, 80, 90},
    {ControlKind::Static, -1, "D&ecimal Notation", SS_LEFT, 192, 26, 80, 8},
    {ControlKind::ComboBox, 1802, "", kDropList, 276, 24, 80, 90},
    {ControlKind::Static, -1, "&Negative Sign", SS_LEFT, 192, 42, 80, 8},
    {ControlKind::ComboBox, 1808, "", kDropList, 276, 40, 80, 90},
    {ControlKind::Static, -1, "&Fold Character", SS_LEFT, 192, 58, 80, 8},
    {ControlKind::Edit, 2122, "", kField, 276, 56, 80, 12},
};
} // namespace

// Four rows in each column give 4 * 16 + 16 = 80 units of height.
const DialogTemplate kProfLPPageDialog = {343, "General", WS_CHILD,        0, 0,        0,
                                          356, 80,        "MS Sans Serif", 8, kControls};
