// Dialogs 347 "Export With Data Format Dictionary", 348 "Export With Data Format" and 279 "Export With
// Envelope Standard": the one Code Lists box, OK and Cancel on the right. All three share one layout.
#include "resources/dialogs/ClientDialogs.h"
#include "resources/dialogs/ExportOptionStyles.h"

namespace {
using namespace exportoptionstyles;

constexpr DialogControl kControls[] = {
    {ControlKind::GroupBox, 1317, "&Referenced Type", 0, 7, 7, 130, 28},
    {ControlKind::Button, 1316, "Code Lists", kCheck, 14, 19, 115, 10},
    {ControlKind::Button, IDOK, "OK", kOk, 144, 7, 50, 14},
    {ControlKind::Button, IDCANCEL, "Cancel", kPush, 144, 25, 50, 14},
};
} // namespace

const DialogTemplate kDataFormatDictionaryExportDialog = {
    347, "Export With Data Format Dictionary", kDialog, 0, 0, 0, 201, 46, "MS Sans Serif", 8, kControls};
const DialogTemplate kDataFormatExportDialog = {348, "Export With Data Format", kDialog, 0,        0, 0, 201,
                                                46,  "MS Sans Serif",           8,       kControls};
const DialogTemplate kEnvelopeStandardExportDialog = {
    279, "Export With Envelope Standard", kDialog, 0, 0, 0, 201, 46, "MS Sans Serif", 8, kControls};
