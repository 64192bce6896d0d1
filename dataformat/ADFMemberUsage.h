// The where-used statement of the data formats: the owners (formats, loops, records or structures) that have
// a member row naming a given loop, record, structure or field of a dictionary. The statement's table and
// column names come only from the fixed list of owner and member combinations below; the dictionary and the
// member name are bound to it as values.
#pragma once

#include <memory>
#include <string>

class CActionQuery;
class CEDILogicalDB;

enum class ADFMemberUsage {
    LoopInFormats,
    LoopInLoops,
    RecordInFormats,
    RecordInLoops,
    StructureInRecords,
    StructureInStructures,
    FieldInRecords,
    FieldInStructures
};

// A statement of the owner's kind opened on the system, ready to run with CQuery::Execute; its rows are the
// owners' records with all their columns up to the last one the select list names. nullptr when the system,
// the dictionary or the name is missing or the statement cannot be opened or set.
std::unique_ptr<CActionQuery> QueryADFMemberUsage(ADFMemberUsage usage, CEDILogicalDB* system,
                                                  const std::string& dictionary,
                                                  const std::string& memberName);
