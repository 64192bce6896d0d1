// A system with a few stored objects of every kind, for tests that walk what the program offers over all
// of them: the fixtures' coherent standards, formats, maps and partners, then one generated row for each
// object type the registry knows.
#pragma once

#include <string>

class CDatabase;

// Writes the objects into the system open on db, its tables under qualifier and the configuration's (reached
// through the configuration data source) under configQualifier; postgres: the literals of that driver.
void WriteObjectsOfEveryKind(CDatabase& db, const std::string& qualifier, const std::string& configQualifier,
                             bool postgres);
