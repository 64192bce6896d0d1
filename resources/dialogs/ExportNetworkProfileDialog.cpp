// Dialog 210 "Export With Network Profile": one associated type, OK and Cancel on the right. Unlike the
// other export-option dialogs it does not centre itself: it opens at its own place near the main window's
// corner (a template at 0,0 would be centred by the window layer).
#include "resources/dialogs/ClientDialogs.h"
#include "resources/dialogs/ExportOptionStyles.h"

namespace {
using namespace exportoptionstyles;

constexpr DialogControl kControls[] = {
    {ControlKind::GroupBox, 1757, "&Associated Type", 0, 7, 7, 130, 28},
    {ControlKind::Button, 1752, "Network Commands", kCheck, 14, 19, 115, 10},
    {ControlKind::Button, IDOK, "OK", kOk, 144, 7, 50, 14},
    {ControlKind::Button, IDCANCEL, "Cancel", kPush, 144, 25, 50, 14},
};
} // namespace

const DialogTemplate kExportNetworkProfileDialog = {
    210, "Export With Network Profile", kDialog, 0, 20, 20, 201, 46, "MS Sans Serif", 8, kControls};
