// Dialog 118 "Export With Application Defaults Profile ": two referenced types, OK and Cancel on the right.
#include "resources/dialogs/ClientDialogs.h"
#include "resources/dialogs/ExportOptionStyles.h"

namespace {
using namespace exportoptionstyles;

constexpr DialogControl kControls[] = {
    {ControlKind::GroupBox, 1695, "&Referenced Types", 0, 7, 7, 130, 40},
    {ControlKind::Button, 1689, "Activity Log Profile", kCheck, 14, 19, 115, 10},
    {ControlKind::Button, 1692, "Monitor Exits", kCheck, 14, 31, 115, 10},
    {ControlKind::Button, IDOK, "OK", kOk, 144, 7, 50, 14},
    {ControlKind::Button, IDCANCEL, "Cancel", kPush, 144, 25, 50, 14},
};
} // namespace

const DialogTemplate kExportAppDefsProfileDialog = {
    118,      "Export With Application Defaults Profile ", kDialog, 0, 0, 0, 201, 54, "MS Sans Serif", 8,
    kControls};
