// CProfADTabPageGeneral: the General page (dialog 283) of a user exit (kind 108).
#pragma once

#include "partner/ProfTabPageGeneral.h"

// Gives the page its dialog number, its control ids and the form that ties them together, leaving
// all behaviour to the base class.
class CProfADTabPageGeneral : public CProfTabPageGeneral {
    DECLARE_DYNCREATE(CProfADTabPageGeneral)

public:
    static constexpr UINT kDialogId = 283;
    // The ids have to agree with the controls of dialog 283, and the form table refers to them by
    // these names.
    enum Control {
        kExitNameEdit = 1443,
        kLoadModuleEdit = 1444,
        kDescriptionEdit = 1463,
        kProgramLanguageList = 1445,
        kFieldExitCheck = 1446,
        kPostTranslateCheck = 1447,
        kPreTranslateCheck = 1448,
        kEncryptionCheck = 1449,
        kAuthenticationCheck = 1450,
        kCompressionCheck = 1451,
        kFilteringCheck = 1452,
        kMonitorCheck = 1453,
        kCommunicationCheck = 1454,
        kMessageProcessCheck = 1455,
        kPointtoPointCheck = 1456,
        kEnvelopeCheck = 1457,
        kKeyMarker = 1442,
        kSecondMarker = 1749
    };
    static const ProfPageForm kForm;

    // Takes no arguments, because dynamic creation can only call a default constructor.
    CProfADTabPageGeneral();
};
