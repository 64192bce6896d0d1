// Page 247, "Details" of an EDI standard segment: the grid of its element rows with Insert, Delete and
// "Edit Element...".
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
constexpr DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP;

constexpr DialogControl kControls[] = {
    {ControlKind::Button, 1620, "Insert", kPush, 7, 7, 50, 14},
    {ControlKind::Button, 1082, "Delete", kPush, 62, 7, 50, 14},
    {ControlKind::Button, 1077, "Edit Element...", kPush, 117, 7, 64, 14},
    {ControlKind::Static, 1621, "STDSGDGRID", SS_LEFT, 7, 26, 340, 150},
};
} // namespace

const DialogTemplate kStdSegDetailPageDialog = {247, "Details", WS_CHILD,        0, 0,        0,
                                                354, 182,       "MS Sans Serif", 8, kControls};
