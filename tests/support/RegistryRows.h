// Fixture rows made from the table registry alone: one row of an object type's table with a value in every
// column (but the lock and last-update stamps), each value of the column's type and within its length, keys
// telling the object types that share a table apart. The generic value is brought within the field's rules
// where a rule names what it takes (values, a range, a character set); a column whose value means more than
// its rules say (a code, a flag byte, a row it belongs to) takes it from the small table of valid values.
#pragma once

#include <string>

struct RegistryRow {
    std::string table;   // unqualified
    std::string columns; // "A, B, ..."
    std::string values;  // "(...)" as SQL literals of the driver
};

// The generated row of the object type's table; empty table when the registry has none.
RegistryRow MakeRegistryRow(int objectType, bool postgres);
