// The stored rows that the members of one owner reference through one member type (the loops, records,
// structures or fields they name), read in one statement: the referenced table filtered by the owner's
// dictionary and by the names of the owner's members of that type, every value bound. A member grid loads
// with a statement per member type instead of one per member.
#pragma once

#include "platform/base/Types.h"

#include <memory>
#include <string>
#include <unordered_map>

class CEDIObject;
class CEDIObRow;
struct MemberTypeEntry;

class CADFReferencedRows {
public:
    CADFReferencedRows();
    ~CADFReferencedRows();
    CADFReferencedRows(const CADFReferencedRows&) = delete;
    CADFReferencedRows& operator=(const CADFReferencedRows&) = delete;

    // Reads the rows that the stored members of the owner (rows of `members`, whose owner-name field holds
    // the owner row's `ownerNameField`) of the type name. FALSE when the statement failed; the recordset has
    // reported why.
    BOOL Read(CEDIObject& members, const CEDIObRow& owner, int ownerNameField, const MemberTypeEntry& type);
    // The row read under the name; nullptr when none is stored.
    const CEDIObRow* Find(const std::string& name) const;

private:
    std::unique_ptr<CEDIObject> m_reader; // owns the rows read
    std::unordered_map<std::string, const CEDIObRow*> m_byName;
};
