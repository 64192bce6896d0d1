// CProfCRTabPageGeneral: the General page (dialog 134) of a continuous receive profile (kind 104).
#pragma once

#include "partner/ProfTabPageGeneral.h"

// Adds only control ids and a form to the base page, which does the work from kForm. The default
// constructor is what DECLARE_DYNCREATE needs to create the page by class name at run time.
class CProfCRTabPageGeneral : public CProfTabPageGeneral {
    DECLARE_DYNCREATE(CProfCRTabPageGeneral)

public:
    static constexpr UINT kDialogId = 134;
    // These ids must agree with the controls of dialog 134. Apart from kKeyMarker, which belongs
    // to the marker table, each one has a row in kControls.
    enum Control {
        kContRecvIDEdit = 1163,
        kActiveCheck = 1189,
        kTPNicknameList = 1046,
        kPrintEdit = 1174,
        kPrintTypeList = 1168,
        kExceptionEdit = 1175,
        kMsgUserClassEdit = 1179,
        kAdditionalRecordsList = 1188,
        kFATSQueueEdit = 1180,
        kExceptionTypeList = 1169,
        kDeenvelopeOnlyCheck = 2178,
        kDelayFAsCheck = 1192,
        kResponseEdit = 1176,
        kResponseTypeList = 1170,
        kUserFieldEdit = 1279,
        kApplicationIDEdit = 1183,
        kLanguageList = 1184,
        kSyncpointsCheck = 2179,
        kDuplicateEnvelopesCheck = 2180,
        kPurgeIntervalEdit = 1186,
        kDescriptionEdit = 1280,
        kMailboxIDList = 1283,
        kTranslateCheck = 1191,
        kRawDataCheck = 1190,
        kNetworkAcksOnlyCheck = 2181,
        kSAPStatusTrackingCheck = 1849,
        kPageableTranslationCheck = 1881,
        kKeyMarker = 1159
    };
    static const ProfPageForm kForm;

    CProfCRTabPageGeneral();
};
