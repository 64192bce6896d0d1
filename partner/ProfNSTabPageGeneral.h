// CProfNSTabPageGeneral: the General page (dialog 133) of a network security profile (kind 106).
#pragma once

#include "partner/ProfTabPageGeneral.h"

class CProfNSTabPageGeneral : public CProfTabPageGeneral {
    DECLARE_DYNCREATE(CProfNSTabPageGeneral)

public:
    static constexpr UINT kDialogId = 133;
    enum Control {
        kSecurityIDEdit = 1131,
        kOriginatorEdit = 1290,
        kRecipientEdit = 1323,
        kAuthenticationTypeList = 1129,
        kAuthenticationCodeList = 1140,
        kEncryptionTypeList = 1291,
        kFilteringTypeList = 1135,
        kEncryptionProgramList = 1292,
        kAuthenticationProgramList = 1144,
        kCompressionProgramList = 1153,
        kFilteringProgramList = 1293,
        kBufferSizeEdit = 1155,
        kDescriptionEdit = 1045,
        kKeyMarker = 1119
    };
    static const ProfPageForm kForm;

    CProfNSTabPageGeneral();

    // Forgets the program lists' entries read from the database; the built-in names come back at once.
    BOOL ReleasePage() override;
};
