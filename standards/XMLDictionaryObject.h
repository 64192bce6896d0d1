// CXMLDictionaryObject: the stored object of an XML dictionary (kind 462). Its DTDs and their text rows
// live under its name: deleting or renaming it deletes or re-keys them in its transaction, and a new name
// also reaches the map rule usages, map syntax rows and map references that name it.
#pragma once

#include "editor/MemberOwnerObject.h"

class CXMLDictionaryObject : public CMemberOwnerObject {
    DECLARE_DYNCREATE(CXMLDictionaryObject)

public:
    BOOL RenameRecord(CEDIObRow* oldRow, CEDIObRow* newRow) override;

protected:
    CMemberRows Members() override;
};
