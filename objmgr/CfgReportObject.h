// CCfgReportObject: the stored object of a TReport row (object kind 6), so that stored reports are exported
// and imported like any other object; an import leaves the built-in reports as they are.
#pragma once

#include "core/EDIObject.h"

#include <string>

class CCfgReportObject : public CEDIObject {
    DECLARE_DYNCREATE(CCfgReportObject)

public:
    // keepRow becomes FALSE for a protected built-in report, so the imported record is not written.
    BOOL DeleteMemberRows(BOOL withSelf, BOOL& keepRow) override;

    static BOOL IsProtectedReport(int reportType, const std::string& reportName);
};
