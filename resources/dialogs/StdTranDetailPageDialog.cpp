// Page 161, "Details" of an EDI standard transaction: the grid of its segment usages with Insert, Delete and
// "Edit Segment...".
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

namespace {
constexpr DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP;

constexpr DialogControl kControls[] = {
    {ControlKind::Button, 1620, "Insert", kPush, 7, 7, 50, 14},
    {ControlKind::Button, 1082, "Delete", kPush, 62, 7, 50, 14},
    {ControlKind::Button, 1077, "Edit Segment...", kPush, 117, 7, 64, 14},
    {ControlKind::Static, 1621, "STDTXDGRID", SS_LEFT, 7, 26, 500, 150},
};
} // namespace

const DialogTemplate kStdTranDetailPageDialog = {161, "Details", WS_CHILD,        0, 0,        0,
                                                 514, 182,       "MS Sans Serif", 8, kControls};
