// CCfgAppStateObject: the stored per-user object states (object type 5, TAppState). An import never takes
// another installation's window states over.
#pragma once

#include "core/EDIObject.h"

class CCfgAppStateObject : public CEDIObject {
    DECLARE_DYNCREATE(CCfgAppStateObject)

public:
    BOOL DeleteMemberRows(BOOL withSelf, BOOL& keepRow) override;
};
