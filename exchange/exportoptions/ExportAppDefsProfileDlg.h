// CExportAppDefsProfileDlg: dialog 118 "Export With Application Defaults Profile ", in which the user
// chooses whether the activity log profile and the monitor exits travel with an exported application
// defaults profile.
#pragma once

#include "exchange/exportoptions/ExportOptionDialog.h"

class CExportAppDefsProfileDlg : public CExportOptionDialog {
    DECLARE_DYNAMIC(CExportAppDefsProfileDlg)

public:
    static constexpr UINT kTemplateId = 118;
    enum Control { kActivityLogProfile = 1689, kMonitorExits = 1692 };
    static const ExportOptionForm kForm;

    CExportAppDefsProfileDlg();
};
