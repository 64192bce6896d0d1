// CEnvelopeCtlStrObj: the stored object of an envelope standard's control string (kind 704), compiled by
// the envelope standard's editor.
#pragma once

#include "core/EDIObject.h"

class CEnvelopeCtlStrObj : public CEDIObject {
    DECLARE_DYNCREATE(CEnvelopeCtlStrObj)

public:
    int GetCompileObjectType() override;
};
