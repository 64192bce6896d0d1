// CADFOwnerObject: what the four owners of member rows (formats, loops, records and structures) share. Their
// own member rows go with them when they are deleted or renamed, the rows of other owners that name them go
// or follow as well, and an import that replaces an owner clears its stored member rows in the very save
// that writes the imported ones, so a failed import leaves the old rows in place.
#pragma once

#include "core/EDIObject.h"

struct ADFNesting;
#include <span>
#include <string>

class CADFOwnerObject : public CEDIObject {
    DECLARE_DYNAMIC(CADFOwnerObject)

public:
    // Delete and rename: the base, then the rows that name the owner, then the owner's own member rows.
    BOOL DeleteRecord() override;
    BOOL RenameRecord(CEDIObRow* oldRow, CEDIObRow* newRow) override;
    // With the flag, the owner's stored member rows are cleared when its row is next saved.
    BOOL DeleteMemberRows(BOOL withSelf, BOOL& keepRow) override;
    // Clears the member rows asked for, in one statement, before the row's members are written.
    BOOL CheckChildSave(CEDIObRow* row) override;
    BOOL CommitRows() override;
    // A row that goes takes its request to clear the stored member rows with it.
    void DetachRow(CEDIObRow* row) override;

    struct OwnerKind {
        int memberKind;                       // the kind of its member rows
        int nameField;                        // its name field
        int ownMembersRelation;               // the relation of its own member rows
        std::span<const int> namingRelations; // relations to the rows that name it
    };

protected:
    explicit CADFOwnerObject(const OwnerKind& kind) : m_kind(kind) {}

    // The row check of the kinds that nest (loops, structures): not while importing; a changed name unless
    // a replace-existing mode is set; the circular check in every mode.
    BOOL ValidateNestingRow(CEDIObRow* row, const ADFNesting& nesting);

private:
    BOOL ClearStoredMembers();

    const OwnerKind& m_kind;
    // The row whose stored member rows the next save clears, and its key as it was asked for.
    CEDIObRow* m_pClearedRow = nullptr;
    std::string m_strClearedDictionary;
    std::string m_strClearedName;
};
