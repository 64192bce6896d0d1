// CProfLPTabPageGeneral: the General page (dialog 343) of a language profile (kind 117).
#pragma once

#include "partner/ProfTabPageGeneral.h"

// The constructor passes kForm to the base page, which handles the controls. The ids must agree
// with dialog 343, and both markers are listed in kMarkers, each under a different rule.
class CProfLPTabPageGeneral : public CProfTabPageGeneral {
    DECLARE_DYNCREATE(CProfLPTabPageGeneral)

public:
    static constexpr UINT kDialogId = 343;
    enum Control {
        kLanguageIDEdit = 2119,
        kDescriptionEdit = 2118,
        kCodePageIDEdit = 2121,
        kDateMaskList = 1794,
        kTimeMaskList = 1798,
        kDecimalNotationList = 1802,
        kNegativeSignList = 1808,
        kFoldCharacterEdit = 2122,
        kKeyMarker = 2120,
        kSecondMarker = 2125
    };
    static const ProfPageForm kForm;

    CProfLPTabPageGeneral();
};
