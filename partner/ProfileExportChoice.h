// The export question of a profile whose dialog has no usage groups: the dialog is shown and, after OK, the
// related kinds it names are appended in its order. FALSE on Cancel (nothing appended) or a failed append.
#pragma once

#include "core/EDIObject.h"

template <class Dialog> BOOL AskProfileExportTypes(CEDIObject& exporter, ExportOptions& options) {
    Dialog dialog;
    unsigned noUsageGroups = 0;
    return dialog.AskExportTypes(exporter, options, noUsageGroups);
}
