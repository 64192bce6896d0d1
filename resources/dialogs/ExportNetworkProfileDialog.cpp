// Dialog 210 "Export With Network Profile": one associated type, OK and Cancel on the right.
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
    210, "Export With Network Profile", kDialog, 0, 0, 0, 201, 46, "MS Sans Serif", 8, kControls};
