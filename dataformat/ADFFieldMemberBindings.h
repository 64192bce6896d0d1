// The columns of a record's or a structure's member grid: dictionary, owner and sequence (the member's
// key), type, structure or field name, occurs, occurs depending, the field's data type and length and the
// description of the structure or field.
#pragma once

#include "dataformat/ADFMemberRows.h"

#include <array>

namespace adf {

inline constexpr std::array<MemberItemBinding, 10> kFieldMemberBindings{{
    {0, 0}, {0, 1}, {0, 2}, {0, 4}, {0, 3}, {0, 5}, {0, 6}, {2, 3}, {2, 4}, {1, 2},
}};

} // namespace adf
