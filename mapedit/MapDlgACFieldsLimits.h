// The limits of a map's application control fields: how many there may be, how long each may be and how
// long all of them together, and the numbers a new entry takes. Apart from the dialog so that the rules can
// be judged without one.
#pragma once

#include "platform/base/Types.h"

#include <cstddef>
#include <string>
#include <vector>

namespace acfields {

inline constexpr int kMaxEntries = 8;
inline constexpr int kMaxTotalLength = 35;
inline constexpr int kLiteralMaxLength = 11;
inline constexpr int kVariableMaxLength = 35;
// A numeric field dropped without a length gets this one.
inline constexpr int kNumericLength = 10;

inline constexpr UINT kTooMany = 15721;
inline constexpr UINT kFieldGone = 15722;
inline constexpr UINT kLoadFailed = 15723;
inline constexpr UINT kLengthTooLong = 15724;
inline constexpr UINT kTotalTooLong = 15725;
inline constexpr UINT kTooManyStored = 15726;
inline constexpr UINT kDeleteNeedsSelection = 15727;
inline constexpr UINT kEditNeedsSelection = 15728;
inline constexpr UINT kLengthNotPositive = 15729;
inline constexpr UINT kInitFailed = 15761;

// A field's longest entry: its definition's length, but never more than all entries may have together.
int FieldMaxLength(LONG fieldLength);
// Binary, integer and packed fields count as numbers, except the types that only start like one.
bool IsNumericDataType(const std::string& dataType);

struct EntryLength {
    int length;
    int maximum;
};
// The first refusal of the lengths in entry order: a length above its maximum (15724) or below 1 (15729),
// then a total above 35 (15725); message 0 when every length passes. `entry` names the refused one.
struct LengthRefusal {
    UINT message = 0;
    std::size_t entry = 0;
};
LengthRefusal CheckLengths(const std::vector<EntryLength>& entries);

// The smallest of 0-7 that no entry uses (-1 when all are taken); a stored number outside 0-7 takes none
// of them.
int SmallestFreeUniqueId(const std::vector<LONG>& used);

} // namespace acfields
