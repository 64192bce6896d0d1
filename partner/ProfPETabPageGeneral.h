// CProfPETabPageGeneral: the General page (dialog 255) of a KTPS performance profile (kind 105).
#pragma once

#include "partner/ProfTabPageGeneral.h"

class CProfPETabPageGeneral : public CProfTabPageGeneral {
    DECLARE_DYNCREATE(CProfPETabPageGeneral)

public:
    static constexpr UINT kDialogId = 255;
    enum Control {
        kSystemIDEdit = 1055,
        kThreadsEdit = 1058,
        kSizeEdit = 1056,
        kDescriptionEdit = 1057,
        kActiveCheck = 1059,
        kKeyMarker = 1322
    };
    static const ProfPageForm kForm;

    CProfPETabPageGeneral();
};
