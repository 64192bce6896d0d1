#include "dataformat/ADFLoopObject.h"

#include "dataformat/ADFCircularCheck.h"
#include "dataformat/DataFormatKinds.h"

IMPLEMENT_DYNCREATE(CADFLoopObject, CADFOwnerObject)

namespace {
// Format and loop member rows of type "LOOP" that name the loop.
constexpr int kNamingRelations[] = {5, 6};
// The member rows copied and exported with the loop.
constexpr int kOwnMembersRelation = 7;
constexpr CADFOwnerObject::OwnerKind kLoopOwner{adf::kLoopMemberKind, adf::kLoopNameField,
                                                kOwnMembersRelation, kNamingRelations};
} // namespace

CADFLoopObject::CADFLoopObject() : CADFOwnerObject(kLoopOwner) {}

BOOL CADFLoopObject::ValidateRow(CEDIObRow* row) {
    return ValidateNestingRow(row, kLoopNesting);
}
