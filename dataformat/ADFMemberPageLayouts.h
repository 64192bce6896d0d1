// The four Details pages: the owner's name edit and field, the grid, the member table, the relations of the
// owner kind that list the names offered for a member of the first and of the second type (records and
// loops, or fields and structures, of the owner's dictionary) and the last item typed in.
#pragma once

#include "dataformat/ADFMemberTabPage.h"
#include "dataformat/DataFormatKinds.h"

namespace adf {

inline constexpr MemberPageLayout kHeaderMemberPage{
    1364, kFormatNameField, 1464, RUNTIME_CLASS(CADFHeaderMemberDetTable), 5, 4, 2, FALSE, 7, 10, TRUE};
inline constexpr MemberPageLayout kLoopMemberPage{
    1338, kLoopNameField, 1391, RUNTIME_CLASS(CADFLoopMemberDetTable), 4, 3, 2, FALSE, 6, 9, FALSE};
inline constexpr MemberPageLayout kRecordMemberPage{
    1362, kRecordNameField, 1005, RUNTIME_CLASS(CADFRecordMemberDetTable), 4, 5, 1, TRUE, 6, 10, FALSE};
inline constexpr MemberPageLayout kStructureMemberPage{
    1363, kStructureNameField, 1393, RUNTIME_CLASS(CADFStructureMemberDetTable), 2, 3, 1, TRUE, 6, 10, FALSE};

} // namespace adf
