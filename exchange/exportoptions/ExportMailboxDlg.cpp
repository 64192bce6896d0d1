/*
 * Supplies kForm to the shared option dialog and changes nothing else.
 */
#include "exchange/exportoptions/ExportMailboxDlg.h"

IMPLEMENT_DYNAMIC(CExportMailboxDlg, CExportOptionDialog)

CExportMailboxDlg::CExportMailboxDlg() : CExportOptionDialog(kForm, nullptr) {}
