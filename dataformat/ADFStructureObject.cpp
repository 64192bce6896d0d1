#include "dataformat/ADFStructureObject.h"

#include "dataformat/ADFCircularCheck.h"
#include "dataformat/DataFormatKinds.h"

IMPLEMENT_DYNCREATE(CADFStructureObject, CADFOwnerObject)

namespace {
// Record and structure member rows of type "STRUCT" that name the structure.
constexpr int kNamingRelations[] = {4, 5};
constexpr CADFOwnerObject::OwnerKind kStructureOwner{adf::kStructureMemberKind, adf::kStructureNameField, 6,
                                                     kNamingRelations};
} // namespace

CADFStructureObject::CADFStructureObject() : CADFOwnerObject(kStructureOwner) {}

BOOL CADFStructureObject::ValidateRow(CEDIObRow* row) {
    return ValidateNestingRow(row, kStructureNesting);
}
