// The stored objects of code lists (kind 304, CCodelistObject), forward translation tables (508,
// CFXTableObject) and reverse translation tables (509, CRXTableObject): one table of definitions told apart
// by TBLTYPE, entries as members. A name is unique across the three kinds, and the export record carries
// fields that are computed from the row.
#pragma once

#include "editor/MemberOwnerObject.h"
#include "standards/XLationTableKinds.h"

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

class CXLationTableObject : public CMemberOwnerObject {
    DECLARE_DYNAMIC(CXLationTableObject)

public:
    // A new row whose name a table of one of the other two kinds has: 11652 naming the kind found.
    BOOL ValidateRow(CEDIObRow* row) override;
    // With many new rows, their names are looked up in each other kind with one statement for all of them
    // before the rows are validated one by one.
    BOOL ValidateAll() override;

    // Written over in place by an import, the table takes its entries from the file anew: the stored ones
    // are deleted first (withSelf), as the records that follow it insert them.
    BOOL DeleteMemberRows(BOOL withSelf, BOOL& keepRow) override;

    // The computed export fields: PUBAUTH "ALL", KEYID, FLD1ID "ENTRY", FLD1OFF 0, FLD2ID "FIELD" and
    // FLD2OFF the first field's length.
    BOOL FetchRowValues(CEDIObRow* row) override;

    const XLationTableKind& GetTableKind() const { return XLationTableKindOf(GetObjectType()); }

private:
    // The names of the new rows with data; each once.
    std::vector<std::string> NewRowNames() const;

    // During ValidateAll: per name looked up, whether each other kind has it.
    std::unordered_map<std::string, std::array<bool, 2>> m_takenNames;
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
