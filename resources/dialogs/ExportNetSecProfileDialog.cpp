// Dialog 121 "Export With Network Security Profile": one referenced type, OK and Cancel on the right.
#include "resources/dialogs/ClientDialogs.h"
#include "resources/dialogs/ExportOptionStyles.h"

namespace {
using namespace exportoptionstyles;

constexpr DialogControl kControls[] = {
    {ControlKind::GroupBox, 1111, "&Referenced Type", 0, 7, 7, 130, 28},
    {ControlKind::Button, 1121, "Network Security Exits", kCheck, 14, 19, 115, 10},
    {ControlKind::Button, IDOK, "OK", kOk, 144, 7, 50, 14},
    {ControlKind::Button, IDCANCEL, "Cancel", kPush, 144, 25, 50, 14},
};
} // namespace

const DialogTemplate kExportNetSecProfileDialog = {
    121, "Export With Network Security Profile", kDialog, 0, 0, 0, 201, 46, "MS Sans Serif", 8, kControls};
