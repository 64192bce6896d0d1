#include "shell/CfgAppStateObject.h"

#include "core/ObjectFactory.h"

IMPLEMENT_DYNCREATE(CCfgAppStateObject, CEDIObject)

namespace {
const bool g_registered = [] {
    RegisterObjectClass("CCfgAppStateObject", []() -> CEDIObject* { return new CCfgAppStateObject; });
    return true;
}();
} // namespace

BOOL CCfgAppStateObject::DeleteMemberRows(BOOL, BOOL& keepRow) {
    keepRow = FALSE;
    return TRUE;
}
