// Dialog 242, the Execution Status Window.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// Lays out a scrolling status list with Cancel and Close beside it. The buttons carry ids 1032 and
// 1034 rather than IDCANCEL and IDOK, so the code behind the window has to answer those two ids.
constexpr DialogControl kControls[] = {
    {ControlKind::ListBox, 1001, "",
     LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_HSCROLL | WS_BORDER | WS_TABSTOP, 4, 5, 216, 115},
    {ControlKind::Button, 1032, "C&ancel", BS_PUSHBUTTON | WS_TABSTOP, 224, 4, 44, 12},
    {ControlKind::Button, 1034, "&Close", BS_DEFPUSHBUTTON | WS_TABSTOP, 224, 34, 44, 12},
};
} // namespace

// Without WS_SYSMENU the caption has no close box. The origin 34,50 also keeps the window from
// being centred, which the window layer does for templates at 0,0.
const DialogTemplate kExecStatusDialog = {242,
                                          "Execution Status Window",
                                          WS_POPUP | WS_CAPTION | DS_MODALFRAME,
                                          0,
                                          34,
                                          50,
                                          270,
                                          124,
                                          "System",
                                          10,
                                          kControls};
