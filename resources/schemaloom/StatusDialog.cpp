// Dialog 103, the Execution Status Window of the converter. Wide enough for the converter's own messages
// with names of a usual length; a longer line (a deep folder's path) scrolls, and the trace holds it whole.
#include "resources/schemaloom/SchemaLoomResources.h"

#include "platform/ui/WindowStyles.h"

namespace {
constexpr DialogControl kControls[] = {
    {ControlKind::ListBox, 1009, "", LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_HSCROLL | WS_BORDER | WS_TABSTOP,
     7, 7, 446, 130},
    {ControlKind::Button, 1011, "&Close", BS_PUSHBUTTON | WS_TABSTOP, 205, 143, 50, 14},
};
} // namespace

const DialogTemplate kStatusDialog = {103,
                                      "Execution Status Window",
                                      WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                      WS_EX_CONTEXTHELP,
                                      0,
                                      0,
                                      460,
                                      164,
                                      "MS Sans Serif",
                                      8,
                                      kControls};
