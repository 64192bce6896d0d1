/*
 * Looks up the usage kind in the query table and hands back the query name, title and nickname;
 * the table's kinds are distinct, so the search can stop at its first match.
 */
#include "partner/PartnerUsageSelection.h"

#include "editor/CtlText.h"
#include "partner/PartnerUsageQueryTable.h"

void DescribePartnerUsages(int kind, unsigned selectFlags, const CEDIObRow* row, int nicknameField,
                           BOOL& enabled, std::string& queryName, std::string& keyText, std::string& title) {
    enabled = FALSE;
    for (const PartnerUsageQuery& query : kPartnerUsageQueries) {
        if (query.kind != kind || (selectFlags & query.selectFlag) == 0)
            continue;
        enabled = TRUE;
        queryName = query.queryName;
        title = query.title;
        keyText = CtlFieldText(row, nicknameField);
        return;
    }
}
