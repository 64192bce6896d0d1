// Page 132, "General" of a network command: its fields in two columns, each with its label, and the
// marker beside its key.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// Supplies the layout of page 132, on which one command of a network is described: the network and
// command, its sequence, and the block, literal, line, position and length that go with it. It is
// constant data only, passing from style sets to control table to template. Two markers appear
// because both Network ID and Network Command carry one.
constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kMarker = BS_OWNERDRAW | WS_DISABLED;
// The network has to be picked from the list, so it must be listed before a command can be
// assigned to it here.
constexpr DWORD kSortedDropList = CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP;
// Block Name may be chosen or typed, unlike Network ID.
constexpr DWORD kSortedDropDown = CBS_DROPDOWN | CBS_AUTOHSCROLL | CBS_SORT | WS_VSCROLL | WS_TABSTOP;

// The ten labels use ten different underlined letters, which is why Block Position has its K
// marked: B already leads to Block Name and P to Position. Pick an unused letter for a new field.
constexpr DialogControl kControls[] = {
    {ControlKind::Button, 1675, "BITBUT", kMarker, 4, 26, 6, 8},
    {ControlKind::Button, 1887, "BITBUT", kMarker, 4, 10, 6, 8},
    {ControlKind::Static, -1, "&Network ID", SS_LEFT, 12, 10, 80, 8},
    {ControlKind::ComboBox, 1679, "", kSortedDropList, 96, 8, 80, 90},
    {ControlKind::Static, -1, "Network &Command", SS_LEFT, 12, 26, 80, 8},
    {ControlKind::Edit, 1677, "", kField, 96, 24, 80, 12},
    {ControlKind::Static, -1, "&Sequence", SS_LEFT, 12, 42, 80, 8},
    {ControlKind::Edit, 1683, "", kField, 96, 40, 80, 12},
    {ControlKind::Static, -1, "&Description", SS_LEFT, 12, 58, 80, 8},
    {ControlKind::Edit, 1044, "", kField, 96, 56, 80, 12},
    {ControlKind::Static, -1, "&Block Name", SS_LEFT, 12, 74, 80, 8},
    {ControlKind::ComboBox, 1687, "", kSortedDropDown, 96, 72, 80, 90},
    {ControlKind::Static, -1, "Bloc&k Position", SS_LEFT, 192, 10, 80, 8},
    {ControlKind::Edit, 1685, "", kField, 276, 8, 80, 12},
    {ControlKind::Static, -1, "Literal &Value", SS_LEFT, 192, 26, 80, 8},
    {ControlKind::Edit, 1113, "", kField, 276, 24, 80, 12},
    {ControlKind::Static, -1, "&Line", SS_LEFT, 192, 42, 80, 8},
    {ControlKind::Edit, 1103, "", kField, 276, 40, 80, 12},
    {ControlKind::Static, -1, "&Position", SS_LEFT, 192, 58, 80, 8},
    {ControlKind::Edit, 1110, "", kField, 276, 56, 80, 12},
    {ControlKind::Static, -1, "L&ength", SS_LEFT, 192, 74, 80, 8},
    {ControlKind::Edit, 1106, "", kField, 276, 72, 80, 12},
};
} // namespace

// Five rows in each column make 5 * 16 + 16 = 96.
const DialogTemplate kProfNOPageDialog = {132, "General", WS_CHILD,        0, 0,        0,
                                          356, 96,        "MS Sans Serif", 8, kControls};
