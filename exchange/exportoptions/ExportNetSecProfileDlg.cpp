/*
 * Passes the network security profile form to the shared option dialog, with no parent window.
 */
#include "exchange/exportoptions/ExportNetSecProfileDlg.h"

IMPLEMENT_DYNAMIC(CExportNetSecProfileDlg, CExportOptionDialog)

CExportNetSecProfileDlg::CExportNetSecProfileDlg() : CExportOptionDialog(kForm, nullptr) {}
