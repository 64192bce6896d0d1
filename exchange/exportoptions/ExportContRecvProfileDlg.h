// CExportContRecvProfileDlg: dialog 119 "Export With Continuous Receive Profile", in which the user chooses
// what travels with an exported continuous receive profile: its trading partner (and, once that is
// checked, the partner's profiles, usages and rules), its activity log and its mailbox with their own
// related profiles.
#pragma once

#include "exchange/exportoptions/ExportOptionDialog.h"

class CExportContRecvProfileDlg : public CExportOptionDialog {
    DECLARE_DYNAMIC(CExportContRecvProfileDlg)

public:
    static constexpr UINT kTemplateId = 119;
    enum Control {
        kMailboxProfile = 1101,
        kTradingPartnerProfile = 1104,
        kMailboxNetworkProfile = 1112,
        kRemoteStatusProgram = 1114,
        kNetworkSecurityProfile = 1118,
        kNetworkProfile = 1120,
        kTradingPartnerContacts = 1123,
        kNetworkSecurityExits = 1125,
        kNetworkCommands = 1128,
        kMailboxNetworkCommands = 1130,
        kControlNumbers = 1132,
        kReceiveNone = 1606,
        kReceiveAll = 1607,
        kReceiveSelect = 1608,
        kNetworkSecurityGroup = 1612,
        kNetworkProfileGroup = 1615,
        kMailboxNetworkProfileGroup = 1617,
        kActivityLogProfile = 1698,
        kSendNone = 2109,
        kSendAll = 2110,
        kSendSelect = 2111,
        kDeselectAll = 2114,
        kSelectAll = 2115,
        kRulesNone = 2424,
        kRulesAll = 2425,
        kRulesSelect = 2426,
        kTranslationExits = 2428,
        kEnvelopeProfiles = 2429,
        kUsageReferencedGroup = 2440,
        kPartnerReferencedGroup = 2441,
        kPartnerAssociatedGroup = 2442,
        kMailboxReferencedGroup = 2443,
        kSendGroup = 2444,
        kReceiveGroup = 2445,
        kRulesGroup = 2446,
    };
    static const ExportOptionForm kForm;

    CExportContRecvProfileDlg();
};
