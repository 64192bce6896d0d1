// The stored objects of code lists (kind 304, CCodelistObject), forward translation tables (508,
// CFXTableObject) and reverse translation tables (509, CRXTableObject): one table of definitions told apart
// by TBLTYPE, entries as members. A name is unique across the three kinds, and the export record carries
// fields that are computed from the row.
#pragma once

#include "editor/MemberOwnerObject.h"
#include "standards/XLationTableKinds.h"

class CXLationTableObject : public CMemberOwnerObject {
    DECLARE_DYNAMIC(CXLationTableObject)

public:
    // A new row whose name a table of one of the other two kinds has: 11652 naming the kind found.
    BOOL ValidateRow(CEDIObRow* row) override;
    // The computed export fields: PUBAUTH "ALL", KEYID, FLD1ID "ENTRY", FLD1OFF 0, FLD2ID "FIELD" and
    // FLD2OFF the first field's length.
    BOOL FetchRowValues(CEDIObRow* row) override;

    const XLationTableKind& GetTableKind() const { return XLationTableKindOf(GetObjectType()); }
};

class CCodelistObject : public CXLationTableObject {
    DECLARE_DYNCREATE(CCodelistObject)
};

class CFXTableObject : public CXLationTableObject {
    DECLARE_DYNCREATE(CFXTableObject)
};

class CRXTableObject : public CXLationTableObject {
    DECLARE_DYNCREATE(CRXTableObject)
};
