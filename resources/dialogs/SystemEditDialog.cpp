// Dialog 213, "System": name, server platform, ODBC data source, qualifier and display colour of a system.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// Both lists are sorted and closed to typing, so a stored platform or data source that is missing
// from the list cannot be shown as the selection.
constexpr DWORD kDropList = CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP;

// Controls with id -1 are fixed text and frames that code does not look up. Control 1268 has an id
// because SS_BLACKFRAME draws just an outline, and the colour inside it has to be painted
// separately. OK is the default button, so Enter in a single-line edit presses it. The mnemonics
// S, P, D, Y, O and C are distinct; a new label needs another letter.
constexpr DialogControl kControls[] = {
    {ControlKind::Static, -1, "&System Name", SS_LEFT, 8, 6, 72, 8},
    {ControlKind::Edit, 1764, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 88, 4, 116, 12},
    {ControlKind::Static, -1, "Server &Platform", SS_LEFT, 8, 24, 72, 8},
    {ControlKind::ComboBox, 1821, "", kDropList, 88, 22, 82, 65},
    {ControlKind::GroupBox, -1, "&Database ODBC Information", 0, 4, 43, 216, 47},
    {ControlKind::Static, -1, "Data Source Name", SS_LEFT, 10, 58, 72, 8},
    {ControlKind::ComboBox, 1765, "", kDropList, 90, 55, 124, 116},
    {ControlKind::Static, -1, "Database Qualifier", SS_LEFT, 10, 76, 72, 8},
    {ControlKind::Edit, 1766, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 90, 72, 116, 12},
    {ControlKind::GroupBox, -1, "S&ystem Color", 0, 5, 100, 220, 25},
    {ControlKind::Static, -1, "Current Color", SS_LEFT, 9, 111, 72, 10},
    {ControlKind::Static, 1268, "", SS_BLACKFRAME, 89, 108, 56, 14},
    {ControlKind::Button, 1270, "Change", BS_PUSHBUTTON | WS_TABSTOP, 163, 108, 50, 14},
    {ControlKind::Static, -1,
     "Note:  Please ensure the ODBC Data Source has been setup using the ODBC Administrator and the "
     "connections can be properly established.",
     SS_LEFT, 5, 135, 259, 19},
    {ControlKind::Button, IDOK, "&OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 226, 4, 44, 14},
    {ControlKind::Button, IDCANCEL, "&Cancel", BS_PUSHBUTTON | WS_TABSTOP, 226, 24, 44, 14},
};
} // namespace

// The frame has no sizing border, so the fixed positions hold. WS_SYSMENU adds the close box,
// which the standard dialog procedure turns into IDCANCEL, the same route as the Cancel button.
const DialogTemplate kSystemEditDialog = {
    213, "System", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, 0, 277, 156, "MS Sans Serif",
    8,   kControls};
