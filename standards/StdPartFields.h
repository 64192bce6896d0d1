// The field numbers of segments, data elements, their member rows and views and their notes, and the
// relations the pages of these kinds read.
#pragma once

namespace stdpart {

// Segment (302) and data element (303) headers: dictionary, id; a segment's description and purpose.
inline constexpr int kDictionaryField = 0;
inline constexpr int kIdField = 1;
inline constexpr int kSegmentDescriptionField = 2;
inline constexpr int kSegmentPurposeField = 3;
// A data element's type, lengths, code list, description and purpose.
inline constexpr int kDataTypeField = 2;
inline constexpr int kMinLengthField = 3;
inline constexpr int kMaxLengthField = 4;
inline constexpr int kCodeListField = 5;
inline constexpr int kElementDescriptionField = 6;
inline constexpr int kElementPurposeField = 7;

// Member rows (5302 of a segment, 5303 of a composite).
inline constexpr int kMemberPositionField = 2;
inline constexpr int kMemberElementField = 3;
inline constexpr int kMemberRequiredField = 4;
inline constexpr int kMemberMaxUseField = 5;
// Member views (5352, 5353): the member's element and its description.
inline constexpr int kViewElementField = 4;
inline constexpr int kViewDescriptionField = 9;

// Notes (5305, 5306).
inline constexpr int kNotePositionField = 2;
inline constexpr int kNoteTypeField = 3;
inline constexpr int kNoteParagraphField = 4;
inline constexpr int kNoteRelationField = 5;
inline constexpr int kNoteFirstRelatedField = 6;
// A transaction's description (301) and its segment usages (5301), and its relation to them.
inline constexpr int kFunctionalGroupField = 2;
inline constexpr int kTransactionDescriptionField = 3;
inline constexpr int kTransactionPurposeField = 4;
inline constexpr int kTransactionDictionariesRelation = 0;
inline constexpr int kTransactionUsageViewRelation = 4;
inline constexpr int kUsageTableField = 2;
inline constexpr int kUsagePositionField = 3;
inline constexpr int kUsageSegmentField = 4;
inline constexpr int kUsageRequiredField = 5;
inline constexpr int kUsageMaxUseField = 6;
inline constexpr int kUsageUnlimitedUseField = 7;
inline constexpr int kUsageLoopIdField = 8;
inline constexpr int kUsageLoopRepeatField = 9;
inline constexpr int kUsageUnlimitedRepeatField = 10;
inline constexpr int kUsageLoopLevelField = 11;
inline constexpr int kUsageFieldCount = 12;
// A usage row's relation to its segment's header.
inline constexpr int kUsageSegmentRelation = 0;
inline constexpr int kTransactionUsagesRelation = 2;

// Transaction notes (5304): a table before the position.
inline constexpr int kTrxNoteTableField = 2;
inline constexpr int kTrxNotePositionField = 3;
inline constexpr int kTrxNoteTypeField = 4;
inline constexpr int kTrxNoteParagraphField = 5;
inline constexpr int kTrxNoteTextField = 12;

// Relations of a segment (302) and of a data element (303).
inline constexpr int kMembersRelation = 0;
inline constexpr int kSegmentViewRelation = 1;
inline constexpr int kSegmentDictionariesRelation = 2;
inline constexpr int kElementViewRelation = 2;
inline constexpr int kElementDictionariesRelation = 4;
// A member row's relation to its data element's header.
inline constexpr int kMemberHeaderRelation = 0;
// A note's relations: the member rows of its parent, and the notes of the same position and type.
inline constexpr int kNoteParentMembersRelation = 0;
inline constexpr int kNoteSiblingsRelation = 1;

} // namespace stdpart
