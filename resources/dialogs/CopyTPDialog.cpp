// Dialog 116 "Copy Trading Partner": the copy's nickname and its four identifying fields, each with its
// label, the box that takes the usages and rules along, and OK and Cancel on the right.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
constexpr DWORD kLabel = SS_LEFT;
constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

constexpr DialogControl kControls[] = {
    {ControlKind::Static, -1, "&TP Nickname", kLabel, 7, 9, 76, 8},
    {ControlKind::Edit, 1385, "", kField, 86, 7, 90, 12},
    {ControlKind::Static, -1, "Interchange &Qualifier", kLabel, 7, 27, 76, 8},
    {ControlKind::Edit, 1300, "", kField, 86, 25, 30, 12},
    {ControlKind::Static, -1, "Interchange &ID", kLabel, 7, 45, 76, 8},
    {ControlKind::Edit, 1384, "", kField, 86, 43, 120, 12},
    {ControlKind::Static, -1, "&Account", kLabel, 7, 63, 76, 8},
    {ControlKind::Edit, 1399, "", kField, 86, 61, 90, 12},
    {ControlKind::Static, -1, "&User ID", kLabel, 7, 81, 76, 8},
    {ControlKind::Edit, 1325, "", kField, 86, 79, 90, 12},
    {ControlKind::Button, 1708, "Cop&y Associated Usages and Rules", BS_AUTOCHECKBOX | WS_TABSTOP, 7, 99, 160,
     10},
    {ControlKind::Button, IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 220, 7, 50, 14},
    {ControlKind::Button, IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 220, 24, 50, 14},
};

constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
} // namespace

const DialogTemplate kCopyTPDialog = {
    116, "Copy Trading Partner", kDialogStyle, 0, 0, 0, 277, 117, "MS Sans Serif", 8, kControls};
