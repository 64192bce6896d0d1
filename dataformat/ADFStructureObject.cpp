#include "dataformat/ADFStructureObject.h"

#include "dataformat/ADFCircularCheck.h"
#include "dataformat/DataFormatKinds.h"

IMPLEMENT_DYNCREATE(CADFStructureObject, CADFOwnerObject)

namespace {
// Record and structure member rows of type "STRUCT" that name the structure.
constexpr int kNamingRelations[] = {4, 5};
// The member rows copied and exported with the structure.
constexpr int kOwnMembersRelation = 6;
constexpr CADFOwnerObject::OwnerKind kStructureOwner{adf::kStructureMemberKind, adf::kStructureNameField,
                                                     kOwnMembersRelation, kNamingRelations};
} // namespace

CADFStructureObject::CADFStructureObject() : CADFOwnerObject(kStructureOwner) {}

BOOL CADFStructureObject::ValidateRow(CEDIObRow* row) {
    return ValidateNestingRow(row, kStructureNesting);
}
