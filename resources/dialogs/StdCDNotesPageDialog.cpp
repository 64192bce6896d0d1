// Page 110, "General" of an EDI standard composite note: position, type and relation (each with its key
// marker), the five related positions of the composite, and the note's text.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// Constant data describes one child page: a row of three marked choices, a row of five references
// and a text field that fills the rest. The markers are painted by the parent and, being disabled,
// are passed over by Tab and by the mnemonics.
constexpr DWORD kMarker = BS_OWNERDRAW | WS_DISABLED;
// Type and relation use this unsorted form and so keep the order in which their entries are added.
constexpr DWORD kDropList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// Sorting compares text, not numbers: "10" would come before "2" unless the positions are padded.
constexpr DWORD kSortedList = kDropList | CBS_SORT;

// The five reference boxes are 52 wide and 58 apart, from 14 to 246, so the last ends at 298
// inside the group's edge at 307. ES_WANTRETURN makes Enter start a new line in the note instead
// of pressing a default button.
constexpr DialogControl kControls[] = {
    {ControlKind::Button, 2137, "BITBUT", kMarker, 4, 8, 6, 8},
    {ControlKind::Static, -1, "&Position", SS_LEFT, 12, 9, 40, 8},
    {ControlKind::ComboBox, 2138, "", kSortedList, 56, 7, 40, 90},
    {ControlKind::Button, 2139, "BITBUT", kMarker, 104, 8, 6, 8},
    {ControlKind::Static, -1, "&Type", SS_LEFT, 112, 9, 30, 8},
    {ControlKind::ComboBox, 2140, "", kDropList, 146, 7, 30, 60},
    {ControlKind::Button, 2141, "BITBUT", kMarker, 184, 8, 6, 8},
    {ControlKind::Static, -1, "&Relation", SS_LEFT, 192, 9, 34, 8},
    {ControlKind::ComboBox, 2142, "", kDropList, 230, 7, 36, 90},
    {ControlKind::GroupBox, -1, "&Composite Reference", 0, 7, 25, 300, 31},
    {ControlKind::ComboBox, 2143, "", kSortedList, 14, 37, 52, 90},
    {ControlKind::ComboBox, 2144, "", kSortedList, 72, 37, 52, 90},
    {ControlKind::ComboBox, 2145, "", kSortedList, 130, 37, 52, 90},
    {ControlKind::ComboBox, 2146, "", kSortedList, 188, 37, 52, 90},
    {ControlKind::ComboBox, 2147, "", kSortedList, 246, 37, 52, 90},
    {ControlKind::Static, -1, "&Note", SS_LEFT, 7, 63, 40, 8},
    {ControlKind::Edit, 2148, "", ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 7, 73,
     300, 80},
};
} // namespace

// The note field sets both sizes: 7 + 300 + 7 = 314 and 73 + 80 + 7 = 160.
const DialogTemplate kStdCDNotesPageDialog = {110, "General", WS_CHILD,        0, 0,        0,
                                              314, 160,       "MS Sans Serif", 8, kControls};
