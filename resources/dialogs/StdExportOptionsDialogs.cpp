// Dialogs 108 "Export With EDI Standard Dictionary" and 346 "Export With EDI Standard Transaction": three
// referenced types, OK and Cancel on the right. Both share one layout.
#include "resources/dialogs/ClientDialogs.h"
#include "resources/dialogs/ExportOptionStyles.h"

namespace {
using namespace exportoptionstyles;

constexpr DialogControl kControls[] = {
    {ControlKind::GroupBox, 1020, "&Referenced Type", 0, 7, 7, 130, 52},
    {ControlKind::Button, 1756, "Envelope Standard", kCheck, 14, 19, 115, 10},
    {ControlKind::Button, 1019, "Code Lists", kCheck, 14, 31, 115, 10},
    {ControlKind::Button, 1758, "Envelope Profile", kCheck, 14, 43, 115, 10},
    {ControlKind::Button, IDOK, "OK", kOk, 144, 7, 50, 14},
    {ControlKind::Button, IDCANCEL, "Cancel", kPush, 144, 25, 50, 14},
};
} // namespace

const DialogTemplate kStdDictionaryExportDialog = {
    108, "Export With EDI Standard Dictionary", kDialog, 0, 0, 0, 201, 66, "MS Sans Serif", 8, kControls};
const DialogTemplate kStdTransactionExportDialog = {
    346, "Export With EDI Standard Transaction", kDialog, 0, 0, 0, 201, 66, "MS Sans Serif", 8, kControls};
