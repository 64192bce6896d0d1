// CStdMemberJoinTable: what the member grids of standard parts share (a transaction's segment usages, a
// segment's or composite's elements). The table keeps its owner's row, the members' child object and the
// view rows it read; a new member row is made in that child object; an id typed into a member is read in
// capitals; the members' parts open in one editor, stepping from one to the next.
#pragma once

#include "editor/JoinTable.h"

#include <string>
#include <vector>

class CEDIObRow;
class CEDIObject;

class CStdMemberJoinTable : public CEDIJoinTable {
    DECLARE_DYNAMIC(CStdMemberJoinTable)

public:
    ~CStdMemberJoinTable() override;

    // Opens one editor on the parts the rows' members name, stepping from one to the next.
    BOOL EditMembers(const std::vector<UINT>& rows);
    // Deletes every join row and the rows the table read.
    void DeleteAll();

protected:
    // The module named in reports, the object type of the members' parts and the member field that holds
    // a part's id.
    CStdMemberJoinTable(const char* module, int partKind, int memberIdField);

    // The member row of a join row; nullptr when there is none.
    virtual CEDIObRow* GetMemberAt(int i) const = 0;

    // Keeps the owner, the members' child object and the view rows (owned from here on).
    void StartLoad(CEDIObRow* owner, CEDIObject* members, std::vector<CEDIObRow*> viewRows);
    const std::vector<CEDIObRow*>& GetViewRows() const { return m_viewRows; }
    // A new member row, appended with a join row of the class; nullptr when either cannot be made.
    CEDIObRow* AppendNewMember(const CRuntimeClass* rowClass);
    // The id typed into the member, in capitals.
    std::string TypedId(const CEDIObRow* member) const;
    // Stores the id in the member (not yet as a change) and reads the part's header by it (nullptr: the
    // dictionary lacks it). FALSE when it cannot be read.
    BOOL ReadPartHeader(CEDIObRow* member, int headerRelation, int operation, const std::string& id,
                        CEDIObRow*& header);
    // Reports an id the dictionary lacks (the label names the part's kind) and empties it.
    void RefuseMissingPart(CEDIObRow* member, UINT label, const std::string& id);

private:
    const char* const m_module;
    const int m_partKind;
    const int m_memberIdField;
    CEDIObRow* m_pOwner = nullptr;      // the transaction's, segment's or element's row, not owned
    CEDIObject* m_pMembers = nullptr;   // the members' child object, a child of the owner row
    std::vector<CEDIObRow*> m_viewRows; // owned; a looked-up header belongs to its member's child object
};
