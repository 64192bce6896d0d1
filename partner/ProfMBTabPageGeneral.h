// CProfMBTabPageGeneral: the General page (dialog 139) of a mailbox (kind 101).
#pragma once

#include "partner/ProfTabPageGeneral.h"

// Extends the base page with BindPage, because the storage format list needs a limit that depends
// on the bound row. All other behaviour comes from kForm.
class CProfMBTabPageGeneral : public CProfTabPageGeneral {
    DECLARE_DYNCREATE(CProfMBTabPageGeneral)

public:
    static constexpr UINT kDialogId = 139;
    // These ids must agree with dialog 139. Except for the two markers, each has a row in
    // kControls; an id added here without such a row is not tied to a field.
    enum Control {
        kMailboxIDEdit = 1233,
        kAccountIDEdit = 1244,
        kDescriptionEdit = 1281,
        kNetworkIDList = 1235,
        kUserIDEdit = 1286,
        kPasswordEdit = 1238,
        kMsgUserClassEdit = 1240,
        kChargesList = 1285,
        kReceiveFileEdit = 1246,
        kNetworkMessageClassEdit = 1260,
        kAcknowledgmentsList = 1264,
        kDestinationVerificationList = 1287,
        kEDIProcOverrideList = 1253,
        kFormatOverrideList = 1254,
        kEDIOptionsList = 1252,
        kPriorityList = 1882,
        kStorageFormatList = 1256,
        kCommandsFileEdit = 1248,
        kRetentionPeriodEdit = 1258,
        kDataTimeoutEdit = 1284,
        kRemoteStatusPgmList = 1250,
        kCompressionList = 1265,
        kAltDialNumEdit = 1242,
        kKeyMarker = 1232,
        kSecondMarker = 1324
    };
    static const ProfPageForm kForm;

    CProfMBTabPageGeneral();

protected:
    void BindPage() override;
};
