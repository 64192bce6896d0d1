// The levels of the overview hierarchy: what the two data items of each row class show, and below which
// member types the row reads the element's own member rows (through which relation of the member row,
// into which table and row classes) and which kind of editor the element opens in.
#pragma once

#include "dataformat/ADFOverviewRows.h"
#include "dataformat/DataFormatKinds.h"

namespace adf {

// Relations of a member row to the element's own member rows (kinds 5201 and 5202: loop 4, record 5;
// kinds 5203 and 5204: structure 2) and of the format row to its member rows.
inline constexpr int kFormatMembersRelation = 3;
inline constexpr int kLoopMembersRelation = 4;
inline constexpr int kRecordMembersRelation = 5;
inline constexpr int kStructureMembersRelation = 2;

inline constexpr CADFOverviewRow::Level kFormatLevel{
    kDictionaryField,
    kFormatNameField,
    {{nullptr, kFormatMembersRelation, RUNTIME_CLASS(CADFHeaderMemberOvrDetTable),
      RUNTIME_CLASS(CADFHeaderMemberOvrDetRow), -1, 0},
     {}}};

// Format and loop members list records and loops.
inline constexpr CADFOverviewRow::Level kLoopOrRecordLevel{
    kMemberTypeField,
    kMemberNameField,
    {{kRecordMember, kRecordMembersRelation, RUNTIME_CLASS(CADFRecordMemberOvrDetTable),
      RUNTIME_CLASS(CADFRecordMemberOvrDetRow), kRecordKind, kRecordNameField},
     {kLoopMember, kLoopMembersRelation, RUNTIME_CLASS(CADFLoopMemberOvrDetTable),
      RUNTIME_CLASS(CADFLoopMemberOvrDetRow), kLoopKind, kLoopNameField}}};

// Record and structure members list structures and fields.
inline constexpr CADFOverviewRow::Level kStructureOrFieldLevel{
    kMemberTypeField,
    kMemberNameField,
    {{kStructureMember, kStructureMembersRelation, RUNTIME_CLASS(CADFStructureMemberOvrDetTable),
      RUNTIME_CLASS(CADFStructureMemberOvrDetRow), kStructureKind, kStructureNameField},
     {kFieldMember, -1, nullptr, nullptr, kFieldKind, kFieldNameField}}};

} // namespace adf
