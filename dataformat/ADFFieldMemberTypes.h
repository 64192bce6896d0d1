// The member types of a record's or a structure's member grid: a field (relation 1, shown in section 2) or
// a structure (relation 0, section 1), each described in data item 9.
#pragma once

#include "dataformat/ADFMemberRows.h"
#include "dataformat/DataFormatKinds.h"

#include <array>

namespace adf {

inline constexpr std::array<MemberTypeEntry, CADFMultiSectionMemberRow::kTypeCount> kFieldMemberTypes{{
    {kFieldMember, 1, 2, 9, 2, 0, 1, kFieldKind},
    {kStructureMember, 0, 1, 9, 2, 0, 1, kStructureKind},
}};

} // namespace adf
