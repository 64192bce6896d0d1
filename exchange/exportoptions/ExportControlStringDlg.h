// CExportControlStringDlg: dialog 113 "Export With Control String", in which the user chooses what travels
// with an exported control string: referenced types, the usages and rules of its map, and what they refer
// to. Its window is titled "Control Strings".
#pragma once

#include "exchange/exportoptions/ExportOptionDialog.h"

class CExportControlStringDlg : public CExportOptionDialog {
    DECLARE_DYNAMIC(CExportControlStringDlg)

public:
    static constexpr UINT kTemplateId = 113;
    enum Control {
        kTranslationTables = 1640,
        kNetworkSecurityGroup = 1718,
        kNetworkProfileGroup = 1721,
        kPartnerReferencedGroup = 1784,
        kPartnerAssociatedGroup = 1785,
        kDeselectAll = 1827,
        kNetworkCommands = 1886,
        kNetworkSecurityExits = 1888,
        kTradingPartnerContacts = 1892,
        kControlNumbers = 1895,
        kTradingPartnerProfiles = 2085,
        kFieldExits = 2087,
        kGlobalVariables = 2088,
        kNetworkProfile = 2089,
        kNetworkSecurityProfiles = 2092,
        kUsagesAll = 2095,
        kUsagesSelect = 2097,
        kCodeLists = 2099,
        kSelectAll = 2112,
        kTranslationExits = 2213,
        kUsagesNone = 2219,
        kEnvelopeProfiles = 2396,
        kUsageReferencedGroup = 2440,
    };
    static const ExportOptionForm kForm;

    CExportControlStringDlg();

    BOOL OnInitDialog() override;
};
