/*
 * Hands kForm to the shared option dialog and overrides nothing.
 */
#include "exchange/exportoptions/ExportAppDefsProfileDlg.h"

IMPLEMENT_DYNAMIC(CExportAppDefsProfileDlg, CExportOptionDialog)

CExportAppDefsProfileDlg::CExportAppDefsProfileDlg() : CExportOptionDialog(kForm, nullptr) {}
