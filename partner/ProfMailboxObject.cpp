/*
 * Lets AskProfileExportTypes run the mailbox dialog and returns its result as is; file and row are
 * ignored.
 */
#include "partner/ProfMailboxObject.h"

#include "exchange/exportoptions/ExportMailboxDlg.h"
#include "partner/ProfileExportChoice.h"

IMPLEMENT_DYNCREATE(CProfMailboxObject, CEDIObject)

BOOL CProfMailboxObject::GetExportOptions(ExportOptions& options, CEIFile*, CEDIObRow*) {
    return AskProfileExportTypes<CExportMailboxDlg>(*this, options);
}
