/*
 * Passes the export question to the shared profile helper with the network dialog, ignoring file
 * and row.
 */
#include "partner/ProfNetworkObject.h"

#include "exchange/exportoptions/ExportNetworkProfileDlg.h"
#include "partner/ProfileExportChoice.h"

IMPLEMENT_DYNCREATE(CProfNetworkObject, CEDIObject)

BOOL CProfNetworkObject::GetExportOptions(ExportOptions& options, CEIFile*, CEDIObRow*) {
    return AskProfileExportTypes<CExportNetworkProfileDlg>(*this, options);
}
