// Page 141, "General" of a code list: its name, the data type and length of its entries (each with its
// key marker), its description, and the grid of its entries with Insert and Delete.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kMarker = BS_OWNERDRAW | WS_DISABLED;
constexpr DWORD kDropList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP;

constexpr DialogControl kControls[] = {
    {ControlKind::Button, 1648, "BITBUT", kMarker, 4, 8, 6, 8},
    {ControlKind::Static, -1, "&Code List", SS_LEFT, 12, 9, 64, 8},
    {ControlKind::Edit, 1649, "", kField, 80, 7, 50, 12},
    {ControlKind::Button, 1650, "BITBUT", kMarker, 4, 24, 6, 8},
    {ControlKind::Static, -1, "Data &Type", SS_LEFT, 12, 25, 64, 8},
    {ControlKind::ComboBox, 1651, "", kDropList, 80, 23, 50, 60},
    {ControlKind::Button, 1652, "BITBUT", kMarker, 4, 40, 6, 8},
    {ControlKind::Static, -1, "&Length of Entries", SS_LEFT, 12, 41, 64, 8},
    {ControlKind::ComboBox, 1653, "", kDropList, 80, 39, 50, 120},
    {ControlKind::Static, -1, "&Description", SS_LEFT, 12, 57, 64, 8},
    {ControlKind::Edit, 1217, "", kField, 80, 55, 180, 12},
    {ControlKind::Button, 1620, "Insert", kPush, 270, 7, 50, 14},
    {ControlKind::Button, 1082, "Delete", kPush, 270, 25, 50, 14},
    {ControlKind::Static, 1621, "CODELISTGRID", SS_LEFT, 7, 74, 313, 110},
};
} // namespace

const DialogTemplate kCodeListPageDialog = {141, "General", WS_CHILD,        0, 0,        0,
                                            327, 190,       "MS Sans Serif", 8, kControls};
