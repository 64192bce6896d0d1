// KeyTieCheck: the records of an import root's object group checked against the root they are written
// with, by the ties the object registry gives (RootKeyTies): each record of a tied kind holds the root's
// values in its tied fields, and another object of the root's kind stands in the group only where an export
// may write one.
#pragma once

#include "exchange/GroupCheck.h"
#include "exchange/RootKeyTies.h"

#include <string>
#include <unordered_map>

class KeyTieCheck {
public:
    // furtherRoots: the group may hold further objects of the root's kind, of which the import takes only
    // the first.
    KeyTieCheck(GroupValueReader read, int rootType, std::string rootLine, bool furtherRoots);

    // Reads the root record's values the ties compare with; FALSE after a report.
    BOOL ReadRoot();
    // Checks a record of the group other than the root's; FALSE after a failed read (reported).
    BOOL Visit(int type, const std::string& line, GroupRefusal& refusal);

private:
    GroupValueReader m_read;
    int m_nRootType;
    std::string m_rootLine;
    bool m_bFurtherRoots;
    const RootKeyTies& m_ties;
    // The root's values by field.
    std::unordered_map<int, std::string> m_rootValues;
};
