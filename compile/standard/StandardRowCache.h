// The member, note and data element rows of one dictionary, read in one statement per table and kept, so
// that a standard transaction's compile answers its member and element requests from memory instead of a
// query per segment and per element.
#pragma once

#include "platform/base/Types.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class CEDILogicalDB;

struct StandardMemberRow {
    std::string element;
    std::int16_t position = 0;
    char requirement = ' ';
    std::int16_t maximumUse = 0;
};

struct StandardNoteRow {
    char relation = ' ';
    std::int16_t positions[5] = {};
};

// The members of a segment or composite in position order, and its "N" notes in their order.
struct StandardMemberList {
    std::vector<StandardMemberRow> members;
    std::vector<StandardNoteRow> notes;
};

struct StandardElementRow {
    std::string id;
    std::string description;
    std::string dataType;
    std::int16_t minimum = 0;
    std::int16_t maximum = 0;
    std::string codeList;
};

class CEDIObSet;

// The current row of a member query (EDISTDSGD, EDISTDDED), a note query (EDISTDSGN, EDISTDCDN) and a data
// element query (EDISTDDEH); false, after a message naming the row, the column and the number, when a stored
// number does not fit its 16-bit field.
bool ReadMemberRow(CEDIObSet& set, StandardMemberRow& row);
bool ReadNoteRow(CEDIObSet& set, StandardNoteRow& note);
bool ReadElementRow(CEDIObSet& set, StandardElementRow& row);

// The member and note rows of segments and composites by owner, and data element rows by ID.
struct StandardRowLists {
    using Lists = std::unordered_map<std::string, StandardMemberList>;

    // The list of the segment or composite; an empty one for an owner without rows.
    const StandardMemberList& Members(bool composite, const std::string& owner) const;
    // The element's row, or null.
    const StandardElementRow* Element(const std::string& id) const;
    void Clear();

    Lists segments;
    Lists composites;
    std::unordered_map<std::string, StandardElementRow> elements;
};

class CStandardRowCache {
public:
    // Reads the rows of the dictionary; FALSE when a read fails or a row is refused (the cache is then
    // empty).
    BOOL Load(CEDILogicalDB& system, const std::string& dictionary);
    bool Holds(const std::string& dictionary) const { return m_loaded && dictionary == m_dictionary; }

    const StandardMemberList& Members(bool composite, const std::string& owner) const {
        return m_rows.Members(composite, owner);
    }
    const StandardElementRow* Element(const std::string& id) const { return m_rows.Element(id); }

private:
    using Lists = StandardRowLists::Lists;
    BOOL ReadMembers(CEDILogicalDB& system, int objectType, Lists& lists);
    BOOL ReadNotes(CEDILogicalDB& system, int objectType, Lists& lists);
    BOOL ReadElements(CEDILogicalDB& system);

    bool m_loaded = false;
    std::string m_dictionary;
    std::string m_noteType = "N";
    StandardRowLists m_rows;
};
