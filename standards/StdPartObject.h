// CStdPartObject: the stored object of a segment or data element, a part of one standard dictionary whose
// member rows (element rows or composite members) and position notes live under its key. It lists its notes
// and deletes its members with one statement per member table, bound to its key.
#pragma once

#include "editor/MemberOwnerObject.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class CStdPartObject : public CMemberOwnerObject {
    DECLARE_DYNAMIC(CStdPartObject)

public:
    // The stored query "Find" of the notes kind, restricted to this object's notes. The dictionary and id
    // reach the statement as bound values: an identifier may hold a quote.
    BOOL GetStandardNotes(std::vector<std::unique_ptr<CQuery>>& queries) override;
    // With withSelf set, deletes every member and note row of the current row's key.
    BOOL DeleteMemberRows(BOOL withSelf, BOOL& keepRow) override;

    // The dictionary the editor works in: it follows the General page's dictionary choice and is the
    // dictionary that member rows inserted on the Details page get.
    const std::string& GetWorkingDictionary() const { return m_workingDictionary; }
    void SetWorkingDictionary(std::string dictionary) { m_workingDictionary = std::move(dictionary); }

protected:
    // The kind of this object's notes (segment or composite notes).
    virtual int GetNotesKind() const = 0;

private:
    std::string m_workingDictionary;
};
