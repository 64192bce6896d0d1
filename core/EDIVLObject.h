// CEDIVLObject: the system record of a database's version table (object type 800). Its second field is
// read padded with blanks to its full 60 characters, whatever the database kept of the trailing blanks.
#pragma once

#include "core/EDIObject.h"

class CEDIVLObject : public CEDIObject {
    DECLARE_DYNCREATE(CEDIVLObject)

public:
    static constexpr int kPaddedField = 1;
    static constexpr std::size_t kPaddedLength = 60;

    // The base fetch, then the padding of the second field, stored as value and as read.
    BOOL FetchRowValues(CEDIObRow* row) override;
};
