/*
 * Clears the keep flag for every row without looking at it.
 */
#include "shell/CfgAppStateObject.h"

IMPLEMENT_DYNCREATE(CCfgAppStateObject, CEDIObject)

BOOL CCfgAppStateObject::DeleteMemberRows(BOOL, BOOL& keepRow) {
    keepRow = FALSE;
    return TRUE;
}
