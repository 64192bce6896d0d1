// Dialog 103, the Execution Status Window of the converter.
#include "resources/schemaloom/SchemaLoomResources.h"

#include "platform/ui/WindowStyles.h"

namespace {
constexpr DialogControl kControls[] = {
    {ControlKind::ListBox, 1009, "", LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_HSCROLL | WS_BORDER | WS_TABSTOP,
     7, 7, 346, 130},
    {ControlKind::Button, 1011, "&Close", BS_PUSHBUTTON | WS_TABSTOP, 155, 143, 50, 14},
};
} // namespace

const DialogTemplate kStatusDialog = {103,
                                      "Execution Status Window",
                                      WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                      WS_EX_CONTEXTHELP,
                                      0,
                                      0,
                                      360,
                                      164,
                                      "MS Sans Serif",
                                      8,
                                      kControls};
