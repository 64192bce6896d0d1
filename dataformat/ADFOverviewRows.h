// The overview rows of a data format: its whole structure read into memory as one hierarchy of join rows
// and join tables. A CADFHeaderOvrRow over the format's row holds a table of the format's member rows;
// below each loop, record and structure member hangs a table of that element's own member rows, and so on
// down to the fields. Each row has one section (the member row, owned by the reader the root read it
// with) and two data items, the second naming the element (item flag 1). Deleting or unloading the root
// frees the whole hierarchy and the readers; an element met more than once shares its member rows.
#pragma once

#include "editor/EDIJoinRow.h"
#include "editor/JoinTable.h"

#include <memory>
#include <string>
#include <vector>

class CEDIObject;
class CEDIObRow;

// A table of overview rows and the member object whose rows it shows (not owned).
class CADFOverviewTable : public CEDIJoinTable {
    DECLARE_DYNAMIC(CADFOverviewTable)

public:
    void SetMemberObject(CEDIObject* object) { m_pObject = object; }
    CEDIObject* GetMemberObject() const { return m_pObject; }
};

class CADFHeaderMemberOvrDetTable : public CADFOverviewTable {
    DECLARE_DYNCREATE(CADFHeaderMemberOvrDetTable)
};
class CADFLoopMemberOvrDetTable : public CADFOverviewTable {
    DECLARE_DYNCREATE(CADFLoopMemberOvrDetTable)
};
class CADFRecordMemberOvrDetTable : public CADFOverviewTable {
    DECLARE_DYNCREATE(CADFRecordMemberOvrDetTable)
};
class CADFStructureMemberOvrDetTable : public CADFOverviewTable {
    DECLARE_DYNCREATE(CADFStructureMemberOvrDetTable)
};

// What every overview row does, after the level it stands on: which fields its data items show, and for
// each member type which relation of its row lists the element's own members, into which table and row
// classes, and which kind the element's editor opens.
class CADFOverviewRow : public CEDIJoinRow {
    DECLARE_DYNAMIC(CADFOverviewRow)

public:
    struct Branch {
        const char* memberType; // nullptr: every row of the level
        int membersRelation;    // -1: the element has no members (a field)
        const CRuntimeClass* tableClass;
        const CRuntimeClass* rowClass;
        int editorKind; // -1: no editor
        int editorNameField;
    };
    struct Level {
        int typeField; // data item 0
        int nameField; // data item 1, the name item
        Branch branches[2];
    };

    ~CADFOverviewRow() override;

    // Attaches the row (not owned) and reads everything below it, a level at a time: the members of all
    // the level's elements of one kind and dictionary come in one statement (per thousand names), whatever
    // the number of records and structures. FALSE when a read fails or memory runs out, and the row is then
    // left without a table below it. An element met again on its own path (which only rows stored without the
    // circular check can make) stays a leaf.
    BOOL Load(CEDIObRow* row);
    // Frees everything below the row and the member rows read for it.
    void Unload();
    // Attaches the row and binds the two data items.
    void Attach(CEDIObRow* row);
    // Opens the editor of the element the member row names, in an editor window of its own; TRUE without
    // doing anything for a member type without an editor.
    BOOL OpenEditor(CEDIObRow* row);

    // The table below the row; nullptr for a leaf.
    CADFOverviewTable* GetMemberTable() const;

protected:
    explicit CADFOverviewRow(const Level& level);

private:
    const Branch* BranchFor(const CEDIObRow* row) const;

    const Level& m_level;
    std::vector<std::unique_ptr<CEDIObject>> m_readers; // own the member rows read below a loaded row
};

class CADFHeaderOvrRow : public CADFOverviewRow {
    DECLARE_DYNCREATE(CADFHeaderOvrRow)

public:
    CADFHeaderOvrRow();
};

class CADFHeaderMemberOvrDetRow : public CADFOverviewRow {
    DECLARE_DYNCREATE(CADFHeaderMemberOvrDetRow)

public:
    CADFHeaderMemberOvrDetRow();
};

class CADFLoopMemberOvrDetRow : public CADFOverviewRow {
    DECLARE_DYNCREATE(CADFLoopMemberOvrDetRow)

public:
    CADFLoopMemberOvrDetRow();
};

class CADFRecordMemberOvrDetRow : public CADFOverviewRow {
    DECLARE_DYNCREATE(CADFRecordMemberOvrDetRow)

public:
    CADFRecordMemberOvrDetRow();
};

class CADFStructureMemberOvrDetRow : public CADFOverviewRow {
    DECLARE_DYNCREATE(CADFStructureMemberOvrDetRow)

public:
    CADFStructureMemberOvrDetRow();
};
