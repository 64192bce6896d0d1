// CADFFieldObject: the stored object of a data-format field (kind 406). Its name is one of its dictionary's,
// its mapping command literal must pass the host's literal rules for each direction the field is mapped in,
// and it carries delete and rename into the record and structure members that name it.
#pragma once

#include "core/EDIObject.h"

class CADFFieldObject : public CEDIObject {
    DECLARE_DYNCREATE(CADFFieldObject)

public:
    // Except while importing or with a replace-existing mode set: a changed name, then the literal.
    BOOL ValidateRow(CEDIObRow* row) override;
    BOOL DeleteRecord() override;
    BOOL RenameRecord(CEDIObRow* oldRow, CEDIObRow* newRow) override;

private:
    // The send literal check ("S") when the field is mapped on send, then the receive one ("R").
    BOOL CheckMappingLiteral(CEDIObRow* row);
};
