// Dialog 120 "Export With Mailbox": the network profile with its commands below it, the remote status
// program, OK and Cancel on the right.
#include "resources/dialogs/ClientDialogs.h"
#include "resources/dialogs/ExportOptionStyles.h"

namespace {
using namespace exportoptionstyles;

constexpr DialogControl kControls[] = {
    {ControlKind::GroupBox, 1390, "&Referenced Types", 0, 7, 7, 170, 71},
    {ControlKind::Button, 1107, "Network Profile", kCheck, 14, 19, 155, 10},
    {ControlKind::GroupBox, 1751, "&Network Profile Associated Type", 0, 21, 31, 149, 28},
    {ControlKind::Button, 1750, "Network Commands", kCheck, 28, 43, 135, 10},
    {ControlKind::Button, 1109, "Remote Status Program", kCheck, 14, 64, 155, 10},
    {ControlKind::Button, IDOK, "OK", kOk, 184, 7, 50, 14},
    {ControlKind::Button, IDCANCEL, "Cancel", kPush, 184, 25, 50, 14},
};
} // namespace

const DialogTemplate kExportMailboxDialog = {120, "Export With Mailbox", kDialog, 0,        0, 0, 241,
                                             85,  "MS Sans Serif",       8,       kControls};
