// Dialog 288, "Select a System": one system out of the caller's candidates.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// A list with OK and Cancel forms a modal picker, described wholly as constant data. The list has
// no LBS_SORT, so the systems appear in the order they are added and an item's index follows that
// order; adding the style would break any lookup by position.
constexpr DialogControl kControls[] = {
    {ControlKind::Static, -1, "&Available Systems:", SS_LEFT, 7, 7, 110, 8},
    {ControlKind::ListBox, 1009, "", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP,
     7, 17, 110, 86},
    {ControlKind::Button, IDOK, "&OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 125, 7, 50, 14},
    {ControlKind::Button, IDCANCEL, "&Cancel", BS_PUSHBUTTON | WS_TABSTOP, 125, 25, 50, 14},
};
} // namespace

// Both sizes leave a margin of 7: 125 + 50 + 7 = 182 beside the buttons, and 17 + 86 + 7 = 110
// below the list.
const DialogTemplate kSelectSystemDialog = {288,
                                            "Select a System",
                                            WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                            0,
                                            0,
                                            0,
                                            182,
                                            110,
                                            "MS Sans Serif",
                                            8,
                                            kControls};
