// The sets of the compiler's data-format tree: each table's object type and the field that holds the name
// its rows are found by (the dictionary is always field 0).
#pragma once

#include "dataformat/DataFormatKinds.h"

#include <array>

struct OldADFTreeTable {
    int kind;
    int nameField;
};

// In the order of COldADFTree::Table.
inline constexpr std::array<OldADFTreeTable, 9> kOldADFTreeTables{{
    {adf::kFormatKind, adf::kFormatNameField},
    {adf::kFormatMemberKind, adf::kOwnerNameField},
    {adf::kLoopKind, adf::kLoopNameField},
    {adf::kLoopMemberKind, adf::kOwnerNameField},
    {adf::kRecordKind, adf::kRecordNameField},
    {adf::kRecordMemberKind, adf::kOwnerNameField},
    {adf::kStructureKind, adf::kStructureNameField},
    {adf::kStructureMemberKind, adf::kOwnerNameField},
    {adf::kFieldKind, adf::kFieldNameField},
}};
