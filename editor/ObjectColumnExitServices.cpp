#include "editor/ObjectColumnExitServices.h"

#include "core/EDIObject.h"
#include "core/rules/Validate.h"

namespace {
int ObjectTypeOf(const CEDIObject* object) {
    return object ? object->GetObjectType() : 0;
}

// The walk opens everything an export writes under the root of the object the user exported, so the
// root's type tells which object the export started from.
int ExportRootTypeOf(const CEIFile*, const CEDIObject* object) {
    if (!object)
        return 0;
    const CEDIObject* root = object->GetRoot();
    return root ? root->GetObjectType() : object->GetObjectType();
}

void ReportRuleFailure(CValidate* validator, CEDIObRow* row, int field) {
    if (validator)
        validator->ReportFailure(row, field);
}
} // namespace

ColumnExitServices ObjectColumnExitServices() {
    ColumnExitServices services;
    services.objectType = ObjectTypeOf;
    services.exportRootType = ExportRootTypeOf;
    services.reportRuleFailure = ReportRuleFailure;
    return services;
}
