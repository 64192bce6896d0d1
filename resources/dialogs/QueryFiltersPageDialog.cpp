// Page 259, "Filters" of the Query Editor Window: one line per filter condition, and the buttons that add,
// change and remove conditions.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
constexpr DialogControl kControls[] = {
    {ControlKind::Static, -1, "&List of Filter Conditions", SS_LEFT, 7, 7, 150, 8},
    {ControlKind::ListBox, 1078, "",
     LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_HSCROLL | WS_BORDER | WS_TABSTOP, 7, 17, 246, 120},
    {ControlKind::Button, 1075, "&New", BS_PUSHBUTTON | WS_TABSTOP, 7, 143, 50, 14},
    {ControlKind::Button, 1077, "&Edit", BS_PUSHBUTTON | WS_TABSTOP, 63, 143, 50, 14},
    {ControlKind::Button, 1082, "&Delete", BS_PUSHBUTTON | WS_TABSTOP, 119, 143, 50, 14},
};
} // namespace

const DialogTemplate kQueryFiltersPageDialog = {259, "Filters", WS_CHILD,        0, 0,        0,
                                                260, 164,       "MS Sans Serif", 8, kControls};
