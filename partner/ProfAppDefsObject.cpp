/*
 * Passes the profile to AskProfileExportTypes with its own dialog class and returns the answer
 * unchanged, ignoring file and row.
 */
#include "partner/ProfAppDefsObject.h"

#include "exchange/exportoptions/ExportAppDefsProfileDlg.h"
#include "partner/ProfileExportChoice.h"

IMPLEMENT_DYNCREATE(CProfAppDefsObject, CEDIObject)

BOOL CProfAppDefsObject::GetExportOptions(ExportOptions& options, CEIFile*, CEDIObRow*) {
    return AskProfileExportTypes<CExportAppDefsProfileDlg>(*this, options);
}
