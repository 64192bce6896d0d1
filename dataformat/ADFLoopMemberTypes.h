// The member types of a loop's member grid: a record (relation 2, shown in section 2) or a loop
// (relation 0, section 1), each described in data item 8.
#pragma once

#include "dataformat/ADFMemberRows.h"
#include "dataformat/DataFormatKinds.h"

#include <array>

namespace adf {

inline constexpr std::array<MemberTypeEntry, CADFMultiSectionMemberRow::kTypeCount> kLoopMemberTypes{{
    {kRecordMember, 2, 2, 8, 3, 0, 2, kRecordKind},
    {kLoopMember, 0, 1, 8, 3, 0, 2, kLoopKind},
}};

} // namespace adf
