// Dialog 355, the generic question with caller texts.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// A message window with an icon, a text and three answers is built from constant data. Yes is the
// default button, so Enter chooses it, while Escape and the close box arrive as IDCANCEL and not
// as No.
constexpr DialogControl kControls[] = {
    {ControlKind::Static, 2237, "", SS_ICON, 10, 10, 21, 20},
    {ControlKind::Static, 2236, "", SS_LEFT, 40, 10, 170, 32},
    {ControlKind::Button, IDYES, "Yes", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 29, 50, 50, 14},
    {ControlKind::Button, IDNO, "No", BS_PUSHBUTTON | WS_TABSTOP, 85, 50, 50, 14},
    {ControlKind::Button, IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 141, 50, 50, 14},
};
} // namespace

// The width of 220 centres the buttons: they run from 29 to 141 + 50 = 191, which leaves 29 on
// either side.
const DialogTemplate kQuestionDialog = {355,
                                        "Veltrane Client",
                                        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                        0,
                                        0,
                                        0,
                                        220,
                                        72,
                                        "MS Sans Serif",
                                        8,
                                        kControls};
