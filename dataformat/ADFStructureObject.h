// CADFStructureObject: the stored object of a data-format structure (kind 405). Its name is one of its
// dictionary's, it may not contain itself through its structure members, and it carries delete and rename
// into the record and structure members that name it and into its own members.
#pragma once

#include "dataformat/ADFOwnerObject.h"

class CADFStructureObject : public CADFOwnerObject {
    DECLARE_DYNCREATE(CADFStructureObject)

public:
    CADFStructureObject();

    // As a loop's: not while importing; a changed name without a replace-existing mode; always circular.
    BOOL ValidateRow(CEDIObRow* row) override;
};
