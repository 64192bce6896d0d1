/*
 * Turns chosen lengths into a pair that fits one record.
 */
#include "standards/XLationLengths.h"

#include <algorithm>

XLationLengths ChooseXLationLengths(const XLationTableKind& kind, int first, int second) {
    XLationLengths lengths;
    lengths.first = std::clamp(first, 1, kind.firstLengthLimit);
    // With 68 characters and a first length of 40, 28 remain: a chosen 35 becomes 28.
    const int room = kXLationRecordLength - lengths.first;
    lengths.second = kind.codeList ? std::min(room, kind.secondLengthLimit)
                                   : std::min(std::clamp(second, 1, kind.secondLengthLimit), room);
    return lengths;
}
