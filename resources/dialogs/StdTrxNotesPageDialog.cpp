// Page 354, "General" of an EDI standard transaction note: table, position and type (each with its key
// marker) and the note's text.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// The markers lack WS_TABSTOP as well as being disabled, so the Tab key goes from list to list.
constexpr DWORD kMarker = BS_OWNERDRAW | WS_DISABLED;
// Selection is limited to the entries filled in, and they appear in the order of filling because
// CBS_SORT is absent.
constexpr DWORD kDropList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

// Three groups of marker, label and list share one row. A marker is 6 wide and ends 2 units before
// its label: 4 + 6 + 2 = 12, 96 + 6 + 2 = 104, 192 + 6 + 2 = 200. Move the three parts of a group
// together.
constexpr DialogControl kControls[] = {
    {ControlKind::Button, 2127, "BITBUT", kMarker, 4, 8, 6, 8},
    {ControlKind::Static, -1, "Table", SS_LEFT, 12, 9, 30, 8},
    {ControlKind::ComboBox, 1795, "", kDropList, 44, 7, 44, 90},
    {ControlKind::Button, 2210, "BITBUT", kMarker, 96, 8, 6, 8},
    {ControlKind::Static, -1, "Position", SS_LEFT, 104, 9, 34, 8},
    {ControlKind::ComboBox, 1799, "", kDropList, 140, 7, 44, 90},
    {ControlKind::Button, 1828, "BITBUT", kMarker, 192, 8, 6, 8},
    {ControlKind::Static, -1, "Type", SS_LEFT, 200, 9, 24, 8},
    {ControlKind::ComboBox, 1803, "", kDropList, 226, 7, 30, 60},
    {ControlKind::Static, -1, "Note", SS_LEFT, 7, 27, 40, 8},
    {ControlKind::Edit, 1809, "", ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 7, 37,
     300, 100},
};
} // namespace

// The note's edit sets the size: 7 + 300 + 7 = 314 by 37 + 100 + 7 = 144.
const DialogTemplate kStdTrxNotesPageDialog = {354, "General", WS_CHILD,        0, 0,        0,
                                               314, 144,       "MS Sans Serif", 8, kControls};
