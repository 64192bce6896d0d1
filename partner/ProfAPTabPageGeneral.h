// CProfAPTabPageGeneral: the General page (dialog 131) of an application defaults profile (kind 103).// A new
// profile shows and stores "Y" in its three image lists; the code-list lists read the system's code lists
// without repeating the stored value, and the CHARSET list also offers "CHARSET" itself.
#pragma once

#include "partner/ProfTabPageGeneral.h"

class CProfAPTabPageGeneral : public CProfTabPageGeneral {
    DECLARE_DYNCREATE(CProfAPTabPageGeneral)

public:
    static constexpr UINT kDialogId = 131;
    enum Control {
        kApplicationEdit = 2216,
        kManagementReportingCheck = 2084,
        kTransactionStoreList = 2220,
        kTransactionImageList = 1899,
        kActivityLogList = 2217,
        kMonitorProgramList = 2088,
        kALPHANUMTableList = 1791,
        kCHARSETTableList = 1889,
        kProductionUsageTestMessageCheck = 2082,
        kLogEDIStandardDataEdit = 2080,
        kFuncAckImageList = 2098,
        kDescriptionEdit = 1043,
        kEventLogActiveCheck = 1754,
        kCenturyControlYearEdit = 1871,
        kKeyMarker = 2090
    };
    static const ProfPageForm kForm;

    CProfAPTabPageGeneral();

protected:
    BOOL SetUpPage() override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL FillOwnList(int controlId) override;

private:
    BOOL IsNewProfile() const;
};
