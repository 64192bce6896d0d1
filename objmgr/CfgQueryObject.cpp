#include "objmgr/CfgQueryObject.h"

#include "core/EDIObRow.h"
#include "core/TypedValueRep.h"
#include "objmgr/ProtectedQueryTable.h"

IMPLEMENT_DYNCREATE(CCfgQueryObject, CEDIObject)

namespace {
constexpr int kTypeColumn = 0; // QryType
constexpr int kNameColumn = 1; // QryName
} // namespace

BOOL CCfgQueryObject::IsProtectedQuery(int queryType, const std::string& queryName) {
    for (const ProtectedQuery& entry : kProtectedQueries)
        if (queryType >= entry.firstType && queryType <= entry.lastType &&
            (entry.name == nullptr || queryName == entry.name))
            return TRUE;
    return FALSE;
}

BOOL CCfgQueryObject::DeleteMemberRows(BOOL, BOOL& keepRow) {
    const CEDIObRow* row = GetCurrentRow();
    const int typeField = FindField(kTypeColumn);
    const int nameField = FindField(kNameColumn);
    if (row == nullptr || typeField < 0 || nameField < 0)
        return TRUE;
    const void* type = row->GetValue(typeField);
    const void* name = row->GetValue(nameField);
    if (type != nullptr && name != nullptr && IsProtectedQuery(tv::Long(type), tv::Text(name)))
        keepRow = FALSE;
    return TRUE;
}
