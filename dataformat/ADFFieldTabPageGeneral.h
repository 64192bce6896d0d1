// CADFFieldTabPageGeneral: the General page of a field (dialog 272). A new field starts as one character
// of type CH; its dictionaries are read once, its user code lists at the first drop-down.
#pragma once

#include "dataformat/ADFTabPageGeneral.h"

class CADFFieldTabPageGeneral : public CADFTabPageGeneral {
    DECLARE_DYNCREATE(CADFFieldTabPageGeneral)

public:
    CADFFieldTabPageGeneral();

protected:
    BOOL LoadKindFields() override;
};
