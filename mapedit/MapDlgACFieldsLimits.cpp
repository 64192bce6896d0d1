/*
 * Judges entry lengths, tells numeric data types from text and picks free entry numbers, using
 * nothing but its arguments.
 */
#include "mapedit/MapDlgACFieldsLimits.h"

#include <algorithm>
#include <array>

namespace acfields {

int FieldMaxLength(LONG fieldLength) {
    // The minimum is taken as LONG before narrowing: 50 gives 35, 20 stays 20.
    return int(std::min<LONG>(fieldLength, kMaxTotalLength));
}

bool IsNumericDataType(const std::string& dataType) {
    if (dataType.empty() || (dataType[0] != 'B' && dataType[0] != 'I' && dataType[0] != 'P'))
        return false;
    // Identifiers, values and passwords are text however they start.
    static constexpr std::array<const char*, 5> kTextTypes = {"ID", "IV", "IR", "IS", "PW"};
    // The whole type is compared, so "ID" is text while "I" stays numeric.
    return std::none_of(kTextTypes.begin(), kTextTypes.end(),
                        [&](const char* type) { return dataType == type; });
}

LengthRefusal CheckLengths(const std::vector<EntryLength>& entries) {
    long total = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].length > entries[i].maximum)
            return {kLengthTooLong, i};
        if (entries[i].length < 1)
            return {kLengthNotPositive, i};
        total += entries[i].length;
    }
    // The total belongs to no single entry, so the index is the entry count. Lengths 20 and 15
    // pass; 20 and 16 are refused.
    return total > kMaxTotalLength ? LengthRefusal{kTotalTooLong, entries.size()} : LengthRefusal{};
}

int SmallestFreeUniqueId(const std::vector<LONG>& used) {
    std::array<bool, kMaxEntries> taken{};
    for (LONG id : used)
        if (id >= 0 && id < kMaxEntries)
            taken[std::size_t(id)] = true;
    // With 0, 1 and 3 taken the result is 2.
    const auto free = std::find(taken.begin(), taken.end(), false);
    return free == taken.end() ? -1 : int(free - taken.begin());
}

} // namespace acfields
