// CProfNOTabPageGeneral: the General page (dialog 132) of a network command (kind 107).
#pragma once

#include "partner/ProfTabPageGeneral.h"

// The base page does the work from kForm, to which the constructor hands it. The ids must agree
// with dialog 132, and both markers follow the Key rule in kMarkers.
class CProfNOTabPageGeneral : public CProfTabPageGeneral {
    DECLARE_DYNCREATE(CProfNOTabPageGeneral)

public:
    static constexpr UINT kDialogId = 132;
    enum Control {
        kNetworkIDList = 1679,
        kNetworkCommandEdit = 1677,
        kSequenceEdit = 1683,
        kDescriptionEdit = 1044,
        kBlockNameList = 1687,
        kBlockPositionEdit = 1685,
        kLiteralValueEdit = 1113,
        kLineEdit = 1103,
        kPositionEdit = 1110,
        kLengthEdit = 1106,
        kKeyMarker = 1887,
        kSecondMarker = 1675
    };
    static const ProfPageForm kForm;

    CProfNOTabPageGeneral();
};
