/*
 * Passes the export question to the shared profile helper with this kind's dialog, ignoring file
 * and row.
 */
#include "partner/ProfNetSecObject.h"

#include "exchange/exportoptions/ExportNetSecProfileDlg.h"
#include "partner/ProfileExportChoice.h"

IMPLEMENT_DYNCREATE(CProfNetSecObject, CEDIObject)

BOOL CProfNetSecObject::GetExportOptions(ExportOptions& options, CEIFile*, CEDIObRow*) {
    return AskProfileExportTypes<CExportNetSecProfileDlg>(*this, options);
}
