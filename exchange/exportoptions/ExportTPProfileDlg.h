// CExportTPProfileDlg: dialog 117 "Export With Trading Partner Profile", in which the user chooses what
// travels with an exported trading partner: contacts, network and security profiles, control numbers, its
// send usages, receive usages and rules (each None, All or Select), and what those refer to.
#pragma once

#include "exchange/exportoptions/ExportOptionDialog.h"

class CExportTPProfileDlg : public CExportOptionDialog {
    DECLARE_DYNAMIC(CExportTPProfileDlg)

public:
    static constexpr UINT kTemplateId = 117;
    enum Control {
        kNetworkSecurityExits = 1102,
        kControlNumbers = 1105,
        kNetworkSecurityGroup = 1616,
        kNetworkProfileGroup = 1618,
        kNetworkSecurityProfiles = 1674,
        kTradingPartnerContacts = 1678,
        kNetworkCommands = 1680,
        kReceiveNone = 1684,
        kReceiveAll = 1686,
        kReceiveSelect = 1688,
        kSendNone = 1693,
        kRulesNone = 1694,
        kSendAll = 1696,
        kRulesAll = 1697,
        kSendSelect = 1699,
        kRulesSelect = 1700,
        kDeselectAll = 1832,
        kNetworkProfile = 1894,
        kSelectAll = 2116,
        kTranslationExits = 2398,
        kEnvelopeProfiles = 2399,
        kUsageReferencedGroup = 2440,
    };
    static const ExportOptionForm kForm;

    CExportTPProfileDlg();
};
