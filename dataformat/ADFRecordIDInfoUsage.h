// Where a record-ID info is used: the formats, loops and records of every dictionary that name it, one
// statement per kind. The name is bound to the statement as a value (a name may hold any character).
#pragma once

#include <memory>
#include <string>
#include <vector>

class CEDILogicalDB;
class CQuery;

// Appends the three statements, formats first, opened on the system and ready to run; FALSE (nothing
// appended) when the name is empty or a statement cannot be opened or set.
bool QueryRecordIDInfoUsages(CEDILogicalDB* system, const std::string& recordIdInfo,
                             std::vector<std::unique_ptr<CQuery>>& queries);
