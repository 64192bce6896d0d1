/*
 * Decides whether a query may run again, loading a second CQuery when needed so that the caller's
 * own stays untouched.
 */
#include "shell/QueryRerun.h"

#include "objmgr/Query.h"

bool CanRunAgain(CQuery& query) {
    if (!query.IsMissing() || query.GetRowCount() > 0)
        return true;
    CQuery stored(query.GetName(), query.GetObjectType());
    return stored.Load() && !stored.IsMissing();
}
