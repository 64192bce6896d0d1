// Dialog 269, "Select a Query": the report's name and type, and the stored queries of that type.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
// A pick-one window is described as constant data: kControls places two captioned values, a list
// and two buttons, and kQuerySelectDialog frames them. LBS_SORT orders the queries by their text,
// so an item's index need not match the order of insertion; code that ties data to an item has to
// use the index the list returns.
constexpr DialogControl kControls[] = {
    {ControlKind::Static, -1, "Report Name:", SS_LEFT, 7, 7, 50, 8},
    {ControlKind::Static, 1042, "", SS_LEFT, 60, 7, 117, 8},
    {ControlKind::Static, -1, "Report Type:", SS_LEFT, 7, 19, 50, 8},
    {ControlKind::Static, 1093, "", SS_LEFT, 60, 19, 117, 8},
    {ControlKind::Static, -1, "&Queries", SS_LEFT, 7, 34, 170, 8},
    {ControlKind::ListBox, 1081, "",
     LBS_NOTIFY | LBS_SORT | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 7, 44, 170, 100},
    {ControlKind::Button, IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 185, 7, 50, 14},
    {ControlKind::Button, IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 185, 25, 50, 14},
};
} // namespace

// Moving or widening a control means changing the size too: 185 + 50 + 7 = 242 across, and 44 +
// 100 + 7 = 151 down.
const DialogTemplate kQuerySelectDialog = {269,
                                           "Select a Query",
                                           WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                           0,
                                           0,
                                           0,
                                           242,
                                           151,
                                           "MS Sans Serif",
                                           8,
                                           kControls};
