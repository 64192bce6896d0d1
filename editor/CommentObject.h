// CCommentObject: the comment kinds (5000 to 5002, table EDITPCM): the free text written about an object
// under its type and key. An import that replaces an object never takes over a comment of type "LOGDATA".
#pragma once

#include "core/EDIObject.h"

class CCommentObject : public CEDIObject {
    DECLARE_DYNCREATE(CCommentObject)

public:
    BOOL DeleteMemberRows(BOOL withSelf, BOOL& keepRow) override;
};
