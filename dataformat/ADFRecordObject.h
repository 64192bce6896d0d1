// CADFRecordObject: the stored object of a data-format record (kind 404). Its name is one of its
// dictionary's, and it carries delete and rename into the format and loop members that name it and into its
// own members.
#pragma once

#include "dataformat/ADFOwnerObject.h"

class CADFRecordObject : public CADFOwnerObject {
    DECLARE_DYNCREATE(CADFRecordObject)

public:
    CADFRecordObject();

    // A changed name is checked, except while importing or with a replace-existing mode set.
    BOOL ValidateRow(CEDIObRow* row) override;
};
