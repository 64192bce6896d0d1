// The fields that tie the records of an import root's object group to the root, derived once from the
// object registry for every kind that can be the root of an import: a record an export writes as part of
// a root (its details, members, commands, rows) holds the root's key, or the value of the root's field
// through which the export reached it, in the fields the registry's relations link to it. A record that
// holds another value there belongs to another object, whatever its names.
#pragma once

#include <unordered_map>
#include <vector>

// A field of a record that holds the value of a field of the root's record, both numbered as
// CEIFormat::GetRecordValue numbers them.
struct KeyTie {
    int recordField;
    int rootField;
    // How the record's field is named: its column, and its keyword in the file.
    const char* column;
    const char* keyword;
};

// The ways a record of one kind is tied to the root (one per path an export takes to it): the record is
// the root's when it holds every tie of at least one of them. An alternative without ties takes any record.
using KeyTieAlternatives = std::vector<std::vector<KeyTie>>;

// By record type as reading a file classifies it. A kind an export may write untied to the root (an object
// it refers to by a value the root does not hold, comments) is not listed. The root's own kind is listed
// only when an export may write another object of it (an alternative without ties when that object may be
// any one).
using RootKeyTies = std::unordered_map<int, KeyTieAlternatives>;

// The ties of a root kind's group; empty for a kind that is no import root.
const RootKeyTies& KeyTiesOfRoot(int rootType);
