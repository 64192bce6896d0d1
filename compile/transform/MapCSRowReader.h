// Reading the map's definition tables for the compile: the records of one child relation of a row, each
// read into one reused row, and the column values as numbers or texts.
#pragma once

#include "platform/base/Types.h"

#include <functional>
#include <string>
#include <vector>

class CEDIObRow;

// Opens the relation of `owner`, hands every record to `each` in the relation's order and deletes the child
// object again. FALSE when the relation cannot be opened or read, or when `each` answers FALSE (reading
// stops there). The records bring only `fields` (every field when it is empty; the row holds no other
// value): the compile reads a few of a wide table's columns, and every other one would be fetched and
// converted for each of thousands of rows.
BOOL ReadRelationRows(CEDIObRow& owner, int relation, const std::vector<int>& fields,
                      const std::function<BOOL(CEDIObRow&)>& each);

// The column's value as a number; `fallback` when the row has none or it is not a number.
LONG RowNumber(const CEDIObRow& row, int field, LONG fallback = -1);
// The column's value as a text; empty when the row has none.
std::string RowString(const CEDIObRow& row, int field);
