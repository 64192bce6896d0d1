// CStdSegmTabPageGeneral: the General page (137) of an EDI standard segment: dictionary and segment id (the
// key), description and purpose.
#pragma once

#include "standards/StdPartTabPageGeneral.h"

class CStdSegmTabPageGeneral : public CStdPartTabPageGeneral {
    DECLARE_DYNCREATE(CStdSegmTabPageGeneral)

public:
    static constexpr UINT kDialogId = 137;
    enum Control { kSegmentEdit = 1127, kSegmentMarker = 1099 };

    CStdSegmTabPageGeneral();
};
