// CStdSegmObject: the stored object of an EDI standard segment (kind 302): its element rows and notes go
// with it.
#pragma once

#include "standards/StdPartObject.h"

class CStdSegmObject : public CStdPartObject {
    DECLARE_DYNCREATE(CStdSegmObject)

protected:
    int GetNotesKind() const override;
};
