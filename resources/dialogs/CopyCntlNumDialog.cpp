// Dialog 221 "Copy Control Numbers": the partner nickname (shown, not changed), the receiver ID and its
// qualifier of the copy, and OK and Cancel on the right.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
constexpr DWORD kLabelStyle = SS_LEFT;
constexpr DWORD kEditStyle = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

constexpr DialogControl kControls[] = {
    {ControlKind::Static, -1, "&TP Nickname", kLabelStyle, 7, 9, 60, 8},
    {ControlKind::Edit, 1790, "", kEditStyle, 70, 7, 90, 12},
    {ControlKind::Static, -1, "&ID", kLabelStyle, 7, 27, 60, 8},
    {ControlKind::Edit, 1788, "", kEditStyle, 70, 25, 140, 12},
    {ControlKind::Static, -1, "&Qualifier", kLabelStyle, 7, 45, 60, 8},
    {ControlKind::Edit, 1781, "", kEditStyle, 70, 43, 40, 12},
    {ControlKind::Button, IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 220, 7, 50, 14},
    {ControlKind::Button, IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 220, 24, 50, 14},
};

constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
} // namespace

const DialogTemplate kCopyCntlNumDialog = {
    221, "Copy Control Numbers", kDialogStyle, 0, 0, 0, 277, 64, "MS Sans Serif", 8, kControls};
