// The stored queries that list a trading partner's usages for the usage export, with the export-option
// group whose Select asks for them and the title of the "Export Usages" dialog.
#pragma once

#include "exchange/exportoptions/ExportOptionForm.h"

struct PartnerUsageQuery {
    int kind;
    unsigned selectFlag;
    const char* queryName;
    const char* title;
};

inline constexpr PartnerUsageQuery kPartnerUsageQueries[] = {
    {202, kSelectSendUsages, "TP EI Send Usages", "Export Trading Partner Send Usages"},
    {203, kSelectReceiveUsages, "TP EI Receive Usages", "Export Trading Partner Receive Usages"},
    {222, kSelectRules, "TP EI Data Transformation Rules",
     "Export Trading Partner Data Transformation Map Rules"},
};
