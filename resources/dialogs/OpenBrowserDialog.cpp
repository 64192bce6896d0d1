// Dialog 104, "Open Browser Window": the system and functional area to browse, as a list or as a tree.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// Two lists side by side, a check box and OK and Cancel form a picker whose lists report selection
// changes and double-clicks to the dialog through LBS_NOTIFY.
constexpr DWORD kList = LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP;

// Each label must stand directly before its list, because a static's mnemonic moves the focus to
// the next control: Alt+S reaches 1009 and Alt+F reaches 1021. The lists are unsorted and keep
// insertion order.
constexpr DialogControl kControls[] = {
    {ControlKind::Static, -1, "&System", SS_LEFT, 7, 7, 90, 8},
    {ControlKind::ListBox, 1009, "", kList, 7, 17, 90, 88},
    {ControlKind::Static, -1, "&Functional Area", SS_LEFT, 104, 7, 90, 8},
    {ControlKind::ListBox, 1021, "", kList, 104, 17, 90, 88},
    {ControlKind::Button, 1602, "Open As a &Tree Window", BS_AUTOCHECKBOX | WS_TABSTOP, 7, 111, 120, 10},
    {ControlKind::Button, IDOK, "&OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 90, 129, 50, 14},
    {ControlKind::Button, IDCANCEL, "&Cancel", BS_PUSHBUTTON | WS_TABSTOP, 144, 129, 50, 14},
};
} // namespace

// Cancel ends at 194 and 143, leaving a margin of 7 units.
const DialogTemplate kOpenBrowserDialog = {104,
                                           "Open Browser Window",
                                           WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                           0,
                                           0,
                                           0,
                                           201,
                                           150,
                                           "MS Sans Serif",
                                           8,
                                           kControls};
