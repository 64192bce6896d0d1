// CExportNetSecProfileDlg: dialog 121 "Export With Network Security Profile", in which the user chooses
// whether the network security exits travel with an exported network security profile.
#pragma once

#include "exchange/exportoptions/ExportOptionDialog.h"

class CExportNetSecProfileDlg : public CExportOptionDialog {
    DECLARE_DYNAMIC(CExportNetSecProfileDlg)

public:
    static constexpr UINT kTemplateId = 121;
    enum Control { kNetworkSecurityExits = 1121 };
    static const ExportOptionForm kForm;

    CExportNetSecProfileDlg();
};
