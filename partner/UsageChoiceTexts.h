// The names a usage page lists from one of the usage's relations (validation tables, envelope and security
// profiles), and merging names into a sorted list that may hold some of them already.
#pragma once

#include "platform/base/Types.h"

#include <string>
#include <vector>

class CComboBox;
class CEDIObRow;

// Column 0 of every row of the usage's relation, in order, read as a stream. FALSE when the rows cannot be
// read (the object layer has reported it).
BOOL ReadRelationNames(CEDIObRow* usage, int relation, std::vector<std::string>& names);
// Adds each text the list does not hold yet, once; a set of the listed texts keeps long lists linear.
BOOL AddUnlistedTexts(CComboBox& combo, const std::vector<std::string>& texts);
