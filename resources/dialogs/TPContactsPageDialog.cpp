// Page 289, "Contacts" of a trading partner: the grid of the partner's contacts and the button that
// removes the selected ones.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
constexpr DialogControl kControls[] = {
    // The grid follows the page's size, so the button stands above it.
    {ControlKind::Button, 1335, "Delete", BS_PUSHBUTTON | WS_TABSTOP, 7, 7, 50, 14},
    {ControlKind::Static, 1409, "TPCONTACTSGRID", SS_LEFT, 7, 26, 283, 140},
};
} // namespace

const DialogTemplate kTPContactsPageDialog = {289, "Contacts", WS_CHILD,        0, 0,        0,
                                              297, 172,        "MS Sans Serif", 8, kControls};
