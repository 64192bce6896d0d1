// The layouts of the four member tables: the row class, the owner's member relation and name field, the member types and the
// items of Max Use and Infinite (formats and loops only).
#pragma once

#include "dataformat/ADFFieldMemberTypes.h"
#include "dataformat/ADFHeaderMemberTypes.h"
#include "dataformat/ADFLoopMemberTypes.h"
#include "dataformat/ADFMemberDetTables.h"

namespace adf {

inline constexpr MemberTableLayout kHeaderMemberTable{RUNTIME_CLASS(CADFHeaderMemberDetRow), 2, kFormatNameField,
                                                      kHeaderMemberTypes.data(), 6, 7};
inline constexpr MemberTableLayout kLoopMemberTable{RUNTIME_CLASS(CADFLoopMemberDetRow), 2, kLoopNameField,
                                                    kLoopMemberTypes.data(), 5, 6};
inline constexpr MemberTableLayout kRecordMemberTable{RUNTIME_CLASS(CADFRecordMemberDetRow), 3, kRecordNameField,
                                                      kFieldMemberTypes.data(), 5, -1};
inline constexpr MemberTableLayout kStructureMemberTable{RUNTIME_CLASS(CADFStructureMemberDetRow), 1,
                                                         kStructureNameField, kFieldMemberTypes.data(), 5, -1};

} // namespace adf
