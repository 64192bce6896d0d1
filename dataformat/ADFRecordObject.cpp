#include "dataformat/ADFRecordObject.h"

#include "dataformat/ADFNameInUse.h"
#include "dataformat/DataFormatKinds.h"

IMPLEMENT_DYNCREATE(CADFRecordObject, CADFOwnerObject)

namespace {
// Format and loop member rows of type "REC" that name the record.
constexpr int kNamingRelations[] = {6, 7};
// The member rows copied and exported with the record.
constexpr int kOwnMembersRelation = 8;
constexpr CADFOwnerObject::OwnerKind kRecordOwner{adf::kRecordMemberKind, adf::kRecordNameField,
                                                  kOwnMembersRelation, kNamingRelations};
} // namespace

CADFRecordObject::CADFRecordObject() : CADFOwnerObject(kRecordOwner) {}

BOOL CADFRecordObject::ValidateRow(CEDIObRow* row) {
    if (GetAction() == opImport || GetRoot()->GetExistingPolicy() != policyRefuse)
        return CEDIObject::ValidateRow(row);
    return CheckChangedADFName(row, adf::kRecordNameField, GetLogicalDB()) && CEDIObject::ValidateRow(row);
}
