// CCfgQueryObject: the stored object of a TQuery row (object kind 4), so that stored queries are exported
// and imported like any other object; an import leaves the built-in queries as they are.
#pragma once

#include "core/EDIObject.h"

#include <string>

class CCfgQueryObject : public CEDIObject {
    DECLARE_DYNCREATE(CCfgQueryObject)

public:
    // keepRow becomes FALSE for a protected built-in query, so the imported record is not written.
    BOOL DeleteMemberRows(BOOL withSelf, BOOL& keepRow) override;
    // An imported query is refused (13506) unless each of its SQL texts is one statement or one clause.
    BOOL ValidateRow(CEDIObRow* row) override;

    static BOOL IsProtectedQuery(int queryType, const std::string& queryName);
};
