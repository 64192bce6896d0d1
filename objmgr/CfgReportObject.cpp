/*
 * Keeps protected reports from being overwritten: the current row's type and name are matched
 * against a table, and a match clears keepRow.
 */
#include "objmgr/CfgReportObject.h"

#include "core/EDIObRow.h"
#include "core/TypedValueRep.h"
#include "objmgr/ProtectedReportTable.h"
#include "objmgr/Report.h"

IMPLEMENT_DYNCREATE(CCfgReportObject, CEDIObject)

BOOL CCfgReportObject::IsProtectedReport(int reportType, const std::string& reportName) {
    // The type must match exactly; an entry without a name covers all reports of its type.
    for (const ProtectedReport& entry : kProtectedReports)
        if (reportType == entry.type && (entry.name == nullptr || reportName == entry.name))
            return TRUE;
    return FALSE;
}

BOOL CCfgReportObject::DeleteMemberRows(BOOL, BOOL& keepRow) {
    const CEDIObRow* row = GetCurrentRow();
    const int typeField = FindField(rptColType);
    const int nameField = FindField(rptColName);
    // Without a row or both fields nothing can be matched, so keepRow keeps the caller's value.
    if (row == nullptr || typeField < 0 || nameField < 0)
        return TRUE;
    const void* type = row->GetValue(typeField);
    const void* name = row->GetValue(nameField);
    if (type != nullptr && name != nullptr && IsProtectedReport(tv::Long(type), tv::Text(name)))
        keepRow = FALSE;
    return TRUE;
}
