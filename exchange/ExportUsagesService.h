// CExportUsagesService: the usage export's dialog (IUsageExportDialog) as dialog 201 over the stored query
// the exported object names; the chosen usages come back by their keys, kept alive by the query.
#pragma once

#include "core/UsageExportDialog.h"

class CExportUsagesService : public IUsageExportDialog {
public:
    int ChooseUsages(CEDILogicalDB* system, int kind, const UsageQuery& query, ChosenUsages& chosen) override;
};
