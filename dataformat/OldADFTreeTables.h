// The tables of the compiler's data-format tree: each table's object type, whether its rows are read within
// the tree's dictionary (all but the record-ID information, which is named on its own), and the field that
// holds the name its rows are read and found by.
#pragma once

#include "dataformat/DataFormatKinds.h"

#include <array>

struct OldADFTreeTable {
    int kind;
    bool inDictionary;
    int nameField;
};

// In the order of COldADFTree::Table.
inline constexpr std::array<OldADFTreeTable, 10> kOldADFTreeTables{{
    {adf::kRecordIdInfoKind, false, adf::kRecordIdInfoNameField},
    {adf::kFormatKind, true, adf::kFormatNameField},
    {adf::kFormatMemberKind, true, adf::kOwnerNameField},
    {adf::kLoopKind, true, adf::kLoopNameField},
    {adf::kLoopMemberKind, true, adf::kOwnerNameField},
    {adf::kRecordKind, true, adf::kRecordNameField},
    {adf::kRecordMemberKind, true, adf::kOwnerNameField},
    {adf::kStructureKind, true, adf::kStructureNameField},
    {adf::kStructureMemberKind, true, adf::kOwnerNameField},
    {adf::kFieldKind, true, adf::kFieldNameField},
}};
