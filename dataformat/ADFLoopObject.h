// CADFLoopObject: the stored object of a data-format loop (kind 403). Its name is one of its dictionary's,
// it may not contain itself through its loop members, and it carries delete and rename into the format
// and loop members that name it and into its own members.
#pragma once

#include "dataformat/ADFOwnerObject.h"

class CADFLoopObject : public CADFOwnerObject {
    DECLARE_DYNCREATE(CADFLoopObject)

public:
    CADFLoopObject();

    // Not while importing: the name check (a changed name, when no replace-existing mode is set), then the
    // circular check, which runs in every mode.
    BOOL ValidateRow(CEDIObRow* row) override;
};
