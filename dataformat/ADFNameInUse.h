// The one name space of a dictionary: loops, records, structures, fields and formats of a dictionary may not
// share a name, nor take the dictionary's own name.
#pragma once

#include "platform/base/Types.h"

#include <string>

class CEDILogicalDB;
class CEDIObRow;

// TRUE when the name is free in the dictionary; FALSE after reporting where it is used (16300), and
// FALSE without a message of its own when an argument is missing or a statement cannot run.
BOOL IsADFNameInUse(const std::string& dictionary, const std::string& name, CEDILogicalDB* system);

// The same check for a row whose dictionary or name field was changed; TRUE for a row with neither changed.
BOOL CheckChangedADFName(CEDIObRow* row, int nameField, CEDILogicalDB* system);
