// Page 135, "General" of a network profile: its fields in two columns, each with its label, and the
// marker beside its key.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// Describes page 135, where a network profile names its script, programs, files, queue and system
// details. Choices that refer to routines or programs come from closed lists, and the remaining
// values are typed. The styles, control table and template form one chain of constant data, and
// the unnamed namespace keeps the first two private, so the same short names in other page files
// do not collide and a change here touches this page alone.
constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kMarker = BS_OWNERDRAW | WS_DISABLED;
// Comm. Routine, Network Program, System Type and Msg. Handler accept a listed entry and nothing
// else.
constexpr DWORD kSortedDropList = CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP;
// Time Zone alone uses this style, so a zone missing from the list can still be typed.
constexpr DWORD kSortedDropDown = CBS_DROPDOWN | CBS_AUTOHSCROLL | CBS_SORT | WS_VSCROLL | WS_TABSTOP;

// All 20 fields have an underlined letter and no letter occurs twice, which explains odd choices
// such as Z in Time Zone and K in Acks File. B, E, F, J, U and X are still free. A combo box gives
// 90 as its height because that figure covers the dropped list as well as the closed box; it does
// not overlap the rows below while closed.
constexpr DialogControl kControls[] = {
    {ControlKind::Button, 2184, "BITBUT", kMarker, 4, 10, 6, 8},
    {ControlKind::Static, -1, "&Network ID", SS_LEFT, 12, 10, 80, 8},
    {ControlKind::Edit, 2185, "", kField, 96, 8, 80, 12},
    {ControlKind::Static, -1, "Script Na&me", SS_LEFT, 12, 26, 80, 8},
    {ControlKind::Edit, 1664, "", kField, 96, 24, 80, 12},
    {ControlKind::Static, -1, "Net&work Name", SS_LEFT, 12, 42, 80, 8},
    {ControlKind::Edit, 2188, "", kField, 96, 40, 80, 12},
    {ControlKind::Static, -1, "&Comm. Routine", SS_LEFT, 12, 58, 80, 8},
    {ControlKind::ComboBox, 2190, "", kSortedDropList, 96, 56, 80, 90},
    {ControlKind::Static, -1, "Ne&twork Program", SS_LEFT, 12, 74, 80, 8},
    {ControlKind::ComboBox, 1289, "", kSortedDropList, 96, 72, 80, 90},
    {ControlKind::Static, -1, "Network &Parameters", SS_LEFT, 12, 90, 80, 8},
    {ControlKind::Edit, 1202, "", kField, 96, 88, 80, 12},
    {ControlKind::Static, -1, "&Input File", SS_LEFT, 12, 106, 80, 8},
    {ControlKind::Edit, 1204, "", kField, 96, 104, 80, 12},
    {ControlKind::Static, -1, "Input &Record Length", SS_LEFT, 12, 122, 80, 8},
    {ControlKind::Edit, 1206, "", kField, 96, 120, 80, 12},
    {ControlKind::Static, -1, "Trans Data &Queue ", SS_LEFT, 12, 138, 80, 8},
    {ControlKind::Edit, 1208, "", kField, 96, 136, 80, 12},
    {ControlKind::Static, -1, "Trans Rec &Length", SS_LEFT, 12, 154, 80, 8},
    {ControlKind::Edit, 1209, "", kField, 96, 152, 80, 12},
    {ControlKind::Static, -1, "Time &Zone", SS_LEFT, 192, 10, 80, 8},
    {ControlKind::ComboBox, 1211, "", kSortedDropDown, 276, 8, 80, 90},
    {ControlKind::Static, -1, "S&ystem Type", SS_LEFT, 192, 26, 80, 8},
    {ControlKind::ComboBox, 1218, "", kSortedDropList, 276, 24, 80, 90},
    {ControlKind::Static, -1, "System Le&vel", SS_LEFT, 192, 42, 80, 8},
    {ControlKind::Edit, 1220, "", kField, 276, 40, 80, 12},
    {ControlKind::Static, -1, "Network &Sequence", SS_LEFT, 192, 58, 80, 8},
    {ControlKind::Edit, 1226, "", kField, 276, 56, 80, 12},
    {ControlKind::Static, -1, "&Output File", SS_LEFT, 192, 74, 80, 8},
    {ControlKind::Edit, 1224, "", kField, 276, 72, 80, 12},
    {ControlKind::Static, -1, "Msg. &Handler", SS_LEFT, 192, 90, 80, 8},
    {ControlKind::ComboBox, 1228, "", kSortedDropList, 276, 88, 80, 90},
    {ControlKind::Static, -1, "Ms&g. Text Header", SS_LEFT, 192, 106, 80, 8},
    {ControlKind::Edit, 1230, "", kField, 276, 104, 80, 12},
    {ControlKind::Static, -1, "Ac&ks File", SS_LEFT, 192, 122, 80, 8},
    {ControlKind::Edit, 1222, "", kField, 276, 120, 80, 12},
    {ControlKind::Static, -1, "Di&al Connect", SS_LEFT, 192, 138, 80, 8},
    {ControlKind::Edit, 1214, "", kField, 276, 136, 80, 12},
    {ControlKind::Static, -1, "&Description", SS_LEFT, 192, 154, 80, 8},
    {ControlKind::Edit, 1047, "", kField, 276, 152, 80, 12},
};
} // namespace

// Ten rows per column give 10 * 16 + 16 = 176. The width leaves no margin on the right: fields
// there start at 276 and are 80 wide, ending exactly at 356, so a wider field needs a wider page.
const DialogTemplate kProfNPPageDialog = {135, "General", WS_CHILD,        0, 0,        0,
                                          356, 176,       "MS Sans Serif", 8, kControls};
