// The styles the export-option dialog templates share: plain modal dialogs of check boxes in group boxes,
// usage groups of three radio buttons (None first), OK and Cancel.
#pragma once

#include "platform/ui/WindowStyles.h"

namespace exportoptionstyles {
inline constexpr DWORD kDialog = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
inline constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
// The first button of a usage group starts the group; the others follow it.
inline constexpr DWORD kFirstRadio = BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP;
inline constexpr DWORD kRadio = BS_AUTORADIOBUTTON;
inline constexpr DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP;
inline constexpr DWORD kOk = BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP;
} // namespace exportoptionstyles
