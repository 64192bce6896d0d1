// The kinds of element of a data format's document definition, in the order of CADFHeaderDetails::Kind:
// the table each reads its own row from and the field its name is in, its member table (0: none), the
// member type text that names it, its element type and label, the class of its elements, and the string ids
// of the texts the loading window shows for it and for its member list.
#pragma once

#include "core/Element.h"
#include "dataformat/ADFElements.h"
#include "dataformat/DataFormatKinds.h"

#include <array>

struct ADFDetailsLevel {
    int ownKind;
    int nameField;
    int memberKind;
    const char* memberType;
    int elementType;
    int labelId;
    CElement* (*makeElement)();
    UINT kindLabel;
    UINT memberLabel;
};

template <class Element> CElement* MakeADFElement() {
    return new Element;
}

inline constexpr std::array<ADFDetailsLevel, 5> kADFDetailsLevels{{
    {adf::kFormatKind, adf::kFormatNameField, adf::kFormatMemberKind, "H", etRoot, elDataFormat,
     MakeADFElement<CADFHdrElement>, 9520, 9525},
    {adf::kLoopKind, adf::kLoopNameField, adf::kLoopMemberKind, adf::kLoopMember, etLoop, elLoop,
     MakeADFElement<CADFLoopElement>, 9521, 9526},
    {adf::kRecordKind, adf::kRecordNameField, adf::kRecordMemberKind, adf::kRecordMember, etRecord, elRecord,
     MakeADFElement<CADFRecElement>, 9522, 9527},
    {adf::kStructureKind, adf::kStructureNameField, adf::kStructureMemberKind, adf::kStructureMember,
     etStructure, elStructure, MakeADFElement<CADFStructElement>, 9523, 9528},
    {adf::kFieldKind, adf::kFieldNameField, 0, adf::kFieldMember, etField, elField,
     MakeADFElement<CADFFieldElement>, 9524, 0},
}};
