// CExportMailboxDlg: dialog 120 "Export With Mailbox", in which the user chooses whether the network
// profile (with its commands) and the remote status program travel with an exported mailbox.
#pragma once

#include "exchange/exportoptions/ExportOptionDialog.h"

class CExportMailboxDlg : public CExportOptionDialog {
    DECLARE_DYNAMIC(CExportMailboxDlg)

public:
    static constexpr UINT kTemplateId = 120;
    enum Control {
        kNetworkProfile = 1107,
        kRemoteStatusProgram = 1109,
        kNetworkCommands = 1750,
        kNetworkProfileGroup = 1751,
    };
    static const ExportOptionForm kForm;

    CExportMailboxDlg();
};
