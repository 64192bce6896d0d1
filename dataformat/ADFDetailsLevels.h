// The kinds of element of a data format's document definition, in the order of CADFHeaderDetails::Kind:
// the table each reads its own row from and the field its name is in, its member table (0: none), the
// member type text that names it, its element type and label, and the string ids of the texts the loading
// window shows for it and for its member list.
#pragma once

#include "core/Element.h"
#include "dataformat/DataFormatKinds.h"

#include <array>

struct ADFDetailsLevel {
    int ownKind;
    int nameField;
    int memberKind;
    const char* memberType;
    int elementType;
    int labelId;
    UINT kindLabel;
    UINT memberLabel;
};

inline constexpr std::array<ADFDetailsLevel, 5> kADFDetailsLevels{{
    {adf::kFormatKind, adf::kFormatNameField, adf::kFormatMemberKind, "H", etRoot, elDataFormat, 9520, 9525},
    {adf::kLoopKind, adf::kLoopNameField, adf::kLoopMemberKind, adf::kLoopMember, etLoop, elLoop, 9521, 9526},
    {adf::kRecordKind, adf::kRecordNameField, adf::kRecordMemberKind, adf::kRecordMember, etRecord, elRecord,
     9522, 9527},
    {adf::kStructureKind, adf::kStructureNameField, adf::kStructureMemberKind, adf::kStructureMember,
     etStructure, elStructure, 9523, 9528},
    {adf::kFieldKind, adf::kFieldNameField, 0, adf::kFieldMember, etField, elField, 9524, 0},
}};
