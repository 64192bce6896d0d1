// CProfRZTabPageGeneral: the General page (dialog 105) of a message queue profile (kind 111).
#pragma once

#include "partner/ProfTabPageGeneral.h"

class CProfRZTabPageGeneral : public CProfTabPageGeneral {
    DECLARE_DYNCREATE(CProfRZTabPageGeneral)

public:
    static constexpr UINT kDialogId = 105;
    // These ids must match the controls of the dialog template; row field numbers are given
    // separately in the form's control table.
    enum Control {
        kQueueProfileIDEdit = 1864,
        kFullQueueNameEdit = 1868,
        kQueueManagerNameEdit = 1867,
        kDestructiveReadsCheck = 1870,
        kDescriptionEdit = 1805,
        kMaximumMessageLengthEdit = 1880,
        kSyncpointControlCheck = 1879,
        kKeyMarker = 1863,
        kSecondMarker = 1865
    };
    // Its spans only point to tables, which therefore need static storage to outlive every use.
    static const ProfPageForm kForm;

    CProfRZTabPageGeneral();
};
