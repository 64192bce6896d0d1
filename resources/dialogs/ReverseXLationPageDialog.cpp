// Page 143, "General" of a reverse translation table: its name (with its key marker), description, the
// type and length of its two values (each with its key marker), and the grid of its value pairs with
// Insert and Delete.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kMarker = BS_OWNERDRAW | WS_DISABLED;
constexpr DWORD kDropList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP;

constexpr DialogControl kControls[] = {
    {ControlKind::Button, 1648, "BITBUT", kMarker, 4, 8, 6, 8},
    {ControlKind::Static, -1, "&Translation Table", SS_LEFT, 12, 9, 64, 8},
    {ControlKind::Edit, 1649, "", kField, 80, 7, 50, 12},
    {ControlKind::Static, -1, "&Description", SS_LEFT, 12, 25, 64, 8},
    {ControlKind::Edit, 1217, "", kField, 80, 23, 180, 12},
    {ControlKind::GroupBox, -1, "EDI &Standard Or Trading Partner Variable", 0, 7, 41, 150, 46},
    {ControlKind::Button, 1650, "BITBUT", kMarker, 12, 54, 6, 8},
    {ControlKind::Static, -1, "Type", SS_LEFT, 20, 55, 40, 8},
    {ControlKind::ComboBox, 1651, "", kDropList, 64, 53, 40, 60},
    {ControlKind::Button, 1652, "BITBUT", kMarker, 12, 70, 6, 8},
    {ControlKind::Static, -1, "Length", SS_LEFT, 20, 71, 40, 8},
    {ControlKind::ComboBox, 1653, "", kDropList, 64, 69, 40, 120},
    {ControlKind::GroupBox, -1, "&Local Variable", 0, 165, 41, 155, 46},
    {ControlKind::Button, 1659, "BITBUT", kMarker, 170, 54, 6, 8},
    {ControlKind::Static, -1, "Type", SS_LEFT, 178, 55, 40, 8},
    {ControlKind::ComboBox, 1654, "", kDropList, 222, 53, 40, 60},
    {ControlKind::Button, 1661, "BITBUT", kMarker, 170, 70, 6, 8},
    {ControlKind::Static, -1, "Length", SS_LEFT, 178, 71, 40, 8},
    {ControlKind::ComboBox, 1657, "", kDropList, 222, 69, 40, 120},
    {ControlKind::Button, 1620, "Insert", kPush, 270, 7, 50, 14},
    {ControlKind::Button, 1082, "Delete", kPush, 270, 23, 50, 14},
    {ControlKind::Static, 1621, "RXTABLEGRID", SS_LEFT, 7, 94, 313, 100},
};
} // namespace

const DialogTemplate kReverseXLationPageDialog = {143, "General", WS_CHILD,        0, 0,        0,
                                                  327, 200,       "MS Sans Serif", 8, kControls};
