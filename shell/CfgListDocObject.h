// CCfgListDocObject: the stored list window definitions (object type 1, TListDoc). An import writes a row
// unless it is one of the client's built-in list windows.
#pragma once

#include "core/EDIObject.h"

class CCfgListDocObject : public CEDIObject {
    DECLARE_DYNCREATE(CCfgListDocObject)

public:
    BOOL DeleteMemberRows(BOOL withSelf, BOOL& keepRow) override;
};
