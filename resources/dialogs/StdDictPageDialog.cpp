// Page 124, "General" of an EDI standard dictionary and of an envelope standard: the name and envelope type
// (each with its key marker), description, version, release, agency and industry, the purpose, and the
// "List Of" buttons that list the dictionary's members.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kMarker = BS_OWNERDRAW | WS_DISABLED;
constexpr DWORD kDropList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kDropDown = CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP;

constexpr DialogControl kControls[] = {
    {ControlKind::Button, 1094, "BITBUT", kMarker, 4, 8, 6, 8},
    {ControlKind::Static, -1, "Dictionary &Name", SS_LEFT, 12, 9, 64, 8},
    {ControlKind::Edit, 1162, "", kField, 80, 7, 90, 12},
    {ControlKind::Button, 1086, "BITBUT", kMarker, 180, 8, 6, 8},
    {ControlKind::Static, 1847, "Envelope T&ype", SS_LEFT, 188, 9, 52, 8},
    {ControlKind::ComboBox, 1136, "", kDropList, 244, 7, 46, 90},
    {ControlKind::Static, -1, "D&escription", SS_LEFT, 12, 25, 64, 8},
    {ControlKind::Edit, 1145, "", kField, 80, 23, 210, 12},
    {ControlKind::Static, -1, "&Version", SS_LEFT, 12, 41, 64, 8},
    {ControlKind::Edit, 1141, "", kField, 80, 39, 50, 12},
    {ControlKind::Static, -1, "&Release", SS_LEFT, 180, 41, 52, 8},
    {ControlKind::Edit, 1143, "", kField, 240, 39, 50, 12},
    {ControlKind::Static, -1, "&Agency Code", SS_LEFT, 12, 57, 64, 8},
    {ControlKind::ComboBox, 1139, "", kDropDown, 80, 55, 50, 60},
    {ControlKind::Static, -1, "&Industry Code", SS_LEFT, 180, 57, 56, 8},
    {ControlKind::ComboBox, 1146, "", kDropDown, 240, 55, 50, 60},
    {ControlKind::Static, -1, "&Purpose", SS_LEFT, 12, 73, 64, 8},
    {ControlKind::Edit, 1148, "", ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 80, 71,
     210, 48},
    {ControlKind::GroupBox, -1, "List Of", 0, 7, 125, 283, 32},
    // Each button as wide as its label needs in the dialog font, the four filling the group's width.
    {ControlKind::Button, 1304, "&Transactions", kPush, 11, 137, 56, 14},
    {ControlKind::Button, 1308, "Seg&ments", kPush, 72, 137, 52, 14},
    {ControlKind::Button, 1312, "&Composite Elements", kPush, 129, 137, 84, 14},
    {ControlKind::Button, 1315, "Simple E&lements", kPush, 218, 137, 68, 14},
};
} // namespace

const DialogTemplate kStdDictPageDialog = {124, "General", WS_CHILD,        0, 0,        0,
                                           297, 164,       "MS Sans Serif", 8, kControls};
