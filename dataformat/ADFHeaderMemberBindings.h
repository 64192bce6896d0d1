// The columns of a format's member grid: dictionary, format and sequence (the member's key), type, loop or
// record name, area, max use, infinite, the record's ID and the description of the loop or record.
#pragma once

#include "dataformat/ADFMemberRows.h"

#include <array>

namespace adf {

inline constexpr std::array<MemberItemBinding, 10> kHeaderMemberBindings{{
    {0, 0}, {0, 1}, {0, 2}, {0, 4}, {0, 3}, {0, 5}, {0, 6}, {0, 7}, {2, 4}, {1, 3},
}};

} // namespace adf
