/*
 * Looks up map type and kind together in kMapUsageQueries and fills the outputs from the matching
 * row. Type 0 with kind 203 matches none, so only enabled is written, as FALSE.
 */
#include "exchange/MapUsageSelection.h"

#include "editor/CtlText.h"
#include "exchange/MapUsageQueryTable.h"

void DescribeMapUsages(int mapType, int kind, const CEDIObRow* row, int mapNameField, BOOL& enabled,
                       std::string& queryName, std::string& keyText, std::string& title, int& keyIndex) {
    enabled = FALSE;
    for (const MapUsageQuery& query : kMapUsageQueries) {
        if (query.mapType != mapType || query.kind != kind)
            continue;
        enabled = TRUE;
        queryName = query.queryName;
        title = query.title;
        keyText = CtlFieldText(row, mapNameField);
        keyIndex = -1;
        return;
    }
}
