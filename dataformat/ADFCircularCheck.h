// The refusal of loops and structures that contain themselves. The ancestors of the saved element (the
// elements that list it, and theirs, from the stored rows) are collected first; then each nested member of
// the rows being saved is walked down through the stored rows. A member that leads back to the element or
// to one of its ancestors is refused with 16303 for its row; a name met a second time on either walk, which
// stored rows can hold when they were imported, ends the walk with 16304.
#pragma once

#include "dataformat/ADFMemberUsage.h"
#include "dataformat/DataFormatKinds.h"
#include "platform/base/Types.h"

class CEDIObject;
class CEDIObRow;

// How one kind nests in itself.
struct ADFNesting {
    int kind;
    int nameField;
    int membersRelation;    // the relation of the row to its member rows
    int memberKind;         // the kind of the member rows
    const char* nestedType; // the member type of a nested element
    ADFMemberUsage parents; // the where-used statement that lists the elements holding one
};

// Loops list their member rows through relation 2, structures through relation 1.
inline constexpr ADFNesting kLoopNesting{
    adf::kLoopKind,       adf::kLoopNameField, 2,
    adf::kLoopMemberKind, adf::kLoopMember,    ADFMemberUsage::LoopInLoops};
inline constexpr ADFNesting kStructureNesting{
    adf::kStructureKind,       adf::kStructureNameField, 1,
    adf::kStructureMemberKind, adf::kStructureMember,    ADFMemberUsage::StructureInStructures};

// TRUE when no nested member of the row leads back to it (members not loaded: TRUE). FALSE after the
// message, or without one when a statement could not run.
BOOL CheckCircularReference(CEDIObject& object, CEDIObRow* row, const ADFNesting& nesting);
