// CExportNetworkProfileDlg: dialog 210 "Export With Network Profile", in which the user chooses whether the
// network commands travel with an exported network profile. Unlike its siblings it opens where its
// template places it.
#pragma once

#include "exchange/exportoptions/ExportOptionDialog.h"

class CExportNetworkProfileDlg : public CExportOptionDialog {
    DECLARE_DYNAMIC(CExportNetworkProfileDlg)

public:
    static constexpr UINT kTemplateId = 210;
    enum Control { kNetworkCommands = 1752 };
    static const ExportOptionForm kForm;

    CExportNetworkProfileDlg();
};
