// CProfACTabPageGeneral: the General page (dialog 284) of an activity log profile (kind 109).
#pragma once

#include "partner/ProfTabPageGeneral.h"

class CProfACTabPageGeneral : public CProfTabPageGeneral {
    DECLARE_DYNCREATE(CProfACTabPageGeneral)

public:
    static constexpr UINT kDialogId = 284;
    enum Control {
        kApplicationIDEdit = 1459,
        kDescriptionEdit = 1462,
        kActivateTheLogCheck = 1460,
        kKeyMarker = 1458
    };
    static const ProfPageForm kForm;

    CProfACTabPageGeneral();
};
