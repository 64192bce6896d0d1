// Dialogs 125 "Copy Object" and 126 "Rename Object": six rows of a key field label and its edit (the
// dialog shows only the rows it uses) and OK and Cancel on the right. Both share one layout.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
constexpr DWORD kLabelStyle = SS_LEFT;
constexpr DWORD kEditStyle = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

constexpr DialogControl kControls[] = {
    {ControlKind::Static, 1483, "1", kLabelStyle, 7, 9, 70, 8},
    {ControlKind::Edit, 1491, "", kEditStyle, 80, 7, 120, 12},
    {ControlKind::Static, 1485, "2", kLabelStyle, 7, 27, 70, 8},
    {ControlKind::Edit, 1492, "", kEditStyle, 80, 25, 120, 12},
    {ControlKind::Static, 1487, "3", kLabelStyle, 7, 45, 70, 8},
    {ControlKind::Edit, 1494, "", kEditStyle, 80, 43, 120, 12},
    {ControlKind::Static, 1488, "4", kLabelStyle, 7, 63, 70, 8},
    {ControlKind::Edit, 1495, "", kEditStyle, 80, 61, 120, 12},
    {ControlKind::Static, 1489, "5", kLabelStyle, 7, 81, 70, 8},
    {ControlKind::Edit, 1496, "", kEditStyle, 80, 79, 120, 12},
    {ControlKind::Static, 1490, "6", kLabelStyle, 7, 99, 70, 8},
    {ControlKind::Edit, 1497, "", kEditStyle, 80, 97, 120, 12},
    {ControlKind::Button, IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 210, 7, 50, 14},
    {ControlKind::Button, IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 210, 24, 50, 14},
};

constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
} // namespace

const DialogTemplate kCopyObjectDialog = {125, "Copy Object", kDialogStyle,    0, 0,        0,
                                          267, 116,           "MS Sans Serif", 8, kControls};
const DialogTemplate kRenameObjectDialog = {
    126, "Rename Object", kDialogStyle, 0, 0, 0, 267, 116, "MS Sans Serif", 8, kControls};
