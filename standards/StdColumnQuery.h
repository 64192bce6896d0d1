// Reads one column of the rows of an object kind that a few bound conditions select, through a query of the
// kind on the system: the data element ids a member cell offers, the code lists of the system, whether a
// code list exists.
#pragma once

#include "platform/base/Types.h"

#include <string>
#include <vector>

class CEDILogicalDB;

struct ColumnCondition {
    int column;
    const char* sqlOperator; // " = ", " <> "
    std::string value;       // bound, never statement text
};

// Appends the column's text of every row found to values; FALSE when the query could not run.
BOOL ReadQueryColumn(CEDILogicalDB* system, int kind, int column, const std::vector<ColumnCondition>& conditions,
                     std::vector<std::string>& values);
