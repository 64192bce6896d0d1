// CMapSegmentObject: the segment and loop mappings of a send or receive map (EDIMAPSEG, kind 5502) and the
// check of their hierarchical-level (HL) qualification, which the HL dialog also runs before it accepts.
#pragma once

#include "core/EDIObject.h"

class CMapSegmentObject : public CEDIObject {
    DECLARE_DYNCREATE(CMapSegmentObject)

public:
    static constexpr LONG kBlankNodeNumber = -1;
    static constexpr LONG kHighestNodeNumber = 99999;

    // A modified HL mapping row (HL03CODE set) must pass ValidateHLFields.
    BOOL ValidateRow(CEDIObRow* row) override;
    // Reports the first broken rule of the row's HL fields; the map type is that of the root's current row
    // (-1 without one).
    BOOL ValidateHLFields(CEDIObRow* row);
};
