// The member objects of data formats, loops, records and structures (kinds 5201 to 5204): the member rows
// that an owner's Details page edits, held by the owner's current row. They keep the member lists sound: a
// member is listed once per owner; a loop starts with a record used at most once; the loops and records
// under a format or loop use the owner's record-ID info.
#pragma once

#include "core/EDIObject.h"

// Member rows of a format (5201).
class CADFHeaderMemberObject : public CEDIObject {
    DECLARE_DYNCREATE(CADFHeaderMemberObject)

public:
    // The base check, then no member listed twice (16302).
    BOOL ValidateAll() override;
    // Unless a replace-existing mode is set: the member loop or record uses the format's record-ID info.
    BOOL ValidateRow(CEDIObRow* row) override;
};

// Member rows of a loop (5202).
class CADFLoopMemberObject : public CEDIObject {
    DECLARE_DYNCREATE(CADFLoopMemberObject)

public:
    BOOL ValidateAll() override;
    // The first member of the loop (16305, 16306), then the member's record-ID info (16380).
    BOOL ValidateRow(CEDIObRow* row) override;
};

// Member rows of a record (5203).
class CADFRecordMemberObject : public CEDIObject {
    DECLARE_DYNCREATE(CADFRecordMemberObject)

public:
    BOOL ValidateAll() override;
};

// Member rows of a structure (5204).
class CADFStructureMemberObject : public CEDIObject {
    DECLARE_DYNCREATE(CADFStructureMemberObject)

public:
    BOOL ValidateAll() override;
};
