// The object types that reading gives the record codes of an export/import file.
#pragma once

#include <string_view>

// The first object-registry entry (in registry order) whose export record id has these characters 2-3;
// -1 when none has.
int TypeOfRecordId(std::string_view characters23);
// The object type of a profile record's PROFID value, compared exactly; -1 for any other value.
int TypeOfProfileId(std::string_view profileId);
// The PROFID value a profile kind writes; empty for a type that has none.
std::string_view ProfileIdOfType(int objectType);
