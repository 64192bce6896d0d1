// Page 172, "General" of a map: the map name and description, the source and target document definitions
// (syntax type, dictionary and document, each list with its marker), the map type, and the EDI standard
// compliance check that receive maps show.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// Disabled rather than read-only, so these values appear greyed and can never take the focus.
constexpr DWORD kShown = ES_AUTOHSCROLL | WS_BORDER | WS_DISABLED;
// An owner-drawn button leaves its painting to the parent window, so the caption BITBUT is not
// drawn by the system. Being disabled, the marker takes neither clicks nor focus.
constexpr DWORD kMarker = BS_OWNERDRAW | WS_DISABLED;
constexpr DWORD kList = CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_TABSTOP;
// Marks the start of a radio group. Send Map opens one and the first compliance button opens the
// next, so a choice in one does not clear the other.
constexpr DWORD kFirstRadio = kRadio | WS_GROUP;

// The target half repeats the source half 178 units to the right: 7 becomes 185, 22 becomes 200
// and 88 becomes 266. Moving a control on one side means moving its twin. The ids have no such
// fixed distance: the dictionary lists are 2266 and 2268, but their markers are 2200 and 2202 and
// the document markers 2204 and 2211. In the compliance group the first button has the higher id,
// 1777 before 1775.
constexpr DialogControl kControls[] = {
    {ControlKind::Static, 2265, "&Map Name", SS_LEFT, 7, 9, 60, 8},
    {ControlKind::Edit, 2271, "", kShown, 70, 7, 100, 12},
    {ControlKind::Static, 2264, "&Description", SS_LEFT, 7, 25, 60, 8},
    {ControlKind::Edit, 2272, "", kField, 70, 23, 220, 12},
    {ControlKind::GroupBox, 2263, "&Source Document Definition", 0, 7, 42, 174, 76},
    {ControlKind::Static, 2273, "Syntax Type", SS_LEFT, 22, 57, 64, 8},
    {ControlKind::Edit, 2277, "", kShown, 88, 55, 86, 12},
    {ControlKind::Button, 2200, "BITBUT", kMarker, 13, 76, 6, 8},
    {ControlKind::Static, 2258, "Dictionary Name", SS_LEFT, 22, 76, 64, 8},
    {ControlKind::ComboBox, 2266, "", kList, 88, 74, 86, 80},
    {ControlKind::Button, 2204, "BITBUT", kMarker, 13, 97, 6, 8},
    {ControlKind::Static, 2261, "Transaction", SS_LEFT, 22, 97, 64, 8},
    {ControlKind::ComboBox, 2267, "", kList, 88, 95, 86, 80},
    {ControlKind::GroupBox, 2262, "&Target Document Definition", 0, 185, 42, 174, 76},
    {ControlKind::Static, 2274, "Syntax Type", SS_LEFT, 200, 57, 64, 8},
    {ControlKind::Edit, 2278, "", kShown, 266, 55, 86, 12},
    {ControlKind::Button, 2202, "BITBUT", kMarker, 191, 76, 6, 8},
    {ControlKind::Static, 2259, "Dictionary Name", SS_LEFT, 200, 76, 64, 8},
    {ControlKind::ComboBox, 2268, "", kList, 266, 74, 86, 80},
    {ControlKind::Button, 2211, "BITBUT", kMarker, 191, 97, 6, 8},
    {ControlKind::Static, 2260, "Data Format Name", SS_LEFT, 200, 97, 64, 8},
    {ControlKind::ComboBox, 2269, "", kList, 266, 95, 86, 80},
    {ControlKind::GroupBox, 2270, "Map Type", 0, 7, 124, 174, 58},
    {ControlKind::Button, 1063, "Send Map", kFirstRadio, 16, 137, 150, 10},
    {ControlKind::Button, 1311, "Receive Map", kRadio, 16, 151, 150, 10},
    {ControlKind::Button, 1312, "Data Transformation Map", kRadio, 16, 165, 150, 10},
    {ControlKind::GroupBox, 2257, "EDI Standard &Compliance Check", 0, 185, 124, 174, 44},
    {ControlKind::Button, 1777, "Mapped EDI Standard Data Only", kFirstRadio, 194, 137, 156, 10},
    {ControlKind::Button, 1775, "All EDI Standard Data", kRadio, 194, 151, 156, 10},
};
} // namespace

// The width comes from the right-hand group boxes, 185 + 174 = 359, plus the margin of 7.
const DialogTemplate kMapGeneralPageDialog = {172, "General", WS_CHILD,        0, 0,        0,
                                              366, 201,       "MS Sans Serif", 8, kControls};
