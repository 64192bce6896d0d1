// The member types of a format's member grid: a record (relation 2, shown in section 2) or a loop
// (relation 0, section 1), each described in data item 9.
#pragma once

#include "dataformat/ADFMemberRows.h"
#include "dataformat/DataFormatKinds.h"

#include <array>

namespace adf {

inline constexpr std::array<MemberTypeEntry, CADFMultiSectionMemberRow::kTypeCount> kHeaderMemberTypes{{
    {kRecordMember, 2, 2, 9, 3, 0, 2, kRecordKind},
    {kLoopMember, 0, 1, 9, 3, 0, 2, kLoopKind},
}};

} // namespace adf
