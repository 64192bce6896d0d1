// The envelope types that have envelope profiles, and where a usage finds the profiles of each: the usages
// relate to the profile kinds in the order E, I, T, U, X, every second relation from the first one.
#pragma once

#include "platform/base/Types.h"

#include <string>

class CEDILogicalDB;

// The usage's relation to the profiles of the type, counted from firstRelation (the E profiles); -1 when
// the type has no envelope profiles ("L", "0", blank, empty, anything else).
int EnvelopeProfileRelation(const std::string& type, int firstRelation);

// The envelope type of the standard the map is built on: the map header names the standard dictionary, the
// dictionary names the envelope type. One SELECT, the map's name bound. Empty when the map, its standard or
// the dictionary is not found; FALSE when the query cannot run.
BOOL ReadMapEnvelopeType(CEDILogicalDB* system, const std::string& map, std::string& type);
