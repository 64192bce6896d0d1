// ImportEntry: one record that a member import found in the file and may import: its name (for member and
// detail records the name of the parent they belong to), the item a member or detail names, where the
// record starts, whether it was imported, and for data-format items and members the kind of item.
#pragma once

#include "platform/base/Types.h"

#include <string>
#include <vector>

struct ImportEntry {
    std::string name;
    std::string childName;
    ULONGLONG offset = 0;
    BOOL done = FALSE;
    int memberKind = 0;
};

using ImportEntries = std::vector<ImportEntry>;
