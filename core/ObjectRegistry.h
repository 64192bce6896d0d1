// The object registry: for every object type the stored object as editors, validation and export files
// see it: level, fields, export order, related types, child relations, names and export record id.
#pragma once

#include "core/FieldMap.h"
#include "platform/base/Types.h"

#include <span>
#include <string>

// Object levels.
inline constexpr int OBJECT_LEVEL_HEADER = 0x1;         // an object with a key of its own
inline constexpr int OBJECT_LEVEL_DETAIL = 0x2;         // detail rows of a header
inline constexpr int OBJECT_LEVEL_COMMENT = 0x4;        // comment rows
inline constexpr int OBJECT_LEVEL_NOT_IMPORTED = 0x200; // not imported from an export file

// Relation flags.
inline constexpr int RELATION_SELF = 0x1;      // child rows found with the parent's own link key values
inline constexpr int RELATION_PART = 0x2;      // child rows belong to the parent row
inline constexpr int RELATION_BROWSE = 0x4;    // opened for browsing (or export) when no operation is given
inline constexpr int RELATION_REFERENCE = 0x8; // a separately named object the parent row refers to
inline constexpr int RELATION_EXPORT_FIRST = 0x40;
inline constexpr int RELATION_NO_DELETE_PASS = 0x200; // a parent's delete mark is not passed to the children
inline constexpr int RELATION_COPIED = 0x400;
inline constexpr int RELATION_EXPORT_IF_INCLUDED = 0x800;
inline constexpr int RELATION_DEPENDENTS_FIRST = 0x1000;
inline constexpr int RELATION_EXPORT_RELATED_ONLY = 0x2000;
inline constexpr int RELATION_NO_CHILD_EXPORT = 0x4000;
inline constexpr int RELATION_REFERRED_BEFORE_ROW = 0x8000;
inline constexpr int RELATION_NO_DELETE_PASS_REFERENCE = 0x100000; // the same, on reference relations

// Parent fields of a key link whose value the caller that opens the relation supplies.
inline constexpr int KEY_FROM_CALLER = -2;
inline constexpr int KEY_FROM_CALLER_ALT = -3;

struct KeyLink {
    int parentField;                // a parent field index, or KEY_FROM_CALLER / KEY_FROM_CALLER_ALT
    int childField;                 // the child field that is filtered
    int constantType = 0;           // 3 when a constant is given
    const char* constant = nullptr; // a fixed filter value
};

struct SortKey {
    int field;
    int direction;
};

struct RelationDesc {
    int childType;
    int flags; // RELATION_*
    std::span<const KeyLink> keyMap = {};
    std::span<const int> selectFields = {}; // empty: all fields
    std::span<const SortKey> sort = {};
};

struct ObjDesc {
    int level; // OBJECT_LEVEL_*
    std::span<const FieldMapEntry> fields;
    std::span<const int> exportOrder;  // empty: the kind has no export order
    std::span<const int> relatedTypes; // empty: none
    std::span<const RelationDesc> relations;
    const char* shortName;      // nullptr: none
    UINT displayNameId;         // string id of the kind's display name, 0: none
    const char* exportRecordId; // three characters, nullptr: none
};

struct ObjectRegistryEntry {
    int objectType;
    const ObjDesc* desc;
};

// Every entry in registry order (the end marker is not part of the span).
std::span<const ObjectRegistryEntry> ObjectRegistry();

// The descriptor of the first entry with that object type, or nullptr when the registry has none.
const ObjDesc* FindObjDesc(int objectType);

// The display name of an object type (the string-table text of its display-name id); empty when none.
std::string GetObjectDisplayName(int objectType);

// The key fields of an object: the fields whose column is a key column of its table, in the order of
// the table's key columns. Empty when either registry has no entry for the type.
std::span<const int> GetKeyFields(int objectType);
