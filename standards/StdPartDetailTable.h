// The member grids of segments (CStdSGDetailTable, element rows) and composites (CStdDEDetailTable, member
// elements): one join row per member row, section 0 the member row (owned), section 1 the row that
// describes its element (a view row of the member or the element's header, not owned). The items are Pos,
// Data Element, Req Des, Max Use (segments only) and the element's description.
#pragma once

#include "editor/EDIJoinRow.h"
#include "standards/StdMemberJoinTable.h"

#include <string>
#include <vector>

class CEDIObRow;
class CEDIObject;

class CStdPartDetailRow : public CEDIJoinRow {
    DECLARE_DYNAMIC(CStdPartDetailRow)

public:
    enum Item { kPositionItem = 0, kElementItem = 1, kRequiredItem = 2 };

    // The member row goes to section 0; its items follow it field by field.
    void BindMember(CEDIObRow* member, BOOL editable);
    // The description item shows the field of the describing row (none: an empty cell).
    void BindDescription(CEDIObRow* describing, int field);
    CEDIObRow* GetMember() const { return GetObject(kPositionItem); }
    int GetDescriptionItem() const { return GetItemCount() - 1; }

protected:
    explicit CStdPartDetailRow(int itemCount);
};

class CStdSGDetailRow : public CStdPartDetailRow {
    DECLARE_DYNCREATE(CStdSGDetailRow)

public:
    CStdSGDetailRow() : CStdPartDetailRow(5) {}
};

class CStdDEDetailRow : public CStdPartDetailRow {
    DECLARE_DYNCREATE(CStdDEDetailRow)

public:
    CStdDEDetailRow() : CStdPartDetailRow(4) {}
};

class CStdPartDetailTable : public CStdMemberJoinTable {
    DECLARE_DYNAMIC(CStdPartDetailTable)

public:
    // One join row per member row, each paired with the view row of its position (the view keeps no order).
    // The table keeps both lists; FALSE when a row cannot be made.
    BOOL Load(CEDIObRow* root, CEDIObject* members, const std::vector<CEDIObRow*>& memberRows,
              std::vector<CEDIObRow*> viewRows, BOOL editable);
    // A new member row in the dictionary, appended; its index, or -1.
    int InsertRow(const std::string& dictionary);
    // After a cell was stored: a typed data element is looked up. Always TRUE (the grid reloads the row).
    BOOL OnCellChanged(int row, int item);
    // Upper-cases the typed id and shows its description; an id the dictionary lacks (or a composite where
    // only simple elements may stand) is reported and emptied (FALSE).
    BOOL LookupDataElement(int row);
    // The first position held by two rows that are not deleted, in table order; 0 when none is.
    int FindRepeatedPosition() const;
    CStdPartDetailRow* GetPartRow(int i) const;

protected:
    // The row class and whether composites are refused as members.
    CStdPartDetailTable(const CRuntimeClass* rowClass, BOOL simpleMembersOnly);

    CEDIObRow* GetMemberAt(int i) const override;

private:
    const CRuntimeClass* m_pRowClass;
    BOOL m_bSimpleMembersOnly;
};

class CStdSGDetailTable : public CStdPartDetailTable {
    DECLARE_DYNCREATE(CStdSGDetailTable)

public:
    CStdSGDetailTable() : CStdPartDetailTable(RUNTIME_CLASS(CStdSGDetailRow), FALSE) {}
};

class CStdDEDetailTable : public CStdPartDetailTable {
    DECLARE_DYNCREATE(CStdDEDetailTable)

public:
    CStdDEDetailTable() : CStdPartDetailTable(RUNTIME_CLASS(CStdDEDetailRow), TRUE) {}
};
