// What every run of a query decides from its query type: which system it reads and which rows it skips.
#pragma once

#include "core/EDIObSet.h"
#include "core/TypedValueRep.h"

namespace query_rules {
// Code lists and the two kinds of translation table share one table whose one-byte FLAGS column (column
// 2) marks rows that are not listed.
inline constexpr int kFlagsColumn = 2;
inline constexpr BYTE kUnlistedRow = 0x20;

// Client configuration tables: their queries run on the configuration database.
inline bool IsConfigurationType(int type) {
    return type == 0 || type == 1 || (type >= 3 && type <= 7);
}

inline bool HasFlagsColumn(int type) {
    return type == 304 || type == 508 || type == 509;
}

// The set's current row is marked not to be listed.
inline bool IsUnlistedRow(int type, CEDIObSet* set) {
    if (!HasFlagsColumn(type))
        return false;
    const TypedBytes& flags = tv::Bytes(set->GetColumnValue(kFlagsColumn));
    return !flags.empty() && (flags[0] & kUnlistedRow) != 0;
}
} // namespace query_rules
