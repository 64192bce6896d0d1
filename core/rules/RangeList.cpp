/*
 * Counts the usable pairs once and searches them in order; the bounds are not copied, so they must
 * outlive the list.
 */
#include "core/rules/RangeList.h"

RangeList::RangeList(std::span<const int> bounds) : m_bounds(bounds) {
    // An odd bound left at the end forms no pair and is ignored.
    while (2 * m_count + 1 < bounds.size() &&
           !(bounds[2 * m_count] == kEndLow && bounds[2 * m_count + 1] == kEndHigh))
        ++m_count;
}

bool RangeList::Contains(std::int64_t number) const {
    for (std::size_t range = 0; range < m_count; ++range)
        if (number >= Low(range) && number <= High(range))
            return true;
    return false;
}
