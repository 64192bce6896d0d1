// Page 109, "General" of an EDI standard segment note: position, type and relation (each with its key
// marker), the ten related positions of the segment, and the note's text.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// An owner-drawn button paints nothing itself. Its parent gets WM_DRAWITEM and must draw the face,
// so without that handler the marker stays blank. WS_DISABLED keeps it from taking clicks or the
// focus.
constexpr DWORD kMarker = BS_OWNERDRAW | WS_DISABLED;
// Without CBS_SORT the entries keep the order in which they are added, so a list index can match
// the order of filling.
constexpr DWORD kDropList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// CBS_SORT orders entries as text, so "100" comes before "20". Use the index that adding an entry
// returns, not a running counter.
constexpr DWORD kSortedList = kDropList | CBS_SORT;

// The ten reference lists form two rows of five, 58 units apart (x = 14, 72, 130, 188, 246). Their
// ids follow no pattern, so address them through a table, not as a first id plus an offset.
constexpr DialogControl kControls[] = {
    {ControlKind::Button, 2132, "BITBUT", kMarker, 4, 8, 6, 8},
    {ControlKind::Static, -1, "&Position", SS_LEFT, 12, 9, 40, 8},
    {ControlKind::ComboBox, 2129, "", kSortedList, 56, 7, 40, 90},
    {ControlKind::Button, 2133, "BITBUT", kMarker, 104, 8, 6, 8},
    {ControlKind::Static, -1, "&Type", SS_LEFT, 112, 9, 30, 8},
    {ControlKind::ComboBox, 2128, "", kDropList, 146, 7, 30, 60},
    {ControlKind::Button, 2134, "BITBUT", kMarker, 184, 8, 6, 8},
    {ControlKind::Static, -1, "&Relation", SS_LEFT, 192, 9, 34, 8},
    {ControlKind::ComboBox, 2130, "", kDropList, 230, 7, 36, 90},
    {ControlKind::GroupBox, -1, "&Element Reference", 0, 7, 25, 300, 48},
    {ControlKind::ComboBox, 1796, "", kSortedList, 14, 37, 52, 90},
    {ControlKind::ComboBox, 1800, "", kSortedList, 72, 37, 52, 90},
    {ControlKind::ComboBox, 1804, "", kSortedList, 130, 37, 52, 90},
    {ControlKind::ComboBox, 2135, "", kSortedList, 188, 37, 52, 90},
    {ControlKind::ComboBox, 2136, "", kSortedList, 246, 37, 52, 90},
    {ControlKind::ComboBox, 1850, "", kSortedList, 14, 54, 52, 90},
    {ControlKind::ComboBox, 1801, "", kSortedList, 72, 54, 52, 90},
    {ControlKind::ComboBox, 1805, "", kSortedList, 130, 54, 52, 90},
    {ControlKind::ComboBox, 2094, "", kSortedList, 188, 54, 52, 90},
    {ControlKind::ComboBox, 2093, "", kSortedList, 246, 54, 52, 90},
    {ControlKind::Static, -1, "&Note", SS_LEFT, 7, 80, 40, 8},
    {ControlKind::Edit, 2131, "", ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 7, 90,
     300, 80},
};
} // namespace

// The size follows from the note's edit: 7 + 300 + 7 = 314 wide and 90 + 80 + 7 = 177 high.
const DialogTemplate kStdSegNotesPageDialog = {109, "General", WS_CHILD,        0, 0,        0,
                                               314, 177,       "MS Sans Serif", 8, kControls};
