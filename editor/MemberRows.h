// The member rows of an owning object: the records its copied part relations hold under its key (what Copy
// copies: a standard dictionary's transactions, segments, elements, details and notes; a code list's
// entries), and those of the relations a kind adds (a trading partner's usages and rules). Our schema has no
// cascades, so deleting or renaming the owner reaches them here, one statement per relation for all of its
// records, the key values bound.
#pragma once

#include "platform/base/Types.h"

#include <initializer_list>
#include <string>
#include <vector>

class CEDIObject;
class CEDIObRow;
struct RelationDesc;

class CMemberRows {
public:
    // The owner's key texts, one per key link of a member relation, taken from a row of the owner.
    using KeyTexts = std::vector<std::vector<std::string>>;

    explicit CMemberRows(CEDIObject& owner);
    // Only the relations given, each keyed by its links from the owner's fields (rows the owner reaches
    // through a relation of another kind).
    CMemberRows(CEDIObject& owner, std::initializer_list<const RelationDesc*> relations);

    // Members the owner's relations do not reach directly (rows held under a member's key), keyed by the
    // relation's links from the owner's fields.
    void Add(const RelationDesc& relation) { m_relations.push_back(&relation); }
    // Leaves the rows of the child kind alone (a kind whose rows it shares, or keeps, in this action).
    void Drop(int childType);

    KeyTexts KeysOf(const CEDIObRow* row) const;
    // FALSE after reporting 11661 when a member record of a kind that is locked (a transaction, segment or
    // element) is held by anyone, and FALSE when the members cannot be read.
    BOOL CheckNoneHeld(const KeyTexts& keys);
    BOOL DeleteAll(const KeyTexts& keys);
    // Gives every member the new key.
    BOOL Rekey(const KeyTexts& oldKeys, const KeyTexts& newKeys);

private:
    std::vector<const RelationDesc*> m_relations;
    CEDIObject& m_owner;
};
