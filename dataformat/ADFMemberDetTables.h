// The member tables behind the grids of the Details pages: one join row per member of a format, loop,
// record or structure. A table loads the members of its owner row, makes the member row of a new grid row,
// applies the rules of a stored cell (names in capitals, Max Use and Infinite kept together, the referenced
// object shown again after the type or name changed), opens the referenced objects of Edit... and numbers
// the members when the editor saves. What differs between the four is their layout.
#pragma once

#include "editor/JoinTable.h"
#include "platform/base/Types.h"

#include <vector>

class CADFMultiSectionMemberRow;
class CEDIObRow;
struct MemberTypeEntry;

struct MemberTableLayout {
    const CRuntimeClass* rowClass;
    int memberRelation; // the owner kind's relation to its members
    int ownerNameField; // the owner row's name, the member's owner-name field
    const MemberTypeEntry* types; // the row class's type table: first type, second type
    int maxUseItem;
    int infiniteItem; // -1: the table has no Max Use rules (records and structures)
};

class CADFMemberDetTable : public CEDIJoinTable {
    DECLARE_DYNAMIC(CADFMemberDetTable)

public:
    static constexpr int kSequenceItem = 2;
    static constexpr int kTypeItem = 3;
    static constexpr int kNameItem = 4;
    static constexpr int kMaxUse = 32767;

    explicit CADFMemberDetTable(const MemberTableLayout& layout) : m_layout(layout) {}

    // Reads the owner's members through the relation (in sequence order) and binds one join row to each;
    // the table is empty before. FALSE after a report.
    BOOL Load(CEDIObRow* owner, int relation);
    // A new member of the owner in the member object, in a join row of its own whose index is returned.
    BOOL AddMemberRow(int& index, CEDIObRow* owner);
    // Runs after the grid stored the item's text into the join row; reload tells whether the grid must show
    // the row again. FALSE when the referenced object could not be read.
    BOOL ApplyCellRules(int index, int item, CEDIObRow* owner, int& reload);
    // Edit... on the rows: one editor stepping through the stored objects of the first type, then one for
    // the second type; rows without a stored referenced object are passed over and told with 16307.
    BOOL OpenReferencedObjects(CEDIObRow* owner, const std::vector<UINT>& indexes);
    // Numbers the members 1, 2, 3 ... in the grid's order (removed rows left out), replacing each member row
    // whose number changes, and puts the join rows in that order.
    BOOL RenumberMembers(const std::vector<UINT>& order);
    // Deletes every join row, and with them the member rows they own.
    void DeleteAll();

    CEDIObject* GetMemberObject() const { return m_pObject; }
    int GetMemberRelation() const { return m_layout.memberRelation; }
    // The two member types: the first (records or fields), then the second (loops or structures).
    const MemberTypeEntry* GetMemberTypes() const { return m_layout.types; }
    CADFMultiSectionMemberRow* GetMemberRow(int index) const;

private:
    BOOL ApplyMaxUseRules(CADFMultiSectionMemberRow& row, int item);

    const MemberTableLayout& m_layout;
};

class CADFHeaderMemberDetTable : public CADFMemberDetTable {
    DECLARE_DYNCREATE(CADFHeaderMemberDetTable)

public:
    CADFHeaderMemberDetTable();
};

class CADFLoopMemberDetTable : public CADFMemberDetTable {
    DECLARE_DYNCREATE(CADFLoopMemberDetTable)

public:
    CADFLoopMemberDetTable();
};

class CADFRecordMemberDetTable : public CADFMemberDetTable {
    DECLARE_DYNCREATE(CADFRecordMemberDetTable)

public:
    CADFRecordMemberDetTable();
};

class CADFStructureMemberDetTable : public CADFMemberDetTable {
    DECLARE_DYNCREATE(CADFStructureMemberDetTable)

public:
    CADFStructureMemberDetTable();
};
