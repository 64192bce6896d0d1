// CStdChildOfDE: one use of a data element or composite inside a composite of a standard (CStdChildOfSeg
// inside a segment). A data element shows the use's own images; a composite, or an id whose header does
// not exist, the standards' fixed composite images. Labels read "E <position> <id>" or "C <position> <id>".
#pragma once

#include "core/Element.h"

class CStdChildOfDE : public CElementChild {
    DECLARE_DYNCREATE(CStdChildOfDE)

public:
    int GetImage(BOOL expanded, BOOL error) const override;
    BOOL GetElementDisplayText(std::string& label, std::string& name) const override;
};

// A use inside a segment: shown exactly as a use inside a composite.
class CStdChildOfSeg : public CStdChildOfDE {
    DECLARE_DYNCREATE(CStdChildOfSeg)
};
