// Reads stored records of a kind through a stored object of its own, filtered by fields equal to texts that
// are bound as parameters: the name counts, the member walks and the record identifiers of the data-format
// objects read this way.
#pragma once

#include "platform/base/Types.h"

#include <functional>
#include <string>
#include <vector>

class CEDIObRow;
struct EDIObjectContext;

// Calls onRow for each record whose filter fields hold the values, with the selected fields read (all for
// none), in key order. FALSE when the records cannot be read; the recordset has reported why.
BOOL ReadStoredRows(EDIObjectContext* context, int kind, const std::vector<int>& filterFields,
                    const std::vector<std::string>& values, const std::vector<int>& selectFields,
                    const std::function<void(const CEDIObRow&)>& onRow);
