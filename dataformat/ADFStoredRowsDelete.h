// Deletes the stored rows of one kind that match a key in one statement, through a temporary object of
// the kind on the system of the object that asks: the values are bound as text, never written into the
// statement.
#pragma once

#include "platform/base/Types.h"

#include <string>
#include <vector>

class CEDIObject;

// `fields` are the kind's field numbers, `values` their texts, in the same order. FALSE when the object
// cannot be created or the statement fails; a memory exception while filtering is retried on Retry.
BOOL DeleteStoredRows(CEDIObject& asking, int kind, const std::vector<int>& fields,
                      const std::vector<const std::string*>& values);
