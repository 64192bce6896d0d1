// The tables of the compiler's data-format tree: each table's object type, the field its one statement is
// filtered by (the dictionary, or for the record-ID information its own name) and the field that holds the
// name its rows are found by.
#pragma once

#include "dataformat/DataFormatKinds.h"

#include <array>

struct OldADFTreeTable {
    int kind;
    int filterField;
    int nameField;
};

// In the order of COldADFTree::Table.
inline constexpr std::array<OldADFTreeTable, 10> kOldADFTreeTables{{
    {adf::kRecordIdInfoKind, adf::kRecordIdInfoNameField, adf::kRecordIdInfoNameField},
    {adf::kFormatKind, adf::kDictionaryField, adf::kFormatNameField},
    {adf::kFormatMemberKind, adf::kDictionaryField, adf::kOwnerNameField},
    {adf::kLoopKind, adf::kDictionaryField, adf::kLoopNameField},
    {adf::kLoopMemberKind, adf::kDictionaryField, adf::kOwnerNameField},
    {adf::kRecordKind, adf::kDictionaryField, adf::kRecordNameField},
    {adf::kRecordMemberKind, adf::kDictionaryField, adf::kOwnerNameField},
    {adf::kStructureKind, adf::kDictionaryField, adf::kStructureNameField},
    {adf::kStructureMemberKind, adf::kDictionaryField, adf::kOwnerNameField},
    {adf::kFieldKind, adf::kDictionaryField, adf::kFieldNameField},
}};
