// Carries a delete or a rename of an object's current row into the rows that some of its relations hold:
// each relation's child is opened for the current row with the action, and every record in it is deleted
// or renamed, so that the object's save deletes them or gives them the new key with it.
#pragma once

#include "platform/base/Types.h"

#include <span>

class CEDIObject;
class CEDIObRow;

// FALSE at the first relation that cannot be opened or processed (a record held by another user: 11661).
BOOL DeleteThroughRelations(CEDIObject& object, std::span<const int> relations);
BOOL RenameThroughRelations(CEDIObject& object, std::span<const int> relations, CEDIObRow* oldRow,
                            CEDIObRow* newRow);
