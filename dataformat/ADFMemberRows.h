// The rows of the member grids on the Details pages of formats, loops, records and structures. Each join
// row holds the member row in section 0 (owned, deleted with the grid row) and, by the member's type, the
// first row of the loop or structure (section 1) or of the record or field (section 2) that the member
// names, so that the grid shows the referenced object's description, record ID, data type and length beside
// the member's own columns. The referenced rows are never owned and never deleted with the grid row.
#pragma once

#include "editor/EDIJoinRow.h"

#include <string>

class CEDIObRow;

// For one data item: the section and the field of that section's row it shows.
struct MemberItemBinding {
    int section;
    int field;
};

// For one member type: the member kind's relation to the referenced kind, the section and data item that
// show it, the referenced kind's description field, its two key fields (dictionary, name) and its kind.
struct MemberTypeEntry {
    const char* type;
    int relation;
    int section;
    int item;
    int field;
    int firstKeyField;
    int secondKeyField;
    int objectType;
};

class CADFMemberRow : public CEDIJoinRow {
    DECLARE_DYNCREATE(CADFMemberRow)

public:
    CADFMemberRow() = default;
    CADFMemberRow(int sectionCount, int itemCount, const CRuntimeClass* sectionClass,
                  const CRuntimeClass* itemClass);

    // Section 0 takes the member row (owned, deleted with the grid row), the other sections are emptied and
    // every data item is bound by the binding table.
    BOOL Bind(CEDIObRow* member);

    int GetKeyItemCount() const { return m_nKeyItemCount; }
    // nullptr for an item the row does not have.
    const MemberItemBinding* GetItemBinding(int item) const;

protected:
    int m_nSectionCount = 0;
    int m_nItemCount = 0;
    int m_nKeyItemCount = -1;
    const MemberItemBinding* m_pItemBindings = nullptr; // m_nItemCount rows
};

class CADFMultiSectionMemberRow : public CADFMemberRow {
    DECLARE_DYNCREATE(CADFMultiSectionMemberRow)

public:
    static constexpr int kTypeCount = 2;

    CADFMultiSectionMemberRow() = default;
    CADFMultiSectionMemberRow(int sectionCount, int itemCount, const CRuntimeClass* sectionClass,
                              const CRuntimeClass* itemClass);

    // The base binding, then the referenced row of the member's type, read beforehand by the table together
    // with those of the other members (nullptr: none is stored; another type shows none): the member's
    // child object of its type's relation gets a copy of that row, as its own read would have left it,
    // without a statement of its own.
    BOOL BindWithReadRow(CEDIObRow* member, const CEDIObRow* stored);
    // Opens an editor on the object the member references.
    virtual BOOL OpenReferencedObject(CEDIObRow* member);

    // After the member's type or name changed: lets go of the referenced row shown so far, then reads the
    // referenced object of the member's type, creating its row when none is stored; a new row takes the
    // owner's dictionary (and record-ID info for loops and records) and the member's name. `created` tells
    // whether a row was made. FALSE when the connection or the read failed.
    BOOL BindReferencedObject(const CEDIObRow* owner, BOOL& created);

    // The type-table row of a type text (exact, case counts); nullptr for another text.
    const MemberTypeEntry* FindType(const std::string& type) const;
    // The referenced row shown for the member's type; nullptr when there is none.
    CEDIObRow* GetReferencedRow() const;

    int GetTypeItem() const { return m_nTypeItem; }
    const MemberTypeEntry* GetTypeTable() const { return m_pTypeTable; }
    int GetTypeField() const { return m_nTypeField; }
    int GetDictionaryField() const { return m_nDictionaryField; }
    int GetNameField() const { return m_nNameField; }

protected:
    // Each detail row's binding and type tables, with the member fields and the type item they share.
    void SetTables(const MemberItemBinding* bindings, const MemberTypeEntry* types);

    int m_nTypeField = -1;
    int m_nDictionaryField = -1;
    int m_nNameField = -1;
    int m_nTypeItem = -1;
    const MemberTypeEntry* m_pTypeTable = nullptr; // kTypeCount rows

private:
    // Reads the referenced row of the type, creating it when none is stored, into its section.
    BOOL ReadReferenced(const MemberTypeEntry& entry, CEDIObRow*& row);
    void ReleaseReferenced();
};

class CADFHeaderMemberDetRow : public CADFMultiSectionMemberRow {
    DECLARE_DYNCREATE(CADFHeaderMemberDetRow)

public:
    CADFHeaderMemberDetRow();
};

class CADFLoopMemberDetRow : public CADFMultiSectionMemberRow {
    DECLARE_DYNCREATE(CADFLoopMemberDetRow)

public:
    CADFLoopMemberDetRow();
};

class CADFRecordMemberDetRow : public CADFMultiSectionMemberRow {
    DECLARE_DYNCREATE(CADFRecordMemberDetRow)

public:
    CADFRecordMemberDetRow();
};

class CADFStructureMemberDetRow : public CADFMultiSectionMemberRow {
    DECLARE_DYNCREATE(CADFStructureMemberDetRow)

public:
    CADFStructureMemberDetRow();
};
