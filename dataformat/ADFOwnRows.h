// The element rows that the members of a format's tree name (its loops, records, structures and fields),
// read with one statement per element kind (and per thousand names), the names bound in lists, instead of
// one recordset per member.
// The rows stay here, each a row of its kind's object, as long as this lives.
#pragma once

#include "platform/base/Types.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CEDIObject;
class CEDIObRow;
struct EDIObjectContext;

class CADFOwnRows {
public:
    CADFOwnRows();
    ~CADFOwnRows();
    CADFOwnRows(const CADFOwnRows&) = delete;
    CADFOwnRows& operator=(const CADFOwnRows&) = delete;

    // Notes the element that the member row names through the relation (whose key map links the
    // dictionary, then the name).
    void Add(const CEDIObRow& member, int relation);
    // The elements of the kind are read with these fields only (their rows hold just their values); every
    // field of the other kinds.
    void SelectFields(int kind, std::vector<int> fields);
    // Reads the elements noted. FALSE when a statement failed (its recordset has reported why); what the
    // other statements read stays.
    BOOL Read();
    // The element row of the member through the relation; nullptr when none is stored or it was not read.
    CEDIObRow* Find(const CEDIObRow& member, int relation) const;

private:
    // The elements of one kind wanted from one dictionary.
    struct Group {
        EDIObjectContext* context = nullptr;
        int kind = 0;
        int dictionaryField = 0; // the element's fields the relation fills
        int nameField = 0;
        std::string dictionary;
        std::vector<std::string> names;                   // each once, in the order noted
        std::unordered_map<std::string, CEDIObRow*> rows; // by name: nullptr until read
    };
    // What the member names through the relation: its element's kind, fields, dictionary and name.
    static Group Named(const CEDIObRow& member, int relation, std::string& name);
    static std::string GroupKey(const Group& group);

    std::unordered_map<std::string, Group> m_groups;
    std::unordered_map<int, std::vector<int>> m_selectedFields; // by kind
    std::vector<std::unique_ptr<CEDIObject>> m_readers;         // own the rows read
};
