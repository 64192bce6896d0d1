// CStdElemObject: the stored object of an EDI standard data element (kind 303): a composite's member rows
// and notes go with it.
#pragma once

#include "standards/StdPartObject.h"

class CStdElemObject : public CStdPartObject {
    DECLARE_DYNCREATE(CStdElemObject)

protected:
    int GetNotesKind() const override;
};
