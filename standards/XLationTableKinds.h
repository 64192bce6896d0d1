// What tells the three table kinds apart: code lists (304), forward translation tables (508) and reverse
// translation tables (509) share one table of definitions and differ in their entries, in the kinds their
// names must not collide with, in the second field's length and in their messages.
#pragma once

#include "platform/base/Types.h"

#include <array>

struct XLationTableKind {
    int kind;
    int entryKind;
    // The other two kinds, in the order a new name is looked up in them.
    std::array<int, 2> otherKinds;
    // The longest first and second field; a table's record (both fields) has at most 68 characters.
    int firstLengthLimit;
    int secondLengthLimit;
    // A code list derives its second length from the first; translation tables choose both.
    bool codeList;
    // Reported when a system table opens read-only.
    UINT systemTableMessage;
    // The internal error number of a page that cannot lock or unlock its key fields.
    int lockFailureId;
    // A new table's field lengths and number of fields per entry.
    int newFirstLength;
    int newSecondLength;
    long newFieldCount;
};

inline constexpr int kXLationRecordLength = 68;

inline constexpr std::array<XLationTableKind, 3> kXLationTableKinds = {{
    {304, 5400, {508, 509}, 35, 63, true, 15204, 1, 5, 63, 1},
    {508, 5402, {304, 509}, 35, 63, false, 15205, 6, 34, 34, 2},
    {509, 5401, {508, 304}, 35, 35, false, 15205, 7, 34, 34, 2},
}};

// The entry of the kind; the code list's for any other kind.
inline const XLationTableKind& XLationTableKindOf(int kind) {
    for (const XLationTableKind& entry : kXLationTableKinds)
        if (entry.kind == kind)
            return entry;
    return kXLationTableKinds[0];
}
