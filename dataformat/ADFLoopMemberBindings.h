// The columns of a loop's member grid: dictionary, loop and sequence (the member's key), type, loop or
// record name, max use, infinite, the record's ID and the description of the loop or record.
#pragma once

#include "dataformat/ADFMemberRows.h"

#include <array>

namespace adf {

inline constexpr std::array<MemberItemBinding, 9> kLoopMemberBindings{{
    {0, 0}, {0, 1}, {0, 2}, {0, 4}, {0, 3}, {0, 5}, {0, 6}, {2, 4}, {1, 3},
}};

} // namespace adf
