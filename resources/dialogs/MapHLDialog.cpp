// Dialog 237 "Qualify a Hierarchical Loop ": base node and node number, the HL03 code and the parent's,
// the data-format path, the two fields that carry the codes on send maps and the generic check box, each
// labelled on the left; the grid of the loop's mappings below; OK, Repeat and Cancel at the bottom right.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kEdit = ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

constexpr DialogControl kControls[] = {
    {ControlKind::Button, 1310, "BITBUT", BS_OWNERDRAW | WS_DISABLED, 7, 9, 6, 8},
    {ControlKind::Static, 1744, "Base Node Number", SS_LEFT, 16, 9, 110, 8},
    {ControlKind::Edit, 1524, "", kEdit, 130, 7, 50, 12},
    {ControlKind::Button, 1307, "BITBUT", BS_OWNERDRAW | WS_DISABLED, 7, 25, 6, 8},
    {ControlKind::Static, 1745, "Node Number", SS_LEFT, 16, 25, 110, 8},
    {ControlKind::Edit, 1331, "", kEdit, 130, 23, 50, 12},
    {ControlKind::Button, 1305, "BITBUT", BS_OWNERDRAW | WS_DISABLED, 7, 41, 6, 8},
    {ControlKind::Static, 1746, "Hierarchical Level Code (HL03)", SS_LEFT, 16, 41, 110, 8},
    {ControlKind::ComboBox, 2198, "", kList | CBS_SORT, 130, 39, 190, 100},
    {ControlKind::Static, 1747, "Parent's HL03 Code", SS_LEFT, 16, 57, 110, 8},
    {ControlKind::ComboBox, 2197, "", kList | CBS_SORT, 130, 55, 190, 100},
    {ControlKind::Static, 1748, "Data Format Path", SS_LEFT, 16, 73, 110, 8},
    {ControlKind::ComboBox, 1337, "", kList, 130, 71, 190, 100},
    {ControlKind::Static, 1522, "Field containing HL03 Code", SS_LEFT, 16, 89, 110, 8},
    {ControlKind::ComboBox, 1339, "", kList, 130, 87, 190, 100},
    {ControlKind::Static, 1523, "Field containing Parent's HL03 Code", SS_LEFT, 16, 105, 114, 8},
    {ControlKind::ComboBox, 1301, "", kList | CBS_SORT, 130, 103, 190, 100},
    {ControlKind::Button, 1521, "Use Generic Qualification", BS_AUTOCHECKBOX | WS_TABSTOP, 130, 120, 150, 10},
    {ControlKind::Static, 1423, "MAPHLGRID", SS_LEFT, 7, 136, 313, 70},
    {ControlKind::Button, IDOK, "&OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 160, 212, 50, 14},
    {ControlKind::Button, 1763, "&Repeat", BS_PUSHBUTTON | WS_TABSTOP, 215, 212, 50, 14},
    {ControlKind::Button, IDCANCEL, "&Cancel", BS_PUSHBUTTON | WS_TABSTOP, 270, 212, 50, 14},
};

constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
} // namespace

const DialogTemplate kMapHLDialog = {
    237, "Qualify a Hierarchical Loop ", kDialogStyle, 0, 0, 0, 327, 233, "MS Sans Serif", 8, kControls};
